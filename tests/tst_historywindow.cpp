// SPDX-License-Identifier: MIT
// The History window on a real history file: opened from the timer's menu as the program
// puts it together; its table newest first, page by page; its bars against `tickaro
// stats`; Export CSV against `tickaro history --csv`; Clear History that asks; what it
// says of a file that is off, damaged, newer, or held by another timer.
#include "Application.h"
#include "HistoryChart.h"
#include "HistoryCommand.h"
#include "HistoryFollower.h"
#include "HistoryRecorder.h"
#include "HistoryStore.h"
#include "HistoryTableModel.h"
#include "HistoryWindow.h"
#include "TestEnv.h"
#include "TestSupport.h"
#include "TimerAssembly.h"
#include "Unit1.h"
#include "ui_Unit1.h"

#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryFile>
#include <QTest>

#include <cstdio>
#include <functional>
#include <memory>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

QStringList shown; // what the program would have shown in a box
void keepShown(const QString &text)
{
    shown << text;
}

// What `run` writes to standard output: the command as a script reads it.
QByteArray output(const std::function<int()> &run)
{
    QTemporaryFile file;
    if (!file.open())
        return {};
    std::fflush(stdout);
    const int saved = ::dup(STDOUT_FILENO);
    ::dup2(file.handle(), STDOUT_FILENO);
    run();
    std::fflush(stdout);
    ::dup2(saved, STDOUT_FILENO);
    ::close(saved);
    file.seek(0);
    return file.readAll();
}

QByteArray command(const QString &name, const QStringList &words)
{
    HistoryQuery query;
    QString why;
    if (!ParseHistoryQuery(name, words, QDateTime::currentMSecsSinceEpoch(), &query, &why))
        return why.toUtf8();
    return output([&] { return RunHistoryQuery(query); });
}

// A finished countdown of `minutes` that started `daysBack` local days ago at `hour`.
HistoryRecord run(int n, int daysBack, int hour, const std::string &label, int minutes)
{
    HistoryRecord r;
    r.run = "run-" + std::to_string(n);
    r.kind = label.empty() ? "stopwatch" : "phase";
    r.label = label;
    r.sequence = label.empty() ? "" : "Pomodoro";
    r.planned = label.empty() ? 0 : 150000;
    r.counted = std::int64_t(minutes) * 6000;
    r.startMs = QDateTime(QDate::currentDate().addDays(-daysBack), QTime(hour, n % 60)).toMSecsSinceEpoch();
    r.endMs = r.startMs + r.counted * 10;
    r.ended = "zero";
    r.laps = n % 3;
    return r;
}

// Runs `handle` on the modal dialog of type T once a nested exec() has shown it.
template <typename T> void onModal(const std::function<void(T *)> &handle, int attempts = 200)
{
    QTimer::singleShot(10, qApp, [handle, attempts] {
        if (auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget()); dialog && dialog->isVisible()) {
            handle(dialog);
        } else if (attempts > 0) {
            onModal<T>(handle, attempts - 1);
        }
    });
}

// What another timer does to the history file while the window is open.
using Change = std::function<void(const QString &dbPath)>;

QStringList keys(std::initializer_list<const char *> runs)
{
    QStringList out;
    for (const char *run : runs)
        out << QString::fromLatin1(run);
    return out;
}

// The records shown, by run key, top to bottom.
QStringList shownRuns(const HistoryTableModel &model)
{
    QStringList runs;
    for (int row = 0; row < model.rowCount(); ++row)
        runs << QString::fromStdString(model.Record(row).run);
    return runs;
}

} // namespace

Q_DECLARE_METATYPE(Change)

