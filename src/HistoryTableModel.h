// SPDX-License-Identifier: MIT
// The History window's table: the finished runs of every timer, newest first, read a page
// at a time as the view scrolls to them (keyset pages on the reader's thread), so that a
// history of years opens as fast as one of a day.
#pragma once

#include "HistoryStore.h"

#include <QAbstractTableModel>

#include <vector>

class HistoryReader;

class HistoryTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Start, Kind, Label, Planned, Counted, Overtime, Ended, Laps, Timer, ColumnCount };
    static constexpr int kPageSize = 200;

    HistoryTableModel(HistoryReader &reader, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;

    // Empties the table and reads its first page anew.
    void Reload();
    // Reads the records as far back as the table shows anew and puts the new ones in their
    // places (another timer's run, this one's), keeping the rows there and the selection;
    // when some are gone (the history cleared), reads it all anew as Reload does.
    void Refresh();
    // The record shown in `row`.
    const HistoryRecord &Record(int row) const { return m_rows[std::size_t(row)]; }
    // Every record has been read (no page is left).
    bool AtEnd() const { return m_atEnd; }
    // A page is being read.
    bool Loading() const { return m_loading; }
    // The last page could not be read.
    bool Failed() const { return m_failed; }
    // Some record read so far is a named timer's (the unnamed timer's have no name to show).
    bool AnyTimerNamed() const { return m_anyTimerNamed; }

Q_SIGNALS:
    // A page came (or the end, or a failure): Loading() is false again.
    void PageLoaded();

private:
    void requestPage();
    void merge(std::vector<HistoryRecord> &&now);

    HistoryReader &m_reader;
    std::vector<HistoryRecord> m_rows;
    bool m_atEnd = false;
    bool m_loading = false;
    bool m_failed = false;
    bool m_anyTimerNamed = false;
    bool m_refreshAfter = false; // a refresh asked for while a page was read
    unsigned m_generation = 0; // a page asked for before a reload is not shown after it
};

// How the window and its chart write a duration of hundredths: "1:05:00", "25:00", "0:07".
QString HistoryDuration(std::int64_t hundredths);
// A text of the file as the window and its chart show it: whole, unless it is far longer
// than any this program writes (a damaged or foreign file), then cut, so that laying it
// out never holds the window (and the count's display) up.
QString HistoryText(const std::string &text);
