// SPDX-License-Identifier: MIT
// The history of runs as the window makes it: each table row a user's run of the real
// window (put together as the program does), and the records it leaves in a real SQLite
// file; a run left open by a kill finished by the resume, once.
#include "Application.h"
#include "HistoryRecorder.h"
#include "HistoryStore.h"
#include "HistoryWindow.h"
#include "LapRecorder.h"
#include "SequenceRunner.h"
#include "TestEnv.h"
#include "TestSupport.h"
#include "TimerAssembly.h"
#include "Unit1.h"
#include "UserSteps.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

Q_DECLARE_METATYPE(HistoryRecord)

namespace {

QStringList shown; // what the program would have shown in a box
void keepShown(const QString &text)
{
    shown << text;
}

// The fields of a record that a run decides (not its key, timer, clock times or sleep).
HistoryRecord expect(const char *kind, const char *label, const char *sequence, std::int64_t planned,
                     std::int64_t counted, std::int64_t overtime, const char *ended, std::int64_t laps)
{
    HistoryRecord r;
    r.kind = kind;
    r.label = label;
    r.sequence = sequence;
    r.planned = planned;
    r.counted = counted;
    r.overtime = overtime;
    r.ended = ended;
    r.laps = laps;
    return r;
}

HistoryRecord decided(const HistoryRecord &r)
{
    return expect(r.kind.c_str(), r.label.c_str(), r.sequence.c_str(), r.planned, r.counted, r.overtime,
                  r.ended.c_str(), r.laps);
}

// A record as a failure message shows it: kind|label|sequence|planned|counted|overtime|ended|laps.
QString summary(const HistoryRecord &r)
{
    return QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8")
        .arg(QString::fromStdString(r.kind), QString::fromStdString(r.label), QString::fromStdString(r.sequence))
        .arg(r.planned)
        .arg(r.counted)
        .arg(r.overtime)
        .arg(QString::fromStdString(r.ended))
        .arg(r.laps);
}

using Records = QList<HistoryRecord>;

QString summaries(const Records &records)
{
    QStringList out;
    for (const HistoryRecord &r : records)
        out << summary(r);
    return out.join(u' ');
}

} // namespace

class TestHistory : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<TimerAssembly> m_timer;
    TForm1 *m_form1 = nullptr;

    void makeTimer(const QByteArray &settings)
    {
        QVERIFY(QDir().mkpath(m_env->configDir()));
        writeFile(m_env->configDir() + QStringLiteral("/Tickaro.ini"), settings);
        m_timer = std::make_unique<TimerAssembly>(
            TimerAssembly::Options{QString(), TimerAssembly::SettingsLoad::WithDialog, nullptr});
        m_form1 = &m_timer->Form();
        m_timer->Start();
        m_form1->MMTimer->FInterval = 100000; // no real tick: the test hands them over itself
    }
    void ticks(int count)
    {
        for (int i = 0; i < count; ++i)
            TForm1::TickHandOver(m_form1);
        m_form1->CatchUp();
    }
    // The steps by the window's own commands; ticks handed over as the timer does.
    void play(const UserSteps &steps)
    {
        for (const UserStep &step : steps) {
            switch (step.kind) {
            case UserStep::Kind::StartStop:
                m_form1->StartStopCommand();
                break;
            case UserStep::Kind::Reset:
                m_form1->ResetCommand();
                break;
            case UserStep::Kind::AddMinute:
                m_form1->AddMinuteCommand();
                break;
            case UserStep::Kind::Lap:
                m_timer->Laps().Lap();
                break;
            case UserStep::Kind::Skip:
                QVERIFY(m_form1->Runner().Skip());
                break;
            case UserStep::Kind::Exit:
                m_form1->close();
                break;
            case UserStep::Kind::Ticks:
                ticks(int(step.ticks));
                break;
            case UserStep::Kind::StartSequence: {
                QString why;
                QVERIFY2(m_form1->StartSequence(step.sequence, &why), qPrintable(why));
                break;
            }
            default:
                QFAIL("a step these runs do not take");
            }
        }
    }
    // What the file holds, oldest first.
    Records recorded()
    {
        m_timer->History().Flush();
        HistoryStore store(HistoryStore::DefaultPath());
        Records out;
        const auto records = store.Records({});
        for (auto it = records.rbegin(); it != records.rend(); ++it)
            out << decided(*it);
        return out;
    }