class TestHistoryWindow : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<TimerAssembly> m_timer;

    QString dbPath() const { return m_env->dataDir() + QStringLiteral("/history.sqlite"); }
    void put(const std::vector<HistoryRecord> &records)
    {
        HistoryStore store(dbPath().toStdString());
        for (const HistoryRecord &r : records)
            QVERIFY(store.Put(r));
    }
    void makeTimer(const QByteArray &extras = {})
    {
        QVERIFY(QDir().mkpath(m_env->configDir()));
        writeFile(m_env->configDir() + QStringLiteral("/Tickaro.ini"),
                  "[Setting]\nRevCount=1\nRevTime=00000300\n" + extras);
        m_timer = std::make_unique<TimerAssembly>(
            TimerAssembly::Options{QString(), TimerAssembly::SettingsLoad::WithDialog, nullptr});
        m_timer->Start();
        m_timer->Form().MMTimer->FInterval = 100000; // no real tick: the test hands them over
    }
    // Opened as the user opens it: the menu's item; then its first page and bars read.
    HistoryWindow &open()
    {
        m_timer->Form().ui->NHistory->trigger();
        HistoryWindow &window = m_timer->HistoryView();
        settle(window);
        return window;
    }
    static void settle(HistoryWindow &window)
    {
        window.WaitForReader();
        QCoreApplication::processEvents();
        QTRY_VERIFY(!window.Model()->Loading());
    }

