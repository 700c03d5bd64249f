// SPDX-License-Identifier: MIT
// The history's SQLite file: opened when first used, made and versioned by this program,
// set aside when it cannot be read.
#include "HistoryStore.h"

#include "SmallFile.h"
#include "SqliteLibrary.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include <pwd.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

// SQLite's functions: loaded by open() before any other call can be reached (every other
// call needs an open database or a statement of one).
const SqliteLibrary &sqlite()
{
    return *SqliteLibrary::Get();
}

constexpr unsigned kSaidBroken = 1;
constexpr unsigned kSaidFull = 2;
constexpr unsigned kSaidOther = 4;

// Long enough for another timer's write (a few milliseconds each), short enough that a
// stuck writer is said rather than waited on for ever.
constexpr int kBusyTimeoutMs = 5000;
constexpr int kBusyRetries = 200;

constexpr char kSchema[] = "CREATE TABLE IF NOT EXISTS runs("
                           " id INTEGER PRIMARY KEY,"
                           " run TEXT NOT NULL UNIQUE,"
                           " timer TEXT NOT NULL,"
                           " kind TEXT NOT NULL,"
                           " label TEXT NOT NULL,"
                           " sequence TEXT NOT NULL,"
                           " planned INTEGER NOT NULL,"
                           " counted INTEGER NOT NULL,"
                           " overtime INTEGER NOT NULL,"
                           " asleep INTEGER NOT NULL,"
                           " start_ms INTEGER NOT NULL,"
                           " end_ms INTEGER NOT NULL,"
                           " ended TEXT NOT NULL,"
                           " laps INTEGER NOT NULL);"
                           "CREATE INDEX IF NOT EXISTS runs_start ON runs(start_ms);";

