// SPDX-License-Identifier: MIT
// `tickaro history` and `tickaro stats`: their words read by the command line, and what
// they print from a real history file (records newest first; tab, CSV and JSON lines;
// totals per day and label).
#include "CommandLine.h"
#include "HistoryCommand.h"
#include "HistoryStore.h"
#include "TestEnv.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QTemporaryFile>
#include <QTest>

#include <cstdio>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// What `run` writes to standard output.
QByteArray output(const std::function<int()> &run, int *status)
{
    QTemporaryFile file;
    // A run that never happens leaves the caller's status untouched. Callers start it at -1, so
    // this cannot pass for an empty output with status 0 or 1.
    if (!file.open())
        return {};
    // Text already buffered in stdio goes to the real output first; otherwise it would be flushed
    // into the file and counted as the run's.
    std::fflush(stdout);
    const int saved = ::dup(STDOUT_FILENO);
    ::dup2(file.handle(), STDOUT_FILENO);
    *status = run();
    // Output to a file is buffered, so it must be pushed out while descriptor 1 still points at
    // the file, before the saved one is put back.
    std::fflush(stdout);
    ::dup2(saved, STDOUT_FILENO);
    ::close(saved);
    // The duplicated descriptor shares its offset with the file, which therefore stands at the end
    // of what was written.
    file.seek(0);
    return file.readAll();
}

HistoryRecord record(const std::string &run, std::int64_t startMs, const std::string &timer, const std::string &label,
                     std::int64_t counted)
{
    HistoryRecord r;
    r.run = run;
    r.timer = timer;
    r.kind = "countdown";
    r.label = label;
    r.planned = counted;
    r.counted = counted;
    r.startMs = startMs;
    // Counts are in hundredths of a second and times in milliseconds: 4550 counted is 45.50 s, so
    // the end is 45500 ms after the start.
    r.endMs = startMs + counted * 10;
    // A record with an end reason is finished; one left empty would be an open run, which the
    // default filter leaves out.
    r.ended = "zero";
    return r;
}

} // namespace