private Q_SLOTS:
    void initTestCase() { TApplication::SetMessageSink(&keepShown); }
    void init()
    {
        m_env = std::make_unique<TestEnv>();
        // Where the export's dialog starts: never the user's own home.
        qputenv("HOME", m_env->path().toLocal8Bit());
        shown.clear();
    }
    void cleanup()
    {
        m_timer.reset();
        m_env.reset();
    }

    // Newest first, by start, whatever order they were written in; times in the user's
    // locale; the bars hold per day and label what `tickaro stats` prints, and nothing of
    // the days before the last 14.
    void recordsAndBarsAsTheCommandsSayThem()
    {
        put({run(1, 0, 9, "Work", 25), run(2, 3, 14, "Rest", 5), run(3, 0, 11, "Work", 25), run(4, 13, 8, "", 42),
             run(5, 3, 15, "Work", 50), run(6, 14, 10, "Work", 99), run(7, 40, 10, "Rest", 7)});
        makeTimer();
        HistoryWindow &window = open();
        QVERIFY(window.isVisible());
        const HistoryTableModel &model = *window.Model();
        QCOMPARE(model.rowCount(), 7);
        QStringList order;
        for (int row = 0; row < model.rowCount(); ++row)
            order << QString::fromStdString(model.Record(row).run);
        QCOMPARE(order.join(u' '), QStringLiteral("run-3 run-1 run-5 run-2 run-4 run-6 run-7"));
        const HistoryRecord &newest = model.Record(0);
        QCOMPARE(model.index(0, HistoryTableModel::Start).data().toString(),
                 QLocale().toString(QDateTime::fromMSecsSinceEpoch(newest.startMs), QLocale::ShortFormat));
        QCOMPARE(model.index(0, HistoryTableModel::Label).data().toString(), QStringLiteral("Work (Pomodoro)"));
        QCOMPARE(model.index(0, HistoryTableModel::Counted).data().toString(), QStringLiteral("25:00"));
        QCOMPARE(model.index(4, HistoryTableModel::Planned).data().toString(), QString()); // a stopwatch plans none
        QVERIFY(window.Table()->isColumnHidden(HistoryTableModel::Timer)); // no named timer's runs

        // `stats --month` lines: day, label, hh:mm:ss, runs; every one of the last 14 days is a bar's part.
        const HistoryChart &chart = *window.Chart();
        int compared = 0;
        for (const QByteArray &line : command(QStringLiteral("stats"), {QStringLiteral("--month")}).split('\n')) {
            const QList<QByteArray> f = line.split('\t');
            const QDate day = QDate::fromString(QString::fromLatin1(f.value(0)), Qt::ISODate);
            if (!day.isValid())
                continue;
            const QTime time = QTime::fromString(QString::fromLatin1(f.value(2)), QStringLiteral("hh:mm:ss"));
            const std::int64_t hundredths = std::int64_t(time.msecsSinceStartOfDay()) / 10;
            const bool inChart = day >= chart.FirstDay();
            QCOMPARE(chart.Total(day, QString::fromUtf8(f.value(1))), inChart ? hundredths : 0);
            compared += inChart ? 1 : 0;
        }
        QCOMPARE(compared, 4); // today's Work, Work and Rest 3 days ago, the stopwatch 13 days ago
        QCOMPARE(chart.Labels(),
                 (QStringList{QStringLiteral("Work"), QStringLiteral("No label"), QStringLiteral("Rest")}));
        QVERIFY(chart.accessibleDescription().contains(QStringLiteral("Work 50:00")));
        // Drawn in a dark palette too, without a fault.
        QPalette dark;
        dark.setColor(QPalette::Window, Qt::black);
        dark.setColor(QPalette::WindowText, Qt::white);
        window.setPalette(dark);
        QVERIFY(!window.grab().isNull());
    }

    // Read a page at a time as the table is scrolled: every record once, in order.
    void pagesFollowTheScrolling()
    {
        std::vector<HistoryRecord> many;
        for (int i = 0; i < 450; ++i)
            many.push_back(run(i, i / 40, 6 + i % 12, "Work", 1));
        put(many);
        makeTimer();
        HistoryWindow &window = open();
        QCOMPARE(window.Model()->rowCount(), HistoryTableModel::kPageSize);
        for (int round = 0; round < 10 && !window.Model()->AtEnd(); ++round) {
            window.Table()->scrollToBottom();
            QCoreApplication::processEvents();
            settle(window);
        }
        QVERIFY(window.Model()->AtEnd());
        const auto all = HistoryStore(dbPath().toStdString()).Records({});
        QCOMPARE(std::size_t(window.Model()->rowCount()), all.size());
        for (int row = 0; row < window.Model()->rowCount(); ++row)
            QCOMPARE(window.Model()->Record(row), all[std::size_t(row)]);
    }

    // Through the button and its file dialog: the bytes `tickaro history --csv` prints,
    // labels a spreadsheet would misread included.
    void exportIsTheCommandsCsv()
    {
        HistoryRecord odd = run(8, 1, 12, "=1+2, \"quoted\"\nnext line ünï", 3);
        odd.timer = "talk";
        put({run(1, 0, 9, "Work", 25), odd, run(2, 5, 7, "", 1)});
        makeTimer();
        HistoryWindow &window = open();
        QVERIFY(!window.Table()->isColumnHidden(HistoryTableModel::Timer)); // "talk"'s run shows its name
        const QString path = m_env->path() + QStringLiteral("/export.csv");
        onModal<QFileDialog>([path](QFileDialog *dialog) {
            // The dialog leaves its name field alone while that has the focus.
            if (QWidget *focused = dialog->focusWidget())
                focused->clearFocus();
            dialog->selectFile(path);
            static_cast<QDialog *>(dialog)->accept(); // QFileDialog's own accept, the Save button's
        });
        QSignalSpy exported(&window, &HistoryWindow::Exported);
        window.ExportButton()->click();
        QTRY_COMPARE(exported.size(), 1);
        QCOMPARE(exported.at(0).at(0).toBool(), true);
        const QByteArray csv = command(QStringLiteral("history"), {QStringLiteral("--csv")});
        QVERIFY(csv.count('\n') >= 4);
        QCOMPARE(readFile(path), csv);
        QVERIFY2(window.Note()->text().contains(path + QStringLiteral(" (runs: 3)")),
                 qPrintable(window.Note()->text()));
        QVERIFY(shown.isEmpty());
    }

    // A label far longer than any this program writes (a damaged or foreign file; one of 5 MB
    // held the real program's window, and with it the count, for more than 5 s) is shown cut
    // in the table and the legend, and exported whole.
    void aHugeLabelIsShownCut()
    {
        const std::string huge = "Deep " + std::string(5'000'000, 'x');
        HistoryRecord r = run(1, 0, 9, huge, 25);
        r.sequence = std::string(100'000, 's');
        put({r});
        makeTimer();
        HistoryWindow &window = open();
        const QString cell =
            window.Model()->data(window.Model()->index(0, HistoryTableModel::Label), Qt::DisplayRole).toString();
        QVERIFY2(cell.size() < 9000, qPrintable(QString::number(cell.size())));
        QVERIFY(cell.startsWith(QStringLiteral("Deep xxx")));
        QCOMPARE(window.Chart()->Labels().size(), 1);
        QVERIFY(window.Chart()->Labels().constFirst().size() < 4200);
        QVERIFY(window.Chart()->accessibleDescription().size() < 5000);
        QCOMPARE(window.Model()->Record(0).label, huge); // the record itself as it stands
        const QString path = m_env->path() + QStringLiteral("/huge.csv");
        QSignalSpy exported(&window, &HistoryWindow::Exported);
        window.ExportTo(path);
        QTRY_COMPARE(exported.size(), 1);
        QVERIFY(readFile(path).contains(QByteArray::fromStdString(huge)));
    }

    // A link at the chosen name is the user's: the file it leads to is the one replaced, and
    // the link kept; one that leads nowhere is said.
    void exportThroughALink()
    {
        put({run(1, 0, 9, "Work", 25)});
        makeTimer();
        HistoryWindow &window = open();
        const QString target = m_env->path() + QStringLiteral("/synced/history.csv");
        QVERIFY(QDir().mkpath(m_env->path() + QStringLiteral("/synced")));
        writeFile(target, "old\n");
        const QString link = m_env->path() + QStringLiteral("/history.csv");
        QVERIFY(QFile::link(target, link));
        QSignalSpy exported(&window, &HistoryWindow::Exported);
        window.ExportTo(link);
        QTRY_COMPARE(exported.size(), 1);
        QCOMPARE(exported.at(0).at(0).toBool(), true);
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(readFile(target), command(QStringLiteral("history"), {QStringLiteral("--csv")}));

        const QString nowhere = m_env->path() + QStringLiteral("/nowhere.csv");
        QVERIFY(QFile::link(m_env->path() + QStringLiteral("/gone/x.csv"), nowhere));
        window.ExportTo(nowhere);
        QTRY_COMPARE(exported.size(), 2);
        QCOMPARE(exported.at(1).at(0).toBool(), false);
        QCOMPARE(shown,
                 QStringList{QStringLiteral("Unable to write to %1. It is a symbolic link to nothing.").arg(nowhere)});
        QVERIFY(QFileInfo(nowhere).isSymLink());
    }

    void exportFailureSaysWhy_data()
    {
        QTest::addColumn<QString>("place"); // under the test's directory
        QTest::addColumn<QString>("reason");
        QTest::newRow("a file in the directory's place") << "afile/history.csv"
                                                         << "Not a directory";
        QTest::newRow("a directory at the name") << "adir"
                                                 << "It is a directory";
        QTest::newRow("a write-protected file") << "kept.csv"
                                                << "The file is write-protected";
        QTest::newRow("a FIFO at the name") << "afifo"
                                            << "It is a FIFO";
        QTest::newRow("a device at the name") << "adevice"
                                              << "It is a device";
    }
    void exportFailureSaysWhy()
    {
        QFETCH(QString, place);
        QFETCH(QString, reason);
        writeFile(m_env->path() + QStringLiteral("/afile"), "mine");
        QVERIFY(QDir().mkpath(m_env->path() + QStringLiteral("/adir")));
        const QString kept = m_env->path() + QStringLiteral("/kept.csv");
        writeFile(kept, "my own\n");
        QVERIFY(QFile::setPermissions(kept, QFile::ReadOwner));
        const QByteArray fifo = QFile::encodeName(m_env->path() + QStringLiteral("/afifo"));
        QCOMPARE(::mkfifo(fifo.constData(), 0600), 0);
        // The null device's numbers, made here: a program that wrongly replaced it replaces
        // only this one.
        const QByteArray device = QFile::encodeName(m_env->path() + QStringLiteral("/adevice"));
        if (place == QLatin1String("adevice") && ::mknod(device.constData(), S_IFCHR | 0600, makedev(1, 3)) != 0)
            QSKIP("no device can be made here (not root)");
        put({run(1, 0, 9, "Work", 25)});
        makeTimer();
        HistoryWindow &window = open();
        QSignalSpy exported(&window, &HistoryWindow::Exported);
        const QString path = m_env->path() + u'/' + place;
        window.ExportTo(path);
        QTRY_COMPARE(exported.size(), 1);
        QCOMPARE(exported.at(0).at(0).toBool(), false);
        QCOMPARE(shown, QStringList{QStringLiteral("Unable to write to %1. %2.").arg(path, reason)});
        // Nothing of the user's was touched.
        QCOMPARE(readFile(m_env->path() + QStringLiteral("/afile")), QByteArray("mine"));
        QCOMPARE(readFile(kept), QByteArray("my own\n"));
        QVERIFY(QFileInfo(m_env->path() + QStringLiteral("/adir")).isDir());
        struct stat st {};
        QVERIFY(::lstat(fifo.constData(), &st) == 0 && S_ISFIFO(st.st_mode));
        if (place == QLatin1String("adevice"))
            QVERIFY(::lstat(device.constData(), &st) == 0 && S_ISCHR(st.st_mode));
        QCOMPARE(window.Model()->rowCount(), 1);
    }

    void clearAsksFirst_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("emptied");
        QTest::newRow("Cancel keeps everything") << "cancel" << false;
        QTest::newRow("Esc keeps everything") << "esc" << false;
        QTest::newRow("Clear History empties it") << "clear" << true;
    }
    void clearAsksFirst()
    {
        QFETCH(QString, answer);
        QFETCH(bool, emptied);
        put({run(1, 0, 9, "Work", 25), run(2, 1, 9, "Rest", 5), run(3, 2, 9, "", 5)});
        makeTimer();
        HistoryWindow &window = open();
        QCOMPARE(window.Model()->rowCount(), 3);
        const QByteArray before = readFile(dbPath());
        QString asked;
        onModal<QMessageBox>([&asked, answer](QMessageBox *box) {
            asked = box->text();
            if (answer == QLatin1String("esc")) {
                QTest::keyClick(box, Qt::Key_Escape);
                return;
            }
            for (QAbstractButton *button : box->buttons()) {
                const QMessageBox::ButtonRole role = box->buttonRole(button);
                if ((answer == QLatin1String("clear")) == (role == QMessageBox::DestructiveRole))
                    button->click();
            }
        });
        QSignalSpy cleared(&window, &HistoryWindow::Cleared);
        QSignalSpy totals(&window, &HistoryWindow::TotalsLoaded);
        window.ClearButton()->click();
        QVERIFY(asked.contains(QStringLiteral("every run")));
        if (emptied) {
            QTRY_COMPARE(cleared.size(), 1);
            QVERIFY(cleared.at(0).at(0).toBool());
            QTRY_VERIFY(totals.size() >= 1);
            settle(window);
        } else {
            window.WaitForReader();
            QCoreApplication::processEvents();
            QCOMPARE(cleared.size(), 0);
        }
        QCOMPARE(window.Model()->rowCount(), emptied ? 0 : 3);
        QCOMPARE(window.Chart()->Labels().isEmpty(), emptied);
        QCOMPARE(HistoryStore(dbPath().toStdString()).Records({}).size(), std::size_t(emptied ? 0 : 3));
        if (!emptied)
            QCOMPARE(readFile(dbPath()), before);
        QVERIFY(shown.isEmpty());
    }

    // A run of the timer that ends while the window is open is in its table and bars.
    void aRunEndedShowsInTheOpenWindow()
    {
        makeTimer();
        HistoryWindow &window = open();
        QCOMPARE(window.Model()->rowCount(), 0);
        QSignalSpy totals(&window, &HistoryWindow::TotalsLoaded);
        TForm1 &form = m_timer->Form();
        form.StartStopCommand();
        for (int i = 0; i < 300; ++i)
            TForm1::TickHandOver(&form);
        form.CatchUp();
        m_timer->History().Flush();
        QTRY_COMPARE(window.Model()->rowCount(), 1);
        QTRY_VERIFY(totals.size() >= 1);
        QCOMPARE(window.Model()->Record(0).ended, std::string("zero"));
        QCOMPARE(window.Chart()->Total(QDate::currentDate(), QString()), std::int64_t(300));
    }

    // What another timer writes to the file while the window is open shows without opening
    // it again: new runs in their places (one that started long ago deep down), the row
    // chosen still chosen, the bars with them; a history cleared elsewhere is read anew; a
    // first record of all, with no directory yet, too. The other timer is another
    // connection of this process: the file system's notice and SQLite's change counter are
    // the same for another process, which cannot be forked here under ThreadSanitizer
    // (e2e_historywindow has the real program's, another timer's process).
    void anotherTimersChangesShowInTheOpenWindow_data()
    {
        QTest::addColumn<bool>("before"); // three runs of today there before it opens
        QTest::addColumn<Change>("change");
        QTest::addColumn<QStringList>("runs");
        QTest::addColumn<QString>("label");
        QTest::addColumn<std::int64_t>("today"); // hundredths of the label on today's bar
        QTest::addColumn<bool>("kept"); // the rows there and the chosen one kept, not read anew
        const Change twoRuns = [](const QString &path) {
            HistoryStore other(path.toStdString());
            HistoryRecord newest = run(20, 0, 23, "Work", 5);
            newest.timer = "work";
            QVERIFY(other.Put(newest));
            QVERIFY(other.Put(run(21, 0, 10, "Work", 10))); // started between the 9:00 and 11:00 runs
        };
        QTest::newRow("another connection's two runs")
            << true << twoRuns << keys({"run-20", "run-3", "run-2", "run-21", "run-1"}) << QStringLiteral("Work")
            << std::int64_t(3 * 150000 + 15 * 6000) << true;
        // More new ones than a page beyond the rows shown: read anew from the top (its first
        // page), not merged.
        QStringList bulk;
        for (int n = 1249; n >= 1050; --n)
            bulk << QStringLiteral("run-%1").arg(n);
        QTest::newRow("another's bulk of 200 and more") << true << Change([](const QString &path) {
            HistoryStore other(path.toStdString());
            for (int n = 1000; n < 1250; ++n) {
                HistoryRecord r = run(n, 0, 14, "Work", 1);
                // 14:00 and one a second after it.
                r.startMs = QDateTime(QDate::currentDate(), QTime(14, 0)).toMSecsSinceEpoch() + (n - 1000) * 1000LL;
                r.endMs = r.startMs + 60000;
                QVERIFY(other.Put(r));
            }
        }) << bulk << QStringLiteral("Work") << std::int64_t(3 * 150000 + 250 * 6000)
                                                        << false;
        QTest::newRow("cleared by another") << true << Change([](const QString &path) {
            HistoryStore other(path.toStdString());
            QVERIFY(other.Clear());
        }) << QStringList{} << QStringLiteral("Work")
                                            << std::int64_t(0) << false;
        QTest::newRow("the first record of all") << false << Change([](const QString &path) {
            HistoryStore other(path.toStdString());
            QVERIFY(other.Put(run(40, 0, 8, "Read", 3)));
        }) << keys({"run-40"}) << QStringLiteral("Read")
                                                 << std::int64_t(3 * 6000) << false;
    }
    void anotherTimersChangesShowInTheOpenWindow()
    {
        QFETCH(bool, before);
        QFETCH(Change, change);
        QFETCH(QStringList, runs);
        QFETCH(QString, label);
        QFETCH(std::int64_t, today);
        QFETCH(bool, kept);
        // Three runs of 25 minutes today, at 9:00, 11:00 and 13:00.
        if (before)
            put({run(1, 0, 9, "Work", 25), run(2, 0, 11, "Work", 25), run(3, 0, 13, "Work", 25)});
        else
            QVERIFY(!QFileInfo::exists(m_env->dataDir()));
        makeTimer();
        HistoryWindow &window = open();
        QVERIFY(window.Follower()->Following());
        QTableView *table = window.Table();
        if (before)
            table->selectRow(1); // run-2
        QSignalSpy resets(window.Model(), &QAbstractItemModel::modelReset);
        QSignalSpy totals(&window, &HistoryWindow::TotalsLoaded);
        change(dbPath());
        if (QTest::currentTestFailed())
            return;
        QTRY_COMPARE(shownRuns(*window.Model()), runs);
        QTRY_VERIFY(totals.size() >= 1);
        settle(window);
        QCOMPARE(shownRuns(*window.Model()), runs);
        QCOMPARE(window.Chart()->Total(QDate::currentDate(), label), today);
        QCOMPARE(resets.isEmpty(), kept);
        if (kept) {
            QCOMPARE(window.Model()->Record(table->currentIndex().row()).run, std::string("run-2"));
            QVERIFY(table->selectionModel()->isRowSelected(table->currentIndex().row(), {}));
        }
    }

    // Closed, the window watches nothing and reads nothing; opened again, it shows what
    // came meanwhile.
    void aClosedWindowFollowsNothing()
    {
        put({run(1, 0, 9, "Work", 25)});
        makeTimer();
        HistoryWindow &window = open();
        QVERIFY(!window.Follower()->Watched().isEmpty());
        window.close();
        QVERIFY(!window.Follower()->Following());
        QCOMPARE(window.Follower()->Watched(), QStringList());
        QSignalSpy pages(window.Model(), &HistoryTableModel::PageLoaded);
        put({run(2, 0, 10, "Work", 25)});
        QTest::qWait(500);
        QCOMPARE(pages.size(), 0);
        QCOMPARE(window.Model()->rowCount(), 1);
        m_timer->Form().ui->NHistory->trigger();
        settle(window);
        QCOMPARE(shownRuns(*window.Model()), (keys({"run-2", "run-1"})));
        QVERIFY(window.Follower()->Following());
    }

    // History off: the menu says so, and so does the window, which still shows what was kept.
    void historyOffIsSaid()
    {
        put({run(1, 0, 9, "Work", 25)});
        makeTimer("[Extras]\nHistory=0\n");
        QCOMPARE(m_timer->Form().ui->NHistory->text(), QStringLiteral("History (not recording)..."));
        HistoryWindow &window = open();
        QVERIFY(window.Note()->isVisible());
        QVERIFY(window.Note()->text().startsWith(QStringLiteral("History is off")));
        QCOMPARE(window.Model()->rowCount(), 1);
    }

    void aFileThatCannotBeReadIsSaid_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("random bytes") << "random";
        QTest::newRow("a newer version's") << "newer";
    }
    void aFileThatCannotBeReadIsSaid()
    {
        QFETCH(QString, kind);
        QVERIFY(QDir().mkpath(m_env->dataDir()));
        if (kind == QLatin1String("random")) {
            QByteArray noise(8192, '\0');
            for (int i = 0; i < noise.size(); ++i)
                noise[i] = char((i * 7919) % 251);
            writeFile(dbPath(), noise);
        } else {
            put({run(1, 0, 9, "Work", 25)});
            sqlite3 *db = nullptr;
            QCOMPARE(sqlite3_open(dbPath().toUtf8().constData(), &db), SQLITE_OK);
            QCOMPARE(sqlite3_exec(db, "PRAGMA user_version=2", nullptr, nullptr, nullptr), SQLITE_OK);
            sqlite3_close(db);
        }
        const QByteArray original = readFile(dbPath());
        makeTimer();
        HistoryWindow &window = open();
        QTRY_VERIFY(window.Note()->isVisible());
        QVERIFY2(window.Note()->text().contains(QStringLiteral("set aside as")), qPrintable(window.Note()->text()));
        // Nothing lost: the file is kept whole beside the new one.
        QCOMPARE(readFile(dbPath() + QStringLiteral(".broken")), original);
        QCOMPARE(window.Model()->rowCount(), 0);
    }

    // A file another timer holds locked: the window opens at once and fills once it is free.
    void aLockedFileDoesNotHoldTheWindowUp()
    {
        put({run(1, 0, 9, "Work", 25)});
        sqlite3 *db = nullptr;
        QCOMPARE(sqlite3_open(dbPath().toUtf8().constData(), &db), SQLITE_OK);
        QCOMPARE(sqlite3_exec(db,
                              "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; INSERT INTO runs SELECT * FROM runs"
                              " WHERE 0; COMMIT; BEGIN EXCLUSIVE",
                              nullptr, nullptr, nullptr),
                 SQLITE_OK);
        makeTimer();
        m_timer->Form().ui->NHistory->trigger();
        HistoryWindow &window = m_timer->HistoryView();
        QVERIFY(window.isVisible());
        QCoreApplication::processEvents();
        QVERIFY(window.Model()->Loading()); // the read waits for the lock, the window does not
        QCOMPARE(window.Model()->rowCount(), 0);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        QTRY_COMPARE_WITH_TIMEOUT(window.Model()->rowCount(), 1, 10000);
        QVERIFY(shown.isEmpty());
    }
};

QTEST_MAIN(TestHistoryWindow)
#include "tst_historywindow.moc"
