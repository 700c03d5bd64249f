// SPDX-License-Identifier: MIT
// The history of runs: one SQLite file for every timer, written by each timer's process
// with SQLite's own locking, read by the `history` and `stats` commands and the window.
#pragma once

#include <sqlite3.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// One run: a count from its first Start after a reset to its end, or one phase of a
// sequence. Times are hundredths of a second; the wall clock's are milliseconds since
// the epoch (UTC).
struct HistoryRecord {
    std::int64_t id = 0; // the store's own, 0 before it is written
    std::string run; // the writer's key: the same key rewrites the same record
    std::string timer; // empty: the unnamed timer
    std::string kind; // "stopwatch", "countdown", "phase"
    std::string label;
    std::string sequence;
    std::int64_t planned = 0;
    std::int64_t counted = 0;
    std::int64_t overtime = 0;
    std::int64_t asleep = 0;
    std::int64_t startMs = 0;
    std::int64_t endMs = 0;
    std::string ended; // "zero", "reset", "skipped", "exit"; empty while it runs
    std::int64_t laps = 0;
    bool operator==(const HistoryRecord &) const = default;
};

struct HistoryFilter {
    std::int64_t sinceMs = 0; // runs that started at or after this moment
    std::string timer; // only this timer's runs
    bool anyTimer = true;
    bool finishedOnly = true;
    std::int64_t limit = -1; // newest first; -1: all
    // A page after another (keyset paging): only the records that come after the one of
    // this start and id in the newest-first order.
    bool after = false;
    std::int64_t afterStartMs = 0;
    std::int64_t afterId = 0;
};

// The time counted on one day (local days, as `dayOf` gives them) under one label.
struct HistoryTotal {
    std::string day; // "2027-01-02"
    std::string label;
    std::int64_t counted = 0;
    std::int64_t runs = 0;
};

// Where the file stands: changes whenever another connection (another timer, this timer's
// writer) commits to it, or another file takes its place.
struct HistoryMark {
    std::uint64_t file = 0; // which file: 0 while there is none
    std::int64_t version = 0;
    bool operator==(const HistoryMark &) const = default;
};

class HistoryStore {
public:
    static constexpr int kSchemaVersion = 1;

    // The file is opened when first used, never here.
    explicit HistoryStore(std::string path);
    ~HistoryStore();
    HistoryStore(const HistoryStore &) = delete;
    HistoryStore &operator=(const HistoryStore &) = delete;

    // $XDG_DATA_HOME/Tickaro/history.sqlite, with ~/.local/share when the variable is unset
    // or not absolute.
    static std::string DefaultPath();
    const std::string &Path() const { return m_path; }

    // Writes the record, a new one or the one of the same run key while that one is still
    // open: a finished record is never changed, so writing it again does nothing. false
    // when it could not be written (the reason in Notice(), once).
    bool Put(const HistoryRecord &record);
    // The records, newest first. A missing file has none and is not made. With `failed`,
    // whether they could not be read (none are then given), told apart from a history with none.
    std::vector<HistoryRecord> Records(const HistoryFilter &filter, bool *failed = nullptr);
    // Time counted per local day and label from `sinceMs` on, days in order; `utcOffsetMs`
    // says how far local time is ahead of UTC. With `failed`, as Records gives it.
    std::vector<HistoryTotal> Totals(std::int64_t sinceMs, std::int64_t utcOffsetMs, bool *failed = nullptr);
    // Empties the history.
    bool Clear();
    // Where the file stands now, for a reader to tell whether to read again.
    HistoryMark Mark();

    // What went wrong that the user should read, each kind once for as long as the store
    // lives (a damaged file set aside, a full disk); empty when there is nothing new.
    std::string TakeNotice();

private:
    enum class Open { Ready, Missing, Failed };
    Open open(bool create, const char *what);
    // A file on a file system mounted read-only, opened to be read as it stands.
    int openUnchangeable();
    // A query tried on the open file (`once` gives SQLite's last code): Missing when there is
    // no file and `create` is false.
    enum class Outcome { Done, Missing, Failed };
    Outcome query(bool create, const char *what, const std::function<int()> &once);
    void close();
    // Whether the open connection is still to the file at the path: another timer may have
    // set a damaged file aside and begun a new one there.
    bool stillThere();
    // After an error of SQLite: sets a damaged file aside (true: try again on a new file),
    // or keeps the reason to say.
    bool handleError(int code, const char *what);
    bool busyRetry();
    void say(int kind, const std::string &text);

    std::string m_path;
    sqlite3 *m_db = nullptr;
    std::uint64_t m_device = 0; // the open file's, to tell it from one put in its place
    std::uint64_t m_inode = 0;
    std::uint64_t m_opened = 0; // files opened so far
    std::string m_notice;
    unsigned m_said = 0;
    int m_busyRetries = 0; // per call
    std::chrono::steady_clock::time_point m_busyDeadline; // per call
};