// The slots share one history file at the default path and run in the order declared, so a slot
// that writes to it has to remove it again for those after it.
class TestHistoryCommand : public QObject {
    Q_OBJECT
private:
    TestEnv m_env;

private Q_SLOTS:
    void parse_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("error"); // empty: read
        QTest::addColumn<int>("daysBack"); // the local midnight the range starts at; -1: all
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("timer"); // "*": every timer
        // The defaults stand for a command without options: no start to the range, tab-separated
        // lines, every timer.
        const auto row = [](const char *title, const char *line, const char *error, int daysBack = -1, int format = 0,
                            const char *timer = "*") {
            QTest::newRow(title) << QString::fromLatin1(line) << QString::fromLatin1(error) << daysBack << format
                                 << QString::fromLatin1(timer);
        };
        row("history", "history", "");
        row("today as CSV", "history --today --csv", "", 0, 1);
        // Today is one of the seven days, so a week starts 6 midnights back; in the same way a
        // month of thirty days starts 29 back.
        row("a week of one timer as JSON", "history --week --name tea --json", "", 6, 2, "tea");
        row("the timer's own --name", "--name tea history", "", -1, 0, "tea");
        // With no range given, stats covers today, where history covers everything.
        row("stats: today", "stats", "", 0);
        row("stats --month", "stats --month", "", 29);
        row("two ranges", "history --today --week", "'history' takes one of its ranges");
        row("two formats", "history --csv --json", "'history' takes one of --csv and --json");
        // Well formed, but February has no 30th: the date itself is checked, not only its shape.
        row("a bad date", "history --since 2027-02-30", "'2027-02-30' is not a date (2027-01-31)");
        row("no date", "history --since", "--since needs a date (2027-01-31)");
        row("a bad name", "history --name ../x", "'../x' is not a timer name");
        row("stats has no CSV", "stats --csv", "'stats' does not take '--csv'");
        row("a stray word", "history now", "'history' does not take 'now'");
    }
    void parse()
    {
        QFETCH(QString, line);
        QFETCH(QString, error);
        QFETCH(int, daysBack);
        QFETCH(int, format);
        QFETCH(QString, timer);
        const CommandLine parsed = ParseCommandLine(line.split(u' '));
        QCOMPARE(parsed.error, error);
        // After an error only the message and the action are compared; the query's fields are not
        // looked at.
        if (!error.isEmpty()) {
            QCOMPARE(parsed.action, CommandLine::Action::Error);
            return;
        }
        QCOMPARE(parsed.action, CommandLine::Action::History);
        // Counted in calendar days and then turned into a local midnight, since a day with a clock
        // change is not 24 hours long.
        const std::int64_t since =
            daysBack < 0 ? 0 : QDate::currentDate().addDays(-daysBack).startOfDay().toMSecsSinceEpoch();
        QCOMPARE(parsed.history.sinceMs, since);
        QCOMPARE(int(parsed.history.format), format);
        // Whether every timer is meant is a flag of its own, because an empty name is a valid one
        // to filter by: that of runs without a timer name.
        QCOMPARE(parsed.history.anyTimer, timer == QLatin1String("*"));
        if (timer != QLatin1String("*"))
            QCOMPARE(parsed.history.timer, timer);
    }

    void since()
    {
        HistoryQuery query;
        QString why;
        QVERIFY(ParseHistoryQuery(QStringLiteral("history"), {QStringLiteral("--since"), QStringLiteral("2027-01-02")},
                                  0, &query, &why));
        QCOMPARE(query.sinceMs, QDate(2027, 1, 2).startOfDay().toMSecsSinceEpoch());
    }

    // No file: nothing printed, none made.
    void noHistory()
    {
        int status = -1;
        HistoryQuery query;
        QCOMPARE(output([&] { return RunHistoryQuery(query); }, &status), QByteArray());
        QCOMPARE(status, 0);
        QVERIFY(!QFile::exists(QString::fromStdString(HistoryStore::DefaultPath())));
    }

    // A history that cannot be read fails the command with nothing on its output: no bare
    // header, no total of nothing that a script would take for the answer.
    void anUnreadableHistoryFails_data()
    {
        // A value of HistoryQuery::Format for the history report, or -1 for stats.
        QTest::addColumn<int>("report");
        QTest::addColumn<bool>("fifo"); // else a file whose sums overflow
        QTest::newRow("a FIFO in its place: history") << int(HistoryQuery::Format::Tab) << true;
        QTest::newRow("a FIFO in its place: --csv") << int(HistoryQuery::Format::Csv) << true;
        QTest::newRow("a FIFO in its place: --json") << int(HistoryQuery::Format::Json) << true;
        QTest::newRow("a FIFO in its place: stats") << -1 << true;
        QTest::newRow("sums past 64 bits: stats") << -1 << false;
    }
    void anUnreadableHistoryFails()
    {
        QFETCH(int, report);
        QFETCH(bool, fifo);
        const std::string path = HistoryStore::DefaultPath();
        QFile::remove(QString::fromStdString(path));
        if (fifo) {
            QVERIFY(QDir().mkpath(QFileInfo(QString::fromStdString(path)).path()));
            QCOMPARE(::mkfifo(path.c_str(), 0600), 0);
        } else {
            HistoryStore store(path);
            // One INT64_MAX still fits in 64 bits, so it takes two, under different run names (the
            // same name would rewrite the record) and with the same day and label, to overflow a
            // sum.
            for (const char *run : {"a", "b"}) {
                HistoryRecord r = record(run, 1000, "", "Work", 1);
                // Set after record() has worked out the end time, whose multiplication by 10 would
                // overflow with this count.
                r.counted = INT64_MAX;
                QVERIFY(store.Put(r));
            }
        }
        // A failed check returns from the slot at once; the guard removes the file then too.
        const auto cleanup = qScopeGuard([&path] { QFile::remove(QString::fromStdString(path)); });
        HistoryQuery query;
        if (report < 0) {
            query.report = HistoryQuery::Report::Stats;
            // The records start one second into 1970, so the range has to be open for the sum to
            // reach them.
            query.sinceMs = 0;
        } else {
            query.format = HistoryQuery::Format(report);
        }
        int status = -1;
        QCOMPARE(output([&] { return RunHistoryQuery(query); }, &status), QByteArray());
        QCOMPARE(status, 1);
        QCOMPARE(QFileInfo(QString::fromStdString(path)).isFile(), !fifo); // left as it stands
    }

    // Numbers no run of this program has, but a file may hold: printed whole.
    void extremeNumbers()
    {
        const std::string path = HistoryStore::DefaultPath();
        QFile::remove(QString::fromStdString(path));
        const auto cleanup = qScopeGuard([&path] { QFile::remove(QString::fromStdString(path)); });
        HistoryRecord r = record("a", 1000, "", "Work", 1);
        r.counted = INT64_MAX;
        r.planned = INT64_MIN;
        QVERIFY(HistoryStore(path).Put(r));
        int status = -1;
        HistoryQuery query;
        const QByteArray line = output([&] { return RunHistoryQuery(query); }, &status);
        QCOMPARE(status, 0);
        // Hundredths printed with all their digits: INT64_MAX, 9223372036854775807, becomes
        // 92233720368547758.07. Going through a double would lose the last ones.
        QVERIFY2(line.contains("\t-92233720368547758.08\t92233720368547758.07\t"), line);
    }

    // Needs an empty history to begin with, as the line counts and the total cover exactly the
    // three records put here.
    void reports()
    {
        const std::int64_t today = QDate::currentDate().startOfDay().toMSecsSinceEpoch();
        {
            HistoryStore store(HistoryStore::DefaultPath());
            QVERIFY(store.Put(record("a", today - 86400000LL * 3, "", "Work", 150000)));
            QVERIFY(store.Put(record("b", today + 60000, "tea", "=cmd|' /C calc'!A0", 30000)));
            QVERIFY(store.Put(record("c", today + 120000, "", "Work, \"deep\"\tx", 4550)));
        }
        int status = -1;
        HistoryQuery query;
        const QList<QByteArray> tab = output([&] { return RunHistoryQuery(query); }, &status).split('\n');
        QCOMPARE(status, 0);
        QCOMPARE(tab.size(), 4); // three lines and the end
        // The newest record comes first. The tab inside its label is written as a backslash and a
        // t, so it cannot split the field; quotes stay as they are.
        QVERIFY2(tab[0].contains("\tcountdown\tWork, \"deep\"\\tx\t\t45.50\t45.50\t0.00\t0.00\tzero\t0"), tab[0]);
        QVERIFY(tab[2].contains("\tWork\t"));

        query.format = HistoryQuery::Format::Csv;
        query.anyTimer = false;
        query.timer = QStringLiteral("tea");
        const QList<QByteArray> csv = output([&] { return RunHistoryQuery(query); }, &status).split('\n');
        QCOMPARE(csv[0], QByteArray("start,end,timer,kind,label,sequence,planned,counted,overtime,asleep,ended,laps"));
        // The header, the one record of "tea", and the empty piece after the last newline.
        QCOMPARE(csv.size(), 3);
        // A spreadsheet reads it as text, not as a formula.
        QVERIFY2(csv[1].contains(",tea,countdown,\"'=cmd|' /C calc'!A0\",,300.00,"), csv[1]);

        // Back to the defaults, which also drops the timer filter of the CSV query.
        query = {};
        query.format = HistoryQuery::Format::Json;
        // Leaves out the run of three days ago: two objects and the end.
        query.sinceMs = today;
        const QList<QByteArray> json = output([&] { return RunHistoryQuery(query); }, &status).split('\n');
        QCOMPARE(json.size(), 3);
        const QJsonObject first = QJsonDocument::fromJson(json[0]).object();
        QCOMPARE(first.value(QStringLiteral("label")).toString(), QStringLiteral("Work, \"deep\"\tx"));
        QCOMPARE(first.value(QStringLiteral("counted")).toDouble(), 45.5);
        QCOMPARE(first.value(QStringLiteral("start")).toString(),
                 QDateTime::fromMSecsSinceEpoch(today + 120000, Qt::UTC).toString(Qt::ISODate));

        HistoryQuery stats;
        stats.report = HistoryQuery::Report::Stats;
        // Reaches back past the run of three days ago, so all three count in the total.
        stats.sinceMs = today - 86400000LL * 6;
        const QByteArray totals = output([&] { return RunHistoryQuery(stats); }, &status);
        const QByteArray day = QDate::currentDate().toString(Qt::ISODate).toLatin1();
        // 30000 hundredths are 300 s, shown as 00:05:00, from one run. The label has no apostrophe
        // put before it here, unlike in CSV.
        QVERIFY2(totals.contains(day + "\t=cmd|' /C calc'!A0\t00:05:00\t1\n"), totals);
        // 150000 + 30000 + 4550 = 184550 hundredths, or 1845.5 s: 30 minutes and 45 seconds, the
        // half second dropped.
        QVERIFY2(totals.endsWith("total\t\t00:30:45\t3\n"), totals);
    }
};

QTEST_GUILESS_MAIN(TestHistoryCommand)
#include "tst_historycommand.moc"