private Q_SLOTS:
    void initTestCase() { TApplication::SetMessageSink(&keepShown); }
    void init()
    {
        m_env = std::make_unique<TestEnv>();
        shown.clear();
    }
    void cleanup()
    {
        m_timer.reset();
        m_env.reset();
    }

    void runsGiveRecords_data()
    {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<UserSteps>("steps");
        QTest::addColumn<Records>("records");
        const QByteArray countdown = "[Setting]\nRevCount=1\nRevTime=00000300\n";
        QTest::newRow("countdown to zero") << countdown << UserSteps{kStartStop, handOver(300)}
                                           << Records{expect("countdown", "", "", 300, 300, 0, "zero", 0)};
        QTest::newRow("countdown paused, reset part-way")
            << countdown << UserSteps{kStartStop, handOver(100), kStartStop, kStartStop, handOver(50), kReset}
            << Records{expect("countdown", "", "", 300, 150, 0, "reset", 0)};
        QTest::newRow("auto reset") << countdown + "AutoReset=1\n"
                                    << UserSteps{kStartStop, handOver(300), kStartStop, handOver(10), kReset}
                                    << Records{expect("countdown", "", "", 300, 300, 0, "zero", 0),
                                               expect("countdown", "", "", 300, 10, 0, "reset", 0)};
        QTest::newRow("overtime") << countdown + "[Extras]\nOvertime=1\n"
                                  << UserSteps{kStartStop, handOver(300), handOver(40), kStartStop, kReset}
                                  << Records{expect("countdown", "", "", 300, 340, 40, "zero", 0)};
        QTest::newRow("add a minute") << countdown << UserSteps{kStartStop, handOver(100), kAddMinute, handOver(6200)}
                                      << Records{expect("countdown", "", "", 300, 6300, 0, "zero", 0)};
        QTest::newRow("stopwatch with laps, stopped and reset")
            << QByteArray("[Setting]\nRevCount=0\n")
            << UserSteps{kStartStop, handOver(120), kLap, handOver(30), kLap, kStartStop, kReset}
            << Records{expect("stopwatch", "", "", 0, 150, 0, "reset", 2)};
        QTest::newRow("nothing counted, nothing kept") << countdown << UserSteps{kReset, kReset} << Records{};
        QTest::newRow("exit") << countdown << UserSteps{kStartStop, handOver(42), kExit}
                              << Records{expect("countdown", "", "", 300, 42, 0, "exit", 0)};
        QTest::newRow("sequence with a skip and a wait")
            << QByteArray()
            << UserSteps{startSequence(QStringLiteral("S: A 2s wait, B 3s, C 1s")),
                         handOver(200),
                         kStartStop,
                         handOver(50),
                         kSkip,
                         handOver(100)}
            << Records{expect("phase", "A", "S", 200, 200, 0, "zero", 0),
                       expect("phase", "B", "S", 300, 50, 0, "skipped", 0),
                       expect("phase", "C", "S", 100, 100, 0, "zero", 0)};
        QTest::newRow("option off") << countdown + "[Extras]\nHistory=0\n"
                                    << UserSteps{kStartStop, handOver(300)} << Records{};
    }
    void runsGiveRecords()
    {
        QFETCH(QByteArray, settings);
        QFETCH(UserSteps, steps);
        QFETCH(Records, records);
        makeTimer(settings);
        play(steps);
        const Records got = recorded();
        QVERIFY2(got == records, qPrintable(summaries(got)));
        QCOMPARE(shown, QStringList());
    }

    // A kill while a countdown runs: the next start continues the count and its run, and its
    // end gives one record of the whole.
    void killedRunIsFinishedByTheResume()
    {
        makeTimer("[Setting]\nRevCount=1\nRevTime=00000300\n");
        play({kStartStop, handOver(100)});
        const HistoryRecord before = [this] {
            m_timer->History().Flush();
            HistoryStore store(HistoryStore::DefaultPath());
            HistoryFilter open;
            open.finishedOnly = false;
            const auto all = store.Records(open);
            return all.size() == 1 ? all[0] : HistoryRecord{};
        }();
        QCOMPARE(before.ended, std::string()); // written open at its Start
        m_timer.reset(); // as a kill leaves it: nothing closed
        m_timer = std::make_unique<TimerAssembly>(
            TimerAssembly::Options{QString(), TimerAssembly::SettingsLoad::WithDialog, nullptr});
        m_form1 = &m_timer->Form();
        m_timer->Start();
        QVERIFY(m_form1->IsRunning());
        m_form1->MMTimer->FInterval = 100000;
        play({handOver(300), kReset});
        const Records got = recorded();
        QVERIFY2(got == Records{expect("countdown", "", "", 300, 300, 0, "zero", 0)}, qPrintable(summaries(got)));
        HistoryStore store(HistoryStore::DefaultPath());
        QCOMPARE(store.Records({})[0].run, before.run);
        QCOMPARE(store.Records({})[0].startMs, before.startMs);
    }

    // A kill right after a phase's end, or after the history was cleared in the next phase:
    // the next start finishes the open phase and writes each ended phase once; none the
    // history had when it was cleared comes back.
    void killInTheNextPhase_data()
    {
        QTest::addColumn<bool>("clear");
        QTest::addColumn<Records>("records");
        const HistoryRecord a = expect("phase", "A", "S", 200, 200, 0, "zero", 0);
        const HistoryRecord b = expect("phase", "B", "S", 300, 300, 0, "zero", 0);
        QTest::newRow("kept") << false << Records{a, b};
        QTest::newRow("cleared") << true << Records{b};
    }
    void killInTheNextPhase()
    {
        QFETCH(bool, clear);
        QFETCH(Records, records);
        makeTimer(QByteArray());
        play({startSequence(QStringLiteral("S: A 2s, B 3s")), handOver(250)});
        QCOMPARE(recorded(), Records{expect("phase", "A", "S", 200, 200, 0, "zero", 0)});
        QCoreApplication::processEvents(); // the writer's word that the phase is in the file
        if (clear) {
            HistoryWindow &window = m_timer->HistoryView();
            QSignalSpy cleared(&window, &HistoryWindow::Cleared);
            QTimer::singleShot(50, qApp, [] {
                if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
                    for (QAbstractButton *button : box->buttons())
                        if (box->buttonRole(button) == QMessageBox::DestructiveRole)
                            button->click();
            });
            window.ClearButton()->click();
            QTRY_COMPARE(cleared.size(), 1);
            QCOMPARE(recorded(), Records{});
        }
        m_timer.reset(); // as a kill leaves it
        m_timer = std::make_unique<TimerAssembly>(
            TimerAssembly::Options{QString(), TimerAssembly::SettingsLoad::WithDialog, nullptr});
        m_form1 = &m_timer->Form();
        m_timer->Start();
        QVERIFY(m_form1->IsRunning());
        m_form1->MMTimer->FInterval = 100000;
        play({handOver(250)});
        const Records got = recorded();
        QVERIFY2(got == records, qPrintable(summaries(got)));
        QCOMPARE(shown, QStringList());
    }

    // A run that ended but is not yet in the file when the program ends (here a directory
    // stands in the file's place; a kill while a slow disk writes it is the same) is
    // written by the next start, once, whole; one already written is not written twice.
    void anEndedRunNotYetWrittenIsWrittenByTheNextStart()
    {
        QVERIFY(QDir().mkpath(m_env->dataDir() + QStringLiteral("/history.sqlite")));
        makeTimer("[Setting]\nRevCount=1\nRevTime=00000300\n");
        play({kStartStop, handOver(300), kStartStop, handOver(120), kLap, handOver(30), kStartStop, kReset});
        QCOMPARE(recorded(), Records{});
        QTRY_COMPARE(shown.size(), 1); // said once, for both
        m_timer.reset(); // as a kill leaves it
        QVERIFY(QDir(m_env->dataDir() + QStringLiteral("/history.sqlite")).removeRecursively());
        for (int start = 0; start < 2; ++start) {
            m_timer = std::make_unique<TimerAssembly>(
                TimerAssembly::Options{QString(), TimerAssembly::SettingsLoad::WithDialog, nullptr});
            m_form1 = &m_timer->Form();
            m_timer->Start();
            const Records got = recorded();
            QVERIFY2(got
                         == (Records{expect("countdown", "", "", 300, 300, 0, "zero", 0),
                                     expect("countdown", "", "", 300, 150, 0, "reset", 1)}),
                     qPrintable(summaries(got)));
            // Confirmed: the run file is gone, and a start after this one writes nothing.
            QTRY_VERIFY(!QFile::exists(m_env->stateDir() + QStringLiteral("/history-run.ini")));
            m_timer.reset();
        }
    }

    // A run that could not be written (a directory in the file's place, as a full disk or a
    // file held locked refuses it) is written while the program still runs, once the file
    // takes records again: at the next record, or by the writer's own later try when no
    // other record comes. Once, never twice, and the run file then goes.
    void anEndedRunNotYetWrittenIsWrittenOnceTheFileTakesIt_data()
    {
        QTest::addColumn<UserSteps>("after");
        QTest::addColumn<Records>("records");
        const HistoryRecord first = expect("countdown", "", "", 300, 300, 0, "zero", 0);
        QTest::newRow("by the next record") << UserSteps{kReset, kStartStop, handOver(100), kReset}
                                            << Records{first, expect("countdown", "", "", 300, 100, 0, "reset", 0)};
        QTest::newRow("by a later try alone") << UserSteps{} << Records{first};
    }
    void anEndedRunNotYetWrittenIsWrittenOnceTheFileTakesIt()
    {
        QFETCH(UserSteps, after);
        QFETCH(Records, records);
        const QString file = m_env->dataDir() + QStringLiteral("/history.sqlite");
        QVERIFY(QDir().mkpath(file));
        makeTimer("[Setting]\nRevCount=1\nRevTime=00000300\n");
        play({kStartStop, handOver(300)});
        QCOMPARE(recorded(), Records{});
        QTRY_COMPARE(shown.size(), 1);
        QVERIFY(QFile::exists(m_env->stateDir() + QStringLiteral("/history-run.ini")));
        QVERIFY(QDir(file).removeRecursively());
        play(after);
        QTRY_COMPARE_WITH_TIMEOUT(recorded().size(), records.size(), 15000);
        QTRY_VERIFY(!QFile::exists(m_env->stateDir() + QStringLiteral("/history-run.ini")));
        // Later tries and the next start find nothing more to write.
        QTest::qWait(100);
        m_timer.reset();
        makeTimer("[Setting]\nRevCount=1\nRevTime=00000300\n");
        const Records got = recorded();
        QVERIFY2(got == records, qPrintable(summaries(got)));
        QCOMPARE(shown.size(), 1);
        HistoryStore store(file.toStdString());
        HistoryFilter all;
        all.finishedOnly = false;
        QCOMPARE(store.Records(all).size(), std::size_t(records.size()));
    }

    // A history file that cannot be read is set aside and said once; the count runs on.
    void damagedFileIsSaidOnce()
    {
        QVERIFY(QDir().mkpath(m_env->dataDir()));
        writeFile(m_env->dataDir() + QStringLiteral("/history.sqlite"), QByteArray(8192, 'x'));
        makeTimer("[Setting]\nRevCount=1\nRevTime=00000100\n");
        QSignalSpy trouble(&m_timer->History(), &HistoryRecorder::Trouble);
        play({kStartStop, handOver(100), kStartStop, handOver(100)});
        QCOMPARE(recorded().size(), 2);
        QTRY_COMPARE(trouble.count(), 1);
        QVERIFY(trouble.at(0).at(0).toString().contains(QStringLiteral("history.sqlite.broken")));
        QCOMPARE(shown.size(), 1);
        QVERIFY(QFile::exists(m_env->dataDir() + QStringLiteral("/history.sqlite.broken")));
    }
};

QTEST_MAIN(TestHistory)
#include "tst_history.moc"
