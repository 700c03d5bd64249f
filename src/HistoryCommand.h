// SPDX-License-Identifier: MIT
// `tickaro history` and `tickaro stats`: the history file read directly, with no timer
// running and no display.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

struct HistoryRecord;

struct HistoryQuery {
    enum class Report { Records, Stats };
    enum class Format { Tab, Csv, Json };
    Report report = Report::Records;
    Format format = Format::Tab;
    std::int64_t sinceMs = 0; // runs that started from then on (UTC)
    bool anyTimer = true;
    QString timer;
};

// The words after "history" or "stats" (`nowMs`: the present, local midnights reckoned
// from it). false with why for a usage error.
bool ParseHistoryQuery(const QString &command, const QStringList &words, std::int64_t nowMs, HistoryQuery *query,
                       QString *why);
// Prints the report to standard output; the exit status.
int RunHistoryQuery(const HistoryQuery &query);
// The records as `history --csv` prints them: a header line, then one line each, in the
// order given. The History window's Export writes the same bytes.
QByteArray HistoryCsv(const std::vector<HistoryRecord> &records);