struct StatementDeleter {
    void operator()(sqlite3_stmt *statement) const { sqlite().finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

Statement prepare(sqlite3 *db, const char *sql, int *code)
{
    sqlite3_stmt *statement = nullptr;
    *code = sqlite().prepare_v2(db, sql, -1, &statement, nullptr);
    return Statement(statement);
}

void bindText(sqlite3_stmt *statement, int index, const std::string &text)
{
    sqlite().bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

std::string columnText(sqlite3_stmt *statement, int column)
{
    const auto *text = reinterpret_cast<const char *>(sqlite().column_text(statement, column));
    return text == nullptr ? std::string()
                           : std::string(text, static_cast<size_t>(sqlite().column_bytes(statement, column)));
}

bool onReadOnlyFileSystem(const std::string &path)
{
    struct statvfs info {};
    const std::string dir = std::filesystem::path(path).parent_path().string();
    return ::statvfs(dir.empty() ? "." : dir.c_str(), &info) == 0 && (info.f_flag & ST_RDONLY) != 0;
}

// A file no connection can be changing while it is read: on a file system mounted
// read-only, or in a directory this process cannot write with no journal beside it (a
// connection that writes keeps its -wal there for as long as it is open).
bool unchangeableHere(const std::string &path)
{
    if (onReadOnlyFileSystem(path))
        return true;
    const std::string dir = std::filesystem::path(path).parent_path().string();
    std::error_code error;
    return ::access(dir.empty() ? "." : dir.c_str(), W_OK) != 0 && !std::filesystem::exists(path + "-wal", error);
}

// SQLite's file name as a URI: the characters a URI gives a meaning of its own escaped.
std::string fileUri(const std::string &path)
{
    std::string uri = "file:";
    for (const char c : path) {
        if (c == '%' || c == '?' || c == '#') {
            static constexpr char kHex[] = "0123456789ABCDEF";
            const auto byte = static_cast<unsigned char>(c);
            uri += '%';
            uri += kHex[byte >> 4];
            uri += kHex[byte & 0xf];
        } else {
            uri += c;
        }
    }
    return uri + "?immutable=1";
}

bool damaged(int code)
{
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

} // namespace

HistoryStore::HistoryStore(std::string path) : m_path(std::move(path)) {}

HistoryStore::~HistoryStore()
{
    close();
}

std::string HistoryStore::DefaultPath()
{
    std::filesystem::path base;
    const char *data = std::getenv("XDG_DATA_HOME");
    if (data != nullptr && data[0] == '/') {
        base = data;
    } else {
        // Without an absolute HOME (a service started bare), the account's own home: a
        // relative path would put the history wherever the program was started.
        const char *home = std::getenv("HOME");
        std::string dir = home != nullptr && home[0] == '/' ? home : "";
        if (dir.empty()) {
            passwd entry{};
            passwd *found = nullptr;
            std::vector<char> buffer(16384);
            if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr
                && found->pw_dir != nullptr && found->pw_dir[0] == '/')
                dir = found->pw_dir;
            else
                dir = "/";
        }
        base = std::filesystem::path(dir) / ".local/share";
    }
    return (base / "Tickaro" / "history.sqlite").string();
}

void HistoryStore::close()
{
    if (m_db != nullptr)
        sqlite().close_v2(m_db);
    m_db = nullptr;
}

void HistoryStore::say(int kind, const std::string &text)
{
    const auto bit = static_cast<unsigned>(kind);
    if ((m_said & bit) != 0)
        return;
    m_said |= bit;
    if (!m_notice.empty())
        m_notice += '\n';
    m_notice += text;
}

std::string HistoryStore::TakeNotice()
{
    return std::exchange(m_notice, {});
}

bool HistoryStore::stillThere()
{
    struct stat now {};
    return ::lstat(m_path.c_str(), &now) == 0 && std::uint64_t(now.st_dev) == m_device
           && std::uint64_t(now.st_ino) == m_inode;
}

HistoryStore::Open HistoryStore::open(bool create, const char *what)
{
    if (m_db != nullptr) {
        if (stillThere())
            return Open::Ready;
        // Set aside (renamed) by another timer, which began a new file at the path: records
        // written on into the old one would be lost to every reader. (SQLite neither
        // checkpoints nor removes the journal of a file that moved when it closes it.)
        close();
    }
    std::error_code error;
    const std::filesystem::path path(m_path);
    if (!create && !std::filesystem::exists(path, error))
        return Open::Missing;
    std::string unloaded;
    if (SqliteLibrary::Get(&unloaded) == nullptr) {
        say(kSaidOther, std::string("The history ")
                            + (what[0] == 'r' ? "could not be read from " : "could not be written to ") + m_path + ": "
                            + unloaded + ".");
        return Open::Failed;
    }
    if (create)
        std::filesystem::create_directories(path.parent_path(), error);
    // Only regular files are the history and its journals: SQLite would wait on a FIFO, read
    // a device, or follow a journal's link, and say no more than that it could not open it.
    for (const char *suffix : {"", "-wal", "-shm"}) {
        if (const std::optional<std::string> problem = NotARegularFile(m_path + suffix)) {
            say(kSaidOther, std::string("The history ")
                                + (what[0] == 'r' ? "could not be read from " : "could not be written to ") + m_path
                                + suffix + ": " + *problem + ".");
            return Open::Failed;
        }
    }
    // No links followed into the file, no other process's handle shared with a fork.
    const int flags =
        SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0) | SQLITE_OPEN_NOFOLLOW | SQLITE_OPEN_EXRESCODE;
    int code = sqlite().open_v2(m_path.c_str(), &m_db, flags, nullptr);
    if (code == SQLITE_OK) {
        sqlite().busy_timeout(m_db, kBusyTimeoutMs);
        code = sqlite().exec(m_db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;", nullptr, nullptr, nullptr);
    }
    // A read-only file system (a backup mounted so), or a directory of another's, has no
    // room for the WAL's index: read as it stands, which nothing changes meanwhile.
    if (what[0] == 'r' && code != SQLITE_OK && unchangeableHere(m_path))
        code = openUnchangeable();
    int version = 0;
    if (code == SQLITE_OK) {
        Statement statement = prepare(m_db, "PRAGMA user_version", &code);
        if (code == SQLITE_OK) {
            code = sqlite().step(statement.get());
            if (code == SQLITE_ROW) {
                version = sqlite().column_int(statement.get(), 0);
                code = SQLITE_OK;
            }
        }
    }
    if (code == SQLITE_OK && version > kSchemaVersion) {
        // Written by a later version of the program: not ours to change or to read wrongly.
        code = SQLITE_NOTADB;
    } else if (code == SQLITE_OK && version < kSchemaVersion) {
        code = sqlite().exec(m_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        if (code == SQLITE_OK) {
            code = sqlite().exec(m_db, kSchema, nullptr, nullptr, nullptr);
            if (code == SQLITE_OK)
                code = sqlite().exec(m_db, "PRAGMA user_version=1; COMMIT", nullptr, nullptr, nullptr);
            if (code != SQLITE_OK)
                sqlite().exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        }
    }
    if (code == SQLITE_OK) {
        // A file with the right version but no table of ours is not one this program made.
        Statement check = prepare(m_db, "SELECT count(*) FROM sqlite_schema WHERE name='runs'", &code);
        if (code == SQLITE_OK) {
            code = sqlite().step(check.get());
            code = code == SQLITE_ROW && sqlite().column_int(check.get(), 0) == 1 ? SQLITE_OK : SQLITE_NOTADB;
        }
    }
    if (code == SQLITE_OK) {
        struct stat opened {};
        if (::lstat(m_path.c_str(), &opened) == 0) {
            m_device = std::uint64_t(opened.st_dev);
            m_inode = std::uint64_t(opened.st_ino);
        }
        ++m_opened;
        return Open::Ready;
    }
    if ((code & 0xff) == SQLITE_BUSY && busyRetry()) {
        close();
        return open(create, what);
    }
    if (handleError(code, what))
        return open(create, what);
    return Open::Failed;
}

int HistoryStore::openUnchangeable()
{
    close();
    const int flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOFOLLOW | SQLITE_OPEN_EXRESCODE;
    return sqlite().open_v2(fileUri(m_path).c_str(), &m_db, flags, nullptr);
}

bool HistoryStore::busyRetry()
{
    // A file another timer is making, or turning to WAL, is locked without SQLite's busy
    // handler being asked: waited for here, a bounded number of times and no longer than
    // the busy handler waits, so that a lock held for good fails the query in seconds.
    if (++m_busyRetries > kBusyRetries || std::chrono::steady_clock::now() >= m_busyDeadline)
        return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return true;
}

bool HistoryStore::handleError(int code, const char *what)
{
    std::string message = m_db != nullptr ? sqlite().errmsg(m_db) : sqlite().errstr(code);
    if (m_db != nullptr && (code & 0xff) == SQLITE_NOTADB && message == "not an error")
        message = "not a history file of this version";
    close();
    const int primary = code & 0xff;
    if ((primary == SQLITE_CANTOPEN || primary == SQLITE_READONLY) && onReadOnlyFileSystem(m_path))
        message = std::generic_category().message(EROFS);
    if (damaged(code)) {
        const std::string aside = m_path + ".broken";
        std::error_code error;
        std::filesystem::rename(m_path, aside, error);
        if (error) {
            say(kSaidOther, "The history file " + m_path + " cannot be used (" + message
                                + ") nor set aside: " + error.message() + ".");
            return false;
        }
        // Its journal belongs to it: left here, it would be applied to the new file.
        std::error_code ignored;
        std::filesystem::rename(m_path + "-wal", aside + "-wal", ignored);
        std::filesystem::remove(m_path + "-shm", ignored);
        say(kSaidBroken, "The history file " + m_path + " could not be read (" + message + "); it was set aside as "
                             + aside + " and a new one begun.");
        return true;
    }
    if ((code & 0xff) == SQLITE_FULL)
        say(kSaidFull, "The history could not be written to " + m_path + ": the disk is full.");
    else
        say(kSaidOther, std::string("The history ")
                            + (what[0] == 'r' ? "could not be read from " : "could not be written to ") + m_path + ": "
                            + message + ".");
    return false;
}

HistoryStore::Outcome HistoryStore::query(bool create, const char *what, const std::function<int()> &once)
{
    // One try is the query on an open file; a busy file is waited for, a damaged one set aside
    // and the query tried once more on a new file.
    m_busyRetries = 0;
    m_busyDeadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kBusyTimeoutMs);
    for (int attempt = 0; attempt < 2; ++attempt) {
        const Open state = open(create, what);
        if (state != Open::Ready)
            return state == Open::Missing ? Outcome::Missing : Outcome::Failed;
        const int code = once();
        if (code == SQLITE_DONE || code == SQLITE_OK)
            return Outcome::Done;
        if ((code & 0xff) == SQLITE_BUSY && busyRetry()) {
            --attempt;
            continue;
        }
        if (!handleError(code, what))
            return Outcome::Failed;
    }
    return Outcome::Failed;
}

bool HistoryStore::Put(const HistoryRecord &record)
{
    return query(true, "write",
                 [&] {
                     int code = SQLITE_OK;
                     Statement statement =
                         prepare(m_db,
                                 "INSERT INTO runs(run, timer, kind, label, sequence, planned, counted, overtime,"
                                 " asleep, start_ms, end_ms, ended, laps)"
                                 " VALUES(?1,?2,?3,?4,?5,?6,?7,?8,?9,?10,?11,?12,?13)"
                                 " ON CONFLICT(run) DO UPDATE SET timer=?2, kind=?3, label=?4, sequence=?5,"
                                 " planned=?6, counted=?7, overtime=?8, asleep=?9, start_ms=?10, end_ms=?11,"
                                 " ended=?12, laps=?13 WHERE runs.ended = ''",
                                 &code);
                     if (code == SQLITE_OK) {
                         sqlite3_stmt *s = statement.get();
                         bindText(s, 1, record.run);
                         bindText(s, 2, record.timer);
                         bindText(s, 3, record.kind);
                         bindText(s, 4, record.label);
                         bindText(s, 5, record.sequence);
                         sqlite().bind_int64(s, 6, record.planned);
                         sqlite().bind_int64(s, 7, record.counted);
                         sqlite().bind_int64(s, 8, record.overtime);
                         sqlite().bind_int64(s, 9, record.asleep);
                         sqlite().bind_int64(s, 10, record.startMs);
                         sqlite().bind_int64(s, 11, record.endMs);
                         bindText(s, 12, record.ended);
                         sqlite().bind_int64(s, 13, record.laps);
                         code = sqlite().step(s);
                     }
                     return code;
                 })
           == Outcome::Done;
}

std::vector<HistoryRecord> HistoryStore::Records(const HistoryFilter &filter, bool *failed)
{
    std::vector<HistoryRecord> records;
    const Outcome outcome = query(false, "read", [&] {
        records.clear();
        int code = SQLITE_OK;
        // A page after another is a range of the start's index (a row value), so a page deep
        // in the history costs what the first one does.
        Statement statement =
            prepare(m_db,
                    filter.after ? "SELECT id, run, timer, kind, label, sequence, planned, counted, overtime, asleep,"
                                   " start_ms, end_ms, ended, laps FROM runs"
                                   " WHERE start_ms >= ?1 AND (?2 OR timer = ?3) AND (NOT ?4 OR ended <> '')"
                                   " AND (start_ms, id) < (?6, ?7)"
                                   " ORDER BY start_ms DESC, id DESC LIMIT ?5"
                                 : "SELECT id, run, timer, kind, label, sequence, planned, counted, overtime, asleep,"
                                   " start_ms, end_ms, ended, laps FROM runs"
                                   " WHERE start_ms >= ?1 AND (?2 OR timer = ?3) AND (NOT ?4 OR ended <> '')"
                                   " ORDER BY start_ms DESC, id DESC LIMIT ?5",
                    &code);
        if (code == SQLITE_OK) {
            sqlite3_stmt *s = statement.get();
            sqlite().bind_int64(s, 1, filter.sinceMs);
            sqlite().bind_int(s, 2, filter.anyTimer ? 1 : 0);
            bindText(s, 3, filter.timer);
            sqlite().bind_int(s, 4, filter.finishedOnly ? 1 : 0);
            sqlite().bind_int64(s, 5, filter.limit);
            if (filter.after) {
                sqlite().bind_int64(s, 6, filter.afterStartMs);
                sqlite().bind_int64(s, 7, filter.afterId);
            }
            while ((code = sqlite().step(s)) == SQLITE_ROW) {
                HistoryRecord r;
                r.id = sqlite().column_int64(s, 0);
                r.run = columnText(s, 1);
                r.timer = columnText(s, 2);
                r.kind = columnText(s, 3);
                r.label = columnText(s, 4);
                r.sequence = columnText(s, 5);
                r.planned = sqlite().column_int64(s, 6);
                r.counted = sqlite().column_int64(s, 7);
                r.overtime = sqlite().column_int64(s, 8);
                r.asleep = sqlite().column_int64(s, 9);
                r.startMs = sqlite().column_int64(s, 10);
                r.endMs = sqlite().column_int64(s, 11);
                r.ended = columnText(s, 12);
                r.laps = sqlite().column_int64(s, 13);
                records.push_back(std::move(r));
            }
        }
        return code;
    });
    if (failed != nullptr)
        *failed = outcome == Outcome::Failed;
    return outcome == Outcome::Done ? records : std::vector<HistoryRecord>{};
}

std::vector<HistoryTotal> HistoryStore::Totals(std::int64_t sinceMs, std::int64_t utcOffsetMs, bool *failed)
{
    std::vector<HistoryTotal> totals;
    const Outcome outcome = query(false, "read", [&] {
        totals.clear();
        int code = SQLITE_OK;
        Statement statement = prepare(m_db,
                                      "SELECT date((start_ms + ?2) / 1000, 'unixepoch') AS day, label, sum(counted),"
                                      " count(*) FROM runs WHERE start_ms >= ?1 AND ended <> ''"
                                      " GROUP BY day, label ORDER BY day, label",
                                      &code);
        if (code == SQLITE_OK) {
            sqlite3_stmt *s = statement.get();
            sqlite().bind_int64(s, 1, sinceMs);
            sqlite().bind_int64(s, 2, utcOffsetMs);
            while ((code = sqlite().step(s)) == SQLITE_ROW)
                totals.push_back(
                    {columnText(s, 0), columnText(s, 1), sqlite().column_int64(s, 2), sqlite().column_int64(s, 3)});
        }
        return code;
    });
    if (failed != nullptr)
        *failed = outcome == Outcome::Failed;
    return outcome == Outcome::Done ? totals : std::vector<HistoryTotal>{};
}

bool HistoryStore::Clear()
{
    const Outcome outcome =
        query(false, "write", [&] { return sqlite().exec(m_db, "DELETE FROM runs", nullptr, nullptr, nullptr); });
    return outcome != Outcome::Failed;
}

HistoryMark HistoryStore::Mark()
{
    HistoryMark mark;
    query(false, "read", [&] {
        int code = SQLITE_OK;
        Statement statement = prepare(m_db, "PRAGMA data_version", &code);
        if (code == SQLITE_OK && (code = sqlite().step(statement.get())) == SQLITE_ROW) {
            mark.file = m_opened;
            mark.version = sqlite().column_int64(statement.get(), 0);
            code = SQLITE_DONE;
        }
        return code;
    });
    return mark;
}
