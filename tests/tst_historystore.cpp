// SPDX-License-Identifier: MIT
// The history's store against real SQLite files: records written and rewritten by their
// run, read back by filter and totalled by day; several processes writing at once; files
// that cannot be read set aside.
#include "HistoryStore.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>
#include <functional>
#include <memory>

#include <pwd.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr std::int64_t kDayMs = 24LL * 3600 * 1000;
// 2027-01-02 10:00 UTC
constexpr std::int64_t kMorning = 1798884000000LL;

HistoryRecord record(const std::string &run, std::int64_t startMs, const std::string &label = "Work",
                     std::int64_t counted = 150000)
{
    HistoryRecord r;
    r.run = run;
    r.kind = "countdown";
    r.label = label;
    r.planned = 150000;
    r.counted = counted;
    r.startMs = startMs;
    r.endMs = startMs + counted * 10;
    r.ended = "zero";
    return r;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A store of 2000 runs, then this statement run on it (none: left as it is), checkpointed
// so that the whole of it is in the file.
void fill(const std::string &path, const char *statement)
{
    {
        HistoryStore store(path);
        for (int i = 0; i < 2000; ++i)
            QVERIFY(store.Put(record("r" + std::to_string(i), kMorning + i, std::string(200, 'x'))));
    }
    sqlite3 *db = nullptr;
    QCOMPARE(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    if (statement)
        QCOMPARE(sqlite3_exec(db, statement, nullptr, nullptr, nullptr), SQLITE_OK);
    QCOMPARE(sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

// Leaves the store's file damaged in one way.
using Damage = std::function<void(const std::string &path)>;

} // namespace
Q_DECLARE_METATYPE(Damage)

class TestHistoryStore : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    QString dbPath() const { return m_dir.filePath(QStringLiteral("Tickaro/history.sqlite")); }

private Q_SLOTS:
    void init()
    {
        QDir(m_dir.path()).removeRecursively();
        QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("Tickaro"))));
    }

    void defaultPathFollowsXdg()
    {
        qputenv("XDG_DATA_HOME", "/data/here");
        QCOMPARE(HistoryStore::DefaultPath(), std::string("/data/here/Tickaro/history.sqlite"));
        qputenv("XDG_DATA_HOME", "relative");
        qputenv("HOME", "/home/u");
        QCOMPARE(HistoryStore::DefaultPath(), std::string("/home/u/.local/share/Tickaro/history.sqlite"));
        // No HOME, or one that is not absolute: the account's home, never where the program
        // was started.
        const passwd *account = ::getpwuid(::getuid());
        QVERIFY(account != nullptr && account->pw_dir[0] == '/');
        const std::string own = std::string(account->pw_dir) + "/.local/share/Tickaro/history.sqlite";
        qputenv("HOME", "here");
        QCOMPARE(HistoryStore::DefaultPath(), own);
        qunsetenv("HOME");
        QCOMPARE(HistoryStore::DefaultPath(), own);
    }

    // Reading makes no file; the first write makes it, with its directory.
    void readingMakesNothing()
    {
        QVERIFY(QDir(m_dir.filePath(QStringLiteral("Tickaro"))).removeRecursively());
        HistoryStore store(dbPath().toStdString());
        QVERIFY(store.Records({}).empty());
        QVERIFY(store.Totals(0, 0).empty());
        QVERIFY(!QFile::exists(dbPath()));
        QVERIFY(store.Put(record("a", kMorning)));
        QVERIFY(QFile::exists(dbPath()));
        QCOMPARE(store.TakeNotice(), std::string());
    }

    // A run is written when it starts and again when it ends: one record, the last one's fields.
    void aRunIsOneRecord()
    {
        HistoryStore store(dbPath().toStdString());
        HistoryRecord open = record("run-1", kMorning);
        open.ended.clear();
        open.counted = 0;
        QVERIFY(store.Put(open));
        HistoryFilter all;
        all.finishedOnly = false;
        QCOMPARE(store.Records(all).size(), size_t(1));
        QVERIFY(store.Records({}).empty()); // an open run is not yet history
        HistoryRecord done = record("run-1", kMorning);
        done.laps = 3;
        done.label = "Tab\there, \"quoted\", ünïcode";
        QVERIFY(store.Put(done));
        // Another connection, as the command line reads it.
        HistoryStore reader(dbPath().toStdString());
        const auto records = reader.Records({});
        QCOMPARE(records.size(), size_t(1));
        done.id = records[0].id;
        QCOMPARE(records[0], done);
    }

    void filtersAndOrder()
    {
        HistoryStore store(dbPath().toStdString());
        QVERIFY(store.Put(record("old", kMorning - 10 * kDayMs)));
        QVERIFY(store.Put(record("mid", kMorning - kDayMs)));
        HistoryRecord named = record("new", kMorning);
        named.timer = "tea";
        QVERIFY(store.Put(named));
        auto all = store.Records({});
        QCOMPARE(all.size(), size_t(3));
        QCOMPARE(all[0].run, std::string("new"));
        QCOMPARE(all[2].run, std::string("old"));
        HistoryFilter since;
        since.sinceMs = kMorning - 2 * kDayMs;
        QCOMPARE(store.Records(since).size(), size_t(2));
        HistoryFilter tea;
        tea.anyTimer = false;
        tea.timer = "tea";
        QCOMPARE(store.Records(tea).size(), size_t(1));
        tea.timer = "";
        QCOMPARE(store.Records(tea).size(), size_t(2));
    }

    // Pages after the last record of the page before give every record once, in order, also
    // where runs share a start (two timers started in the same millisecond).
    void pagesAfterAPage()
    {
        HistoryStore store(dbPath().toStdString());
        for (int i = 0; i < 7; ++i)
            QVERIFY(store.Put(record("r" + std::to_string(i), kMorning + (i / 2) * 1000)));
        const auto whole = store.Records({});
        std::vector<HistoryRecord> paged;
        HistoryFilter page;
        page.limit = 3;
        for (int round = 0; round < 10; ++round) {
            const auto got = store.Records(page);
            paged.insert(paged.end(), got.begin(), got.end());
            if (got.size() < 3)
                break;
            page.after = true;
            page.afterStartMs = got.back().startMs;
            page.afterId = got.back().id;
        }
        QCOMPARE(paged, whole);
        QCOMPARE(paged.size(), size_t(7));
    }

    // A file that cannot be read is told from a history with no records.
    void aFailedReadIsSaid()
    {
        QVERIFY(QDir(m_dir.filePath(QStringLiteral("Tickaro"))).removeRecursively());
        bool failed = true;
        HistoryStore missing(dbPath().toStdString());
        QVERIFY(missing.Records({}, &failed).empty());
        QVERIFY(!failed);
        // A directory in the file's place can be neither read nor set aside.
        QVERIFY(QDir().mkpath(dbPath()));
        HistoryStore blocked(dbPath().toStdString());
        QVERIFY(blocked.Records({}, &failed).empty());
        QVERIFY(failed);
        QVERIFY(!blocked.TakeNotice().empty());
    }

    // Per local day and label: a run at 23:30 UTC is on the next day two hours east.
    void totalsByDayAndLabel()
    {
        HistoryStore store(dbPath().toStdString());
        QVERIFY(store.Put(record("a", kMorning, "Work", 100)));
        QVERIFY(store.Put(record("b", kMorning + 1000, "Work", 250)));
        QVERIFY(store.Put(record("c", kMorning + 2000, "Rest", 30)));
        QVERIFY(store.Put(record("d", kMorning + 13 * 3600 * 1000 + 30 * 60 * 1000, "Work", 7)));
        const auto utc = store.Totals(0, 0);
        QCOMPARE(utc.size(), size_t(2));
        QCOMPARE(utc[0].day, std::string("2027-01-02"));
        QCOMPARE(utc[0].label, std::string("Rest"));
        QCOMPARE(utc[1].counted, std::int64_t(357));
        QCOMPARE(utc[1].runs, std::int64_t(3));
        const auto east = store.Totals(0, 2 * 3600 * 1000);
        QCOMPARE(east.size(), size_t(3));
        QCOMPARE(east[2].day, std::string("2027-01-03"));
        QCOMPARE(east[2].counted, std::int64_t(7));
        QVERIFY(store.Clear());
        QVERIFY(store.Records({}).empty());
    }

    // Three timers' processes write at once: every record arrives, the file stays whole.
    void threeProcessesAtOnce()
    {
        constexpr int kEach = 150;
        // No file yet: the three also race to make it.
        std::vector<pid_t> children;
        for (int p = 0; p < 3; ++p) {
            const pid_t child = fork();
            QVERIFY(child >= 0);
            if (child == 0) {
                HistoryStore store(dbPath().toStdString());
                bool ok = true;
                for (int i = 0; i < kEach; ++i) {
                    HistoryRecord r = record("p" + std::to_string(p) + "-" + std::to_string(i), kMorning + i);
                    r.ended.clear();
                    ok = store.Put(r) && ok;
                    r.ended = "reset";
                    ok = store.Put(r) && ok;
                }
                if (!ok)
                    std::fprintf(stderr, "%s\n", store.TakeNotice().c_str());
                _exit(ok ? 0 : 1);
            }
            children.push_back(child);
        }
        for (const pid_t child : children) {
            int status = 0;
            QCOMPARE(waitpid(child, &status, 0), child);
            QVERIFY(WIFEXITED(status));
            QCOMPARE(WEXITSTATUS(status), 0);
        }
        HistoryStore store(dbPath().toStdString());
        QCOMPARE(store.Records({}).size(), size_t(3 * kEach));
    }

    void damagedFileSetAside_data()
    {
        QTest::addColumn<Damage>("damage");
        QTest::newRow("random bytes") << Damage([](const std::string &path) {
            QByteArray noise(64 * 1024, '\0');
            for (int i = 0; i < noise.size(); ++i)
                noise[i] = static_cast<char>((i * 7919 + 13) % 251);
            writeFile(QString::fromStdString(path), noise);
        });
        QTest::newRow("truncated") << Damage([](const std::string &path) {
            fill(path, nullptr);
            const QString name = QString::fromStdString(path);
            QVERIFY(QFile::resize(name, QFileInfo(name).size() / 3));
        });
        // The first page, with the version and the table's name, is whole: the file opens,
        // and the write itself finds the damage.
        QTest::newRow("every page after the first garbled") << Damage([](const std::string &path) {
            fill(path, nullptr);
            QFile file(QString::fromStdString(path));
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.seek(4096));
            QCOMPARE(file.write(QByteArray(file.size() - 4096, '\x5a')), file.size() - 4096);
        });
        QTest::newRow("newer schema") << Damage([](const std::string &path) { fill(path, "PRAGMA user_version=2"); });
        QTest::newRow("another program's database")
            << Damage([](const std::string &path) { fill(path, "DROP TABLE runs; CREATE TABLE notes(x)"); });
    }
    void damagedFileSetAside()
    {
        QFETCH(Damage, damage);
        const std::string path = dbPath().toStdString();
        damage(path);
        if (QTest::currentTestFailed())
            return;
        const QByteArray before = readAll(dbPath());
        HistoryStore store(path);
        // Reading (the command line) and writing both set it aside, and the query that found
        // it is tried again on a new file.
        QVERIFY(store.Put(record("after", kMorning)));
        QCOMPARE(store.Records({}).size(), size_t(1));
        QCOMPARE(readAll(dbPath() + QStringLiteral(".broken")), before);
        const std::string notice = store.TakeNotice();
        QVERIFY2(notice.find("set aside as " + path + ".broken") != std::string::npos, notice.c_str());
        QCOMPARE(store.TakeNotice(), std::string());
    }

    // Only a regular file is the history, and only regular files its journals: anything
    // else in one of their places is refused before SQLite opens it (which would wait on a
    // FIFO, read a device, or follow a journal's link), said with what stands there, and
    // left as it is.
    void somethingElseInItsPlace_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("make"); // a shell command; $P is the place
        QTest::addColumn<QString>("said");
        QTest::newRow("link to a file elsewhere") << ""
                                                  << "echo mine > \"$P.target\" && ln -s \"$P.target\" \"$P\""
                                                  << "It is a symbolic link";
        QTest::newRow("link to /dev/zero") << ""
                                           << "ln -s /dev/zero \"$P\""
                                           << "It is a symbolic link";
        QTest::newRow("FIFO") << ""
                              << "mkfifo \"$P\""
                              << "It is a FIFO";
        QTest::newRow("FIFO as its WAL") << "-wal"
                                         << "mkfifo \"$P\""
                                         << "It is a FIFO";
        QTest::newRow("link as its WAL") << "-wal"
                                         << "ln -s /dev/null \"$P\""
                                         << "It is a symbolic link";
        QTest::newRow("directory as its index") << "-shm"
                                                << "mkdir \"$P\""
                                                << "It is a directory";
    }
    void somethingElseInItsPlace()
    {
        QFETCH(QString, suffix);
        QFETCH(QString, make);
        QFETCH(QString, said);
        const std::string path = dbPath().toStdString();
        if (!suffix.isEmpty()) { // a sound history beside the journal's place
            HistoryStore store(path);
            QVERIFY(store.Put(record("a", kMorning)));
        }
        const QString place = dbPath() + suffix;
        QCOMPARE(std::system(("P='" + place.toStdString() + "'; " + make.toStdString()).c_str()), 0);
        const QFileInfo before(place);
        HistoryStore store(path);
        bool failed = false;
        QVERIFY(store.Records({}, &failed).empty());
        QVERIFY(failed);
        QCOMPARE(store.TakeNotice(),
                 "The history could not be read from " + place.toStdString() + ": " + said.toStdString() + ".");
        HistoryStore writer(path);
        QVERIFY(!writer.Put(record("b", kMorning)));
        QCOMPARE(writer.TakeNotice(),
                 "The history could not be written to " + place.toStdString() + ": " + said.toStdString() + ".");
        const QFileInfo after(place);
        QCOMPARE(after.isSymLink(), before.isSymLink());
        QCOMPARE(after.isDir(), before.isDir());
        QVERIFY(!QFile::exists(dbPath() + QStringLiteral(".broken")));
        if (QFile::exists(place + QStringLiteral(".target")))
            QCOMPARE(readAll(place + QStringLiteral(".target")), QByteArray("mine\n"));
    }

    // A history on a file system mounted read-only (in a mount namespace of a child of its
    // own: needs root) is read as it stands; a write says why it cannot be.
    void readOnlyFileSystem()
    {
        const std::string path = dbPath().toStdString();
        {
            HistoryStore store(path);
            QVERIFY(store.Put(record("a", kMorning)));
            QVERIFY(store.Put(record("b", kMorning + 1)));
        }
        const std::string dir = m_dir.filePath(QStringLiteral("Tickaro")).toStdString();
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
                || ::mount(dir.c_str(), dir.c_str(), nullptr, MS_BIND, nullptr) != 0
                || ::mount(nullptr, dir.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0)
                ::_exit(77);
            HistoryStore store(path);
            bool failed = true;
            const std::size_t read = store.Records({}, &failed).size();
            const bool refused =
                !store.Put(record("c", kMorning))
                && store.TakeNotice() == "The history could not be written to " + path + ": Read-only file system.";
            const bool kept = !store.Clear() && store.Records({}).size() == 2;
            ::_exit(failed ? 1 : read != 2 ? 2 : !refused ? 3 : !kept ? 4 : 0);
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status));
        if (WEXITSTATUS(status) == 77)
            QSKIP("no mount namespace of its own here (not root)");
        QCOMPARE(WEXITSTATUS(status), 0);
        QCOMPARE(HistoryStore(path).Records({}).size(), size_t(2));
    }

    // Another timer found the file damaged and set it aside, with its journal, as the store
    // does, and began a new one: a store that still has the old one open goes on with the new
    // file (its records, its mark), leaves the set-aside file as it was, and takes nothing of
    // the new one's journal when it closes.
    void aFileSetAsideByAnotherTimerIsLeftForTheNewOne()
    {
        const std::string path = dbPath().toStdString();
        auto stayed = std::make_unique<HistoryStore>(path);
        QVERIFY(stayed->Put(record("old", kMorning)));
        const HistoryMark before = stayed->Mark();
        QCOMPARE(stayed->Mark(), before); // nothing committed by another since
        QVERIFY(QFile::rename(dbPath(), dbPath() + QStringLiteral(".broken")));
        QVERIFY(QFile::rename(dbPath() + QStringLiteral("-wal"), dbPath() + QStringLiteral(".broken-wal")));
        QVERIFY(QFile::remove(dbPath() + QStringLiteral("-shm")));
        const QByteArray aside =
            readAll(dbPath() + QStringLiteral(".broken")) + readAll(dbPath() + QStringLiteral(".broken-wal"));
        HistoryStore other(path);
        QVERIFY(other.Put(record("new", kMorning + 1)));
        QVERIFY(!(stayed->Mark() == before));
        QVERIFY(stayed->Put(record("after", kMorning + 2)));
        const auto runs = [](HistoryStore &store) {
            std::vector<std::string> out;
            for (const HistoryRecord &r : store.Records({}))
                out.push_back(r.run);
            return out;
        };
        const std::vector<std::string> both{"after", "new"};
        QCOMPARE(runs(other), both);
        QCOMPARE(runs(*stayed), both);
        stayed.reset();
        QCOMPARE(readAll(dbPath() + QStringLiteral(".broken")) + readAll(dbPath() + QStringLiteral(".broken-wal")),
                 aside);
        HistoryStore later(path);
        QCOMPARE(runs(later), both);
    }

    // Another user's history in a directory this process cannot write (a child that becomes
    // "nobody": needs root) is read as it stands; a write is refused with SQLite's reason.
    void readOnlyDirectory()
    {
        const std::string path = dbPath().toStdString();
        {
            HistoryStore store(path);
            QVERIFY(store.Put(record("a", kMorning)));
        }
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            const std::string dir = m_dir.filePath(QStringLiteral("Tickaro")).toStdString();
            if (::getuid() != 0 || ::chmod(m_dir.path().toLocal8Bit().constData(), 0755) != 0
                || ::chmod(dir.c_str(), 0555) != 0 || ::chmod(path.c_str(), 0444) != 0 || ::setgid(65534) != 0
                || ::setuid(65534) != 0)
                ::_exit(77);
            HistoryStore store(path);
            bool failed = true;
            const std::size_t read = store.Records({}, &failed).size();
            const bool refused = !store.Put(record("b", kMorning));
            ::_exit(failed ? 1 : read != 1 ? 2 : !refused ? 3 : 0);
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        ::chmod(m_dir.filePath(QStringLiteral("Tickaro")).toLocal8Bit().constData(), 0700);
        ::chmod(m_dir.path().toLocal8Bit().constData(), 0700);
        QVERIFY(WIFEXITED(status));
        if (WEXITSTATUS(status) == 77)
            QSKIP("cannot become another user here (not root)");
        QCOMPARE(WEXITSTATUS(status), 0);
    }

    // A file the store cannot open (here: a directory in its place) is said once, and writes go on failing quietly.
    void unusablePlaceSaidOnce()
    {
        QVERIFY(QDir().mkpath(dbPath()));
        HistoryStore store(dbPath().toStdString());
        QVERIFY(!store.Put(record("a", kMorning)));
        QVERIFY(!store.TakeNotice().empty());
        QVERIFY(!store.Put(record("b", kMorning)));
        QCOMPARE(store.TakeNotice(), std::string());
        QVERIFY(QFileInfo(dbPath()).isDir());
    }
};

QTEST_GUILESS_MAIN(TestHistoryStore)
#include "tst_historystore.moc"
