// SPDX-License-Identifier: MIT
// The history of runs as the window makes it: each table row a user's run of the real
// window (put together as the program does), and the records it leaves in a real SQLite
// file; a run left open by a kill finished by the resume, once.
#include "Application.h"
#include "HistoryRecorder.h"
#include "HistoryStore.h"
#include "LapRecorder.h"
#include "SequenceRunner.h"
#include "TestEnv.h"
#include "TestSupport.h"
#include "TimerAssembly.h"
#include "Unit1.h"

#include <QDir>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

QStringList shown; // what the program would have shown in a box
void keepShown(const QString &text)
{
    shown << text;
}

// A record as the table writes it: kind|label|sequence|planned|counted|overtime|ended|laps.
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
    // Steps of a user, one word each: start (the start/stop command), reset, add, lap,
    // skip, exit, tN (N ticks of a hundredth), seq:TEXT (a sequence started).
    void play(const QString &steps)
    {
        for (const QString &step : steps.split(u' ', Qt::SkipEmptyParts)) {
            if (step == QLatin1String("start")) {
                m_form1->StartStopCommand();
            } else if (step == QLatin1String("reset")) {
                m_form1->ResetCommand();
            } else if (step == QLatin1String("add")) {
                m_form1->AddMinuteCommand();
            } else if (step == QLatin1String("lap")) {
                m_timer->Laps().Lap();
            } else if (step == QLatin1String("skip")) {
                QVERIFY(m_form1->Runner().Skip());
            } else if (step == QLatin1String("exit")) {
                m_form1->close();
            } else if (step.startsWith(u't')) {
                ticks(step.mid(1).toInt());
            } else if (step.startsWith(QLatin1String("seq:"))) {
                QString why;
                QVERIFY2(m_form1->StartSequence(step.mid(4).replace(u'_', u' '), &why), qPrintable(why));
            } else {
                QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
            }
        }
    }
    QStringList recorded()
    {
        m_timer->History().Flush();
        HistoryStore store(HistoryStore::DefaultPath());
        QStringList out;
        const auto records = store.Records({});
        for (auto it = records.rbegin(); it != records.rend(); ++it) // oldest first
            out << summary(*it);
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
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QStringList>("records");
        const QByteArray countdown = "[Setting]\nRevCount=1\nRevTime=00000300\n";
        QTest::newRow("countdown to zero")
            << countdown << "start t300" << QStringList{QStringLiteral("countdown|||300|300|0|zero|0")};
        QTest::newRow("countdown paused, reset part-way")
            << countdown << "start t100 start start t50 reset"
            << QStringList{QStringLiteral("countdown|||300|150|0|reset|0")};
        QTest::newRow("auto reset") << countdown + "AutoReset=1\n"
                                    << "start t300 start t10 reset"
                                    << QStringList{QStringLiteral("countdown|||300|300|0|zero|0"),
                                                   QStringLiteral("countdown|||300|10|0|reset|0")};
        QTest::newRow("overtime") << countdown + "[Extras]\nOvertime=1\n"
                                  << "start t300 t40 start reset"
                                  << QStringList{QStringLiteral("countdown|||300|340|40|zero|0")};
        QTest::newRow("add a minute") << countdown << "start t100 add t6200"
                                      << QStringList{QStringLiteral("countdown|||300|6300|0|zero|0")};
        QTest::newRow("stopwatch with laps, stopped and reset")
            << QByteArray("[Setting]\nRevCount=0\n") << "start t120 lap t30 lap start reset"
            << QStringList{QStringLiteral("stopwatch|||0|150|0|reset|2")};
        QTest::newRow("nothing counted, nothing kept") << countdown << "reset reset" << QStringList{};
        QTest::newRow("exit") << countdown << "start t42 exit"
                              << QStringList{QStringLiteral("countdown|||300|42|0|exit|0")};
        QTest::newRow("sequence with a skip and a wait")
            << QByteArray() << "seq:S:_A_2s_wait,_B_3s,_C_1s t200 start t50 skip t100"
            << QStringList{QStringLiteral("phase|A|S|200|200|0|zero|0"), QStringLiteral("phase|B|S|300|50|0|skipped|0"),
                           QStringLiteral("phase|C|S|100|100|0|zero|0")};
        QTest::newRow("option off") << countdown + "[Extras]\nHistory=0\n"
                                    << "start t300" << QStringList{};
    }
    void runsGiveRecords()
    {
        QFETCH(QByteArray, settings);
        QFETCH(QString, steps);
        QFETCH(QStringList, records);
        makeTimer(settings);
        play(steps);
        const QStringList got = recorded();
        QVERIFY2(got == records, qPrintable(got.join(u' ')));
        QCOMPARE(shown, QStringList());
    }

    // A kill while a countdown runs: the next start continues the count and its run, and its
    // end gives one record of the whole.
    void killedRunIsFinishedByTheResume()
    {
        makeTimer("[Setting]\nRevCount=1\nRevTime=00000300\n");
        play(QStringLiteral("start t100"));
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
        play(QStringLiteral("t300 reset"));
        const QStringList got = recorded();
        QCOMPARE(got.size(), 1);
        QVERIFY2(got[0].startsWith(QStringLiteral("countdown|||300|300|0|zero")), qPrintable(got[0]));
        HistoryStore store(HistoryStore::DefaultPath());
        QCOMPARE(store.Records({})[0].run, before.run);
        QCOMPARE(store.Records({})[0].startMs, before.startMs);
    }

    // A run that ended but is not yet in the file when the program ends (here a directory
    // stands in the file's place; a kill while a slow disk writes it is the same) is
    // written by the next start, once, whole; one already written is not written twice.
    void anEndedRunNotYetWrittenIsWrittenByTheNextStart()
    {
        QVERIFY(QDir().mkpath(m_env->dataDir() + QStringLiteral("/history.sqlite")));
        makeTimer("[Setting]\nRevCount=1\nRevTime=00000300\n");
        play(QStringLiteral("start t300 start t120 lap t30 start reset"));
        QCOMPARE(recorded(), QStringList());
        QTRY_COMPARE(shown.size(), 1); // said once, for both
        m_timer.reset(); // as a kill leaves it
        QVERIFY(QDir(m_env->dataDir() + QStringLiteral("/history.sqlite")).removeRecursively());
        for (int start = 0; start < 2; ++start) {
            m_timer = std::make_unique<TimerAssembly>(
                TimerAssembly::Options{QString(), TimerAssembly::SettingsLoad::WithDialog, nullptr});
            m_form1 = &m_timer->Form();
            m_timer->Start();
            const QStringList got = recorded();
            QCOMPARE(got, (QStringList{QStringLiteral("countdown|||300|300|0|zero|0"),
                                       QStringLiteral("countdown|||300|150|0|reset|1")}));
            // Confirmed: the run file is gone, and a start after this one writes nothing.
            QTRY_VERIFY(!QFile::exists(m_env->stateDir() + QStringLiteral("/history-run.ini")));
            m_timer.reset();
        }
    }

    // A history file that cannot be read is set aside and said once; the count runs on.
    void damagedFileIsSaidOnce()
    {
        QVERIFY(QDir().mkpath(m_env->dataDir()));
        writeFile(m_env->dataDir() + QStringLiteral("/history.sqlite"), QByteArray(8192, 'x'));
        makeTimer("[Setting]\nRevCount=1\nRevTime=00000100\n");
        QSignalSpy trouble(&m_timer->History(), &HistoryRecorder::Trouble);
        play(QStringLiteral("start t100 start t100"));
        QCOMPARE(recorded().size(), 2);
        QTRY_COMPARE(trouble.count(), 1);
        QVERIFY(trouble.at(0).at(0).toString().contains(QStringLiteral("history.sqlite.broken")));
        QCOMPARE(shown.size(), 1);
        QVERIFY(QFile::exists(m_env->dataDir() + QStringLiteral("/history.sqlite.broken")));
    }
};

QTEST_MAIN(TestHistory)
#include "tst_history.moc"
