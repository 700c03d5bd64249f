// SPDX-License-Identifier: MIT
// What the program keeps in its state directory, on the real forms: the window's place
// across screens that come and go, a running count continued at start-up, and a state
// directory that cannot be written.
#include "CountFile.h"
#include "CountKeeper.h"
#include "CounterTimeSupport.h"
#include "IniFile.h"
#include "SequenceRunner.h"
#include "StateStore.h"
#include "TestClocks.h"
#include "TestEnv.h"
#include "TestSupport.h"
#include "Unit1.h"
#include "Unit2.h"
#include "WindowPlacement.h"
#include "ui_Unit1.h"
#include "ui_Unit2.h"

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryFile>
#include <QTest>

#include <memory>

namespace {

// Nanoseconds, the unit of the `ago` arguments and of both clocks in a count file.
constexpr qint64 kSecond = 1000000000LL;

// Signed 64-bit, so the difference of two counts may be negative, as it is for a countdown.
qint64 hundredths(const TCounterTime &t)
{
    return TotalHundredths(t);
}

// Two virtual screens side by side: "left" 1024x768 at the origin, "right" 1280x1024.
const char *const kScreens = R"({"screens": [
    {"name": "left", "x": 0, "y": 0, "width": 1024, "height": 768, "logicalDpi": 96, "dpr": 1},
    {"name": "right", "x": 1024, "y": 0, "width": 1280, "height": 1024, "logicalDpi": 96, "dpr": 1}]})";

} // namespace

class TestState : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<TForm1> m_form1;
    std::unique_ptr<TForm2> m_form2;
    std::unique_ptr<StateStore> m_store;

    QString stateFile(const QString &name) const { return m_env->stateDir() + u'/' + name + QStringLiteral(".ini"); }
    void writeState(const QString &name, const QByteArray &contents)
    {
        QVERIFY(QDir().mkpath(m_env->stateDir()));
        writeFile(stateFile(name), contents);
    }
    // A count file anchored `ago` nanoseconds back on this boot's clocks; before this boot
    // began (the machine may have started a minute ago), on the wall clock of an earlier one.
    QByteArray countFile(const char *direction, const char *value, qint64 ago, const char *startTime = "0,10,0,0",
                         const ClockReading &now = CountKeeper::ReadClocks())
    {
        const bool thisBoot = now.bootNs - ago >= 0;
        return QByteArrayLiteral("[Count]\nFormat=1\nDirection=") + direction + "\nValue=" + value
               + "\nStartTime=" + startTime + "\nWallClock=" + QByteArray::number(qint64(now.wallNs - ago))
               + "\nBootClock=" + QByteArray::number(thisBoot ? qint64(now.bootNs - ago) : 0) + "\nBootId="
               + (thisBoot ? QByteArray::fromStdString(now.bootId) : QByteArray("an-earlier-boot")) + '\n';
    }
    void makeForms()
    {
        m_form1 = std::make_unique<TForm1>();
        m_form2 = std::make_unique<TForm2>();
    }

private Q_SLOTS:
    void init()
    {
        m_env = std::make_unique<TestEnv>();
        m_store = std::make_unique<StateStore>();
    }
    // The reverse of construction. The dialog hands its options back to the main window as it
    // goes, so it must go before that window; the store and the environment outlast both forms.
    void cleanup()
    {
        m_form2.reset();
        m_form1.reset();
        m_store.reset();
        m_env.reset();
    }

    void placeOnScreens_data()
    {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QPoint>("expected");
        const QSize size(120, 60);
        QTest::newRow("wholly on a screen: where it was")
            << QRect(QPoint(251, 121), size) << "left" << QPoint(251, 121);
        QTest::newRow("wholly on the other screen: where it was")
            << QRect(QPoint(2000, 900), size) << "right" << QPoint(2000, 900);
        QTest::newRow("across the seam of two screens: onto the one it was on")
            << QRect(QPoint(980, 100), size) << "left" << QPoint(904, 100);
        QTest::newRow("a screen unplugged: onto the nearest that exists")
            << QRect(QPoint(2600, 300), size) << "gone" << QPoint(2184, 300);
        QTest::newRow("below the shorter screen: onto the one it overlaps most")
            << QRect(QPoint(500, 900), size) << "left" << QPoint(500, 708);
        QTest::newRow("above and left of everything: the top-left corner")
            << QRect(QPoint(-500, -400), size) << "left" << QPoint(0, 0);
        QTest::newRow("wider than the screen: its right end, with the close button, shows")
            << QRect(QPoint(-10, 50), QSize(3000, 60)) << "left" << QPoint(1024 - 3000, 50);
        QTest::newRow("the panel's area is kept clear when it must move")
            << QRect(QPoint(100, -30), size) << "left" << QPoint(100, 0);
    }
    void placeOnScreens()
    {
        QFETCH(QRect, frame);
        QFETCH(QString, screen);
        QFETCH(QPoint, expected);
        const QList<ScreenArea> screens = {
            {QStringLiteral("left"), QRect(0, 0, 1024, 768), QRect(0, 0, 1024, 768)},
            {QStringLiteral("right"), QRect(1024, 0, 1280, 1024), QRect(1024, 0, 1280, 1024)}};
        QCOMPARE(PlaceOnScreens(frame, screen, screens), expected);
    }

    void windowComesBackWhereItWas_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QPoint>("expected");
        QTest::addColumn<bool>("setAside"); // the file renamed to *.broken
        QTest::newRow("first start: the first place") << QByteArray() << QPoint(251, 121) << false;
        QTest::newRow("on the second screen")
            << QByteArray("[Window]\nX=1500\nY=700\nWidth=120\nHeight=60\nScreen=right\n") << QPoint(1500, 700)
            << false;
        QTest::newRow("on a screen that is gone: moved onto one there is")
            << QByteArray("[Window]\nX=2500\nY=200\nWidth=120\nHeight=60\nScreen=third\n") << QPoint(2184, 200)
            << false;
        QTest::newRow("a damaged file: the first place")
            << QByteArray("[Window]\nX=12abc\nY=\x01\xff\n") << QPoint(251, 121) << true;
    }
    void windowComesBackWhereItWas()
    {
        QFETCH(QByteArray, file);
        QFETCH(QPoint, expected);
        QFETCH(bool, setAside);
        QCOMPARE(QGuiApplication::screens().size(), 2);
        if (!file.isEmpty())
            writeState(QStringLiteral("window"), file);
        makeForms();
        WindowPlacement placement(*m_form1, *m_store);
        placement.Restore();
        m_form1->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form1.get()));
        QCOMPARE(m_form1->pos(), expected);
        QVERIFY(QGuiApplication::screenAt(m_form1->frameGeometry().center()) != nullptr);
        // A file that could not be used is set aside, not read again.
        QCOMPARE(QFile::exists(stateFile(QStringLiteral("window")) + QStringLiteral(".broken")), setAside);
    }

    void aMoveIsWrittenOnceAndRestored()
    {
        makeForms();
        {
            WindowPlacement placement(*m_form1, *m_store);
            placement.Restore();
            m_form1->show();
            QVERIFY(QTest::qWaitForWindowExposed(m_form1.get()));
            // The first place is written once, a second after it, for the other timers to keep
            // clear of.
            QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(stateFile(QStringLiteral("window"))), 3000);
            const QByteArray first = readFile(stateFile(QStringLiteral("window")));
            QVERIFY2(first.contains("X=251\n") && first.contains("Y=121\n"), first.constData());
            // A drag: many moves, one write when the second is over.
            for (int x = 300; x <= 1300; x += 50)
                m_form1->move(x, 400);
            QCOMPARE(readFile(stateFile(QStringLiteral("window"))), first);
            QTRY_VERIFY_WITH_TIMEOUT(readFile(stateFile(QStringLiteral("window"))).contains("X=1300\n"), 2000);
            const QByteArray written = readFile(stateFile(QStringLiteral("window")));
            QVERIFY2(written.contains("X=1300\n") && written.contains("Y=400\n") && written.contains("Screen=right\n"),
                     written.constData());
        }
        m_form2.reset();
        m_form1.reset();
        makeForms();
        WindowPlacement placement(*m_form1, *m_store);
        placement.Restore();
        QCOMPARE(m_form1->pos(), QPoint(1300, 400));
    }

    void countResumes_data()
    {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<QByteArray>("direction");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<qint64>("ago");
        QTest::addColumn<TCounterTime>("expected");
        QTest::addColumn<bool>("running");
        QTest::addColumn<int>("alarms");
        QTest::addColumn<bool>("kept"); // a count file is there after the resume

        const QByteArray countdown = "[Setting]\nRevCount=1\nRevTime=00100000\nAutoReset=1\n";
        QTest::newRow("stopwatch: the time that really passed")
            << QByteArray() << QByteArray("up") << QByteArray("0,1,0,0") << 5 * kSecond << T(0, 1, 5, 0) << true << 0
            << true;
        QTest::newRow("countdown: what is really left") << countdown << QByteArray("down") << QByteArray("0,10,0,0")
                                                        << 60 * kSecond << T(0, 9, 0, 0) << true << 0 << true;
        QTest::newRow("countdown ended meanwhile: auto reset, its alarm at zero once")
            << countdown + "EnableAlarm=1\nAlarmRev=1\nAlarmTime=99000000\n"
            << QByteArray("down") << QByteArray("0,0,30,0") << 3600 * kSecond << T(0, 10, 0, 0) << false << 1 << false;
        QTest::newRow("countdown ended meanwhile without auto reset: stopped at zero, kept so")
            << QByteArray("[Setting]\nRevCount=1\nAutoReset=0\n") << QByteArray("down") << QByteArray("0,0,30,0")
            << 40 * kSecond << T(0, 0, 0, 0) << false << 0 << true;
        QTest::newRow("anchored ahead of the clocks: goes on from its value")
            << QByteArray() << QByteArray("up") << QByteArray("0,1,0,0") << -3600 * kSecond << T(0, 1, 0, 0) << true
            << 0 << true;
        QTest::newRow("the direction of the count, not of the settings")
            << countdown << QByteArray("up") << QByteArray("0,0,0,0") << 2 * kSecond << T(0, 0, 2, 0) << true << 0
            << true;
    }
    void countResumes()
    {
        QFETCH(QByteArray, settings);
        QFETCH(QByteArray, direction);
        QFETCH(QByteArray, value);
        QFETCH(qint64, ago);
        QFETCH(TCounterTime, expected);
        QFETCH(bool, running);
        QFETCH(int, alarms);
        QFETCH(bool, kept);
        if (!settings.isEmpty()) {
            QVERIFY(QDir().mkpath(m_env->configDir()));
            writeFile(m_env->configDir() + QStringLiteral("/Tickaro.ini"), settings);
        }
        // Clocks that stand still: the value resumed is exactly the time that passed.
        TestClocks clocks;
        writeState(QStringLiteral("count"),
                   countFile(direction.constData(), value.constData(), ago, "0,10,0,0", clocks.Read()));
        makeForms();
        QSignalSpy alarmsRaised(m_form1.get(), &TForm1::AlarmRaised);
        QSignalSpy alarmsFired(m_form1.get(), &TForm1::AlarmFired); // what rings and notifies
        QSignalSpy ends(&m_form1->Count(), &CountModel::ZeroReached); // what runs the command at the end
        CountKeeper keeper(*m_form1, *m_store, clocks);
        keeper.Resume();
        // A countdown that ended meanwhile has had its end, once, with an alarm or without.
        QCOMPARE(ends.size(), direction == "down" && !running ? 1 : 0);

        QCOMPARE(m_form1->IsRunning(), running);
        QCOMPARE(alarmsRaised.size(), alarms);
        QCOMPARE(alarmsFired.size(), alarms);
        if (alarms > 0) // the passed moment was the countdown's end
            QCOMPARE(alarmsFired.at(0).at(0).toBool(), true);
        QCOMPARE(hundredths(m_form1->CurTime), hundredths(expected));
        QCOMPARE(m_form2->ui->RadioBtnForward->isChecked(), direction == "up");
        QCOMPARE(QFile::exists(stateFile(QStringLiteral("count"))), kept);
        if (kept) // anchored anew, at the value it resumed with
            QVERIFY(readFile(stateFile(QStringLiteral("count")))
                        .contains("Value=" + QByteArray::number(m_form1->CurTime.Hours)));
    }

    void unusableCountFileIsSetAside_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("garbage") << QByteArray("\x7f"
                                               "ELF\x02\x01\x01\0\0\0garbage\n[Count\nValue=zz\n",
                                               28);
        QTest::newRow("a format from a newer program")
            << QByteArray("[Count]\nFormat=2\nDirection=up\nValue=0,0,0,0\nStartTime=0,0,0,0\nWallClock=1\n"
                          "BootClock=1\nBootId=x\n");
        QTest::newRow("a direction that is neither")
            << QByteArray(countFile("up", "0,0,0,0", 0)).replace("=up", "=sideways");
        // Values the program never writes: stepping from them would take billions of ticks,
        // or the clocks' difference would overflow.
        QTest::newRow("a seconds field no count holds") << countFile("up", "0,0,-2147483648,0", 0);
        QTest::newRow("an hours field past two digits") << countFile("down", "100,0,0,0", 0);
        QTest::newRow("a field of -10, below what two characters hold") << countFile("down", "0,0,-10,0", 0);
        QTest::newRow("a clock's number with text after it")
            << QByteArray(countFile("up", "0,0,0,0", 0)).replace("\nBootClock=", "s\nBootClock=");
        QTest::newRow("a wall clock before 1970")
            << QByteArray("[Count]\nFormat=1\nDirection=up\nValue=0,0,0,0\nStartTime=0,0,0,0\nWallClock=-5\n"
                          "BootClock=5\nBootId=x\n");
        QTest::newRow("a start time no count holds") << countFile("down", "0,1,0,0", 0, "0,0,0,2147483647");
        QTest::newRow("a boot id the kernel never gives")
            << QByteArray(countFile("up", "0,0,0,0", 0)).replace("BootId=", "BootId=\x01../");
        QTest::newRow("a boot id longer than any the kernel gives")
            << QByteArray("[Count]\nFormat=1\nDirection=up\nValue=0,0,0,0\nStartTime=0,0,0,0\nWallClock=5\n"
                          "BootClock=5\nBootId="
                          + QByteArray(65, 'a') + "\n");
        QTest::newRow("clocks at the bottom of their range")
            << QByteArray("[Count]\nFormat=1\nDirection=up\nValue=0,0,0,0\nStartTime=0,0,0,0\n"
                          "WallClock=-9223372036854775808\nBootClock=-9223372036854775808\nBootId=x\n");
    }
    void unusableCountFileIsSetAside()
    {
        QFETCH(QByteArray, file);
        writeState(QStringLiteral("count"), file);
        makeForms();
        CountKeeper keeper(*m_form1, *m_store);
        keeper.Resume();
        QVERIFY(!m_form1->IsRunning());
        QCOMPARE(hundredths(m_form1->CurTime), 0);
        QVERIFY(!QFile::exists(stateFile(QStringLiteral("count"))));
        QCOMPARE(readFile(stateFile(QStringLiteral("count")) + QStringLiteral(".broken")), file);
    }

    // The new anchor is the old one plus the whole ticks applied, on this boot's clocks: the
    // part of a tick not yet counted is not lost, however many resumes follow each other.
    void resumeAnchorsWhereTheTicksSay_data()
    {
        QTest::addColumn<QByteArray>("direction");
        QTest::addColumn<qint64>("ago");
        // 5 s and 3.5 ticks are 503.5 ticks: 503 are counted, and the half must stay in the
        // distance between the new anchor and now.
        QTest::newRow("stopwatch, a part of a tick past") << QByteArray("up") << 5 * kSecond + 7 * kTickNs / 2;
        // One nanosecond short of 201 ticks, so only 200 are due at the anchor's reading; rounding
        // up would count one too many.
        QTest::newRow("countdown, just short of a tick") << QByteArray("down") << 2 * kSecond + kTickNs - 1;
    }
    void resumeAnchorsWhereTheTicksSay()
    {
        QFETCH(QByteArray, direction);
        QFETCH(qint64, ago);
        const QByteArray before = countFile(direction.constData(), "0,1,0,0", ago);
        writeState(QStringLiteral("count"), before);
        makeForms();
        CountKeeper keeper(*m_form1, *m_store);
        keeper.Resume();
        QVERIFY(m_form1->IsRunning());
        const QString count = stateFile(QStringLiteral("count"));
        // The old anchor goes through the same reader as the new one, from a copy under another
        // name, because Resume() has rewritten count.ini by now.
        const std::optional<RunningCount> was = [&before, this] {
            writeFile(m_env->path() + QStringLiteral("/before.ini"), before);
            return ReadCountAnchor(TIniFile((m_env->path() + QStringLiteral("/before.ini")).toStdString()));
        }();
        const std::optional<RunningCount> now = ReadCountAnchor(TIniFile(count.toStdString()));
        QVERIFY(was && now);
        // On the boot clock, the one that counts within a boot; the wall clock is read a
        // moment apart from it.
        const qint64 moved = now->at.bootNs - was->at.bootNs;
        // A remainder would mean that the anchor was set to the time of the resume, dropping the
        // uncounted part of a tick.
        QCOMPARE(moved % kTickNs, 0);
        // Negative for a countdown, hence the changed sign in the comparison: the value and the
        // anchor must have moved by the same number of ticks.
        const qint64 counted = hundredths(now->value) - hundredths(was->value);
        QCOMPARE(direction == "up" ? counted : -counted, moved / kTickNs);
        // At least, not exactly: more ticks may fall due between writing the file and resuming.
        QVERIFY(moved / kTickNs >= ago / kTickNs);
    }

    // The time a resume owes the count is measured on the clocks it was anchored by, from
    // one reading: the count shows it at once, and the part of a tick that had passed makes
    // the next tick come that much sooner, on the schedule the count kept before.
    void owedTicksAreApplied_data()
    {
        QTest::addColumn<QByteArray>("direction");
        QTest::addColumn<qint64>("passed"); // since the anchor, on the clocks that decide
        QTest::addColumn<bool>("reboot"); // the anchor is of an earlier boot: the wall clock decides
        QTest::addColumn<TCounterTime>("shown");
        QTest::addColumn<qint64>("toNextTick");
        QTest::newRow("stopwatch, 10 s passed")
            << QByteArray("up") << 10 * kSecond + 3'000'000 << false << T(0, 1, 10, 0) << qint64(7'000'000);
        QTest::newRow("countdown, 10 s passed")
            << QByteArray("down") << 10 * kSecond + 3'000'000 << false << T(0, 0, 50, 0) << qint64(7'000'000);
        QTest::newRow("across a reboot, 10 s on the wall clock")
            << QByteArray("up") << 10 * kSecond + 9'999'999 << true << T(0, 1, 10, 0) << qint64(1);
        QTest::newRow("anchored ahead of the clocks: from its value")
            << QByteArray("up") << -3600 * kSecond << true << T(0, 1, 0, 0) << qint64(kTickNs);
    }
    void owedTicksAreApplied()
    {
        QFETCH(QByteArray, direction);
        QFETCH(qint64, passed);
        QFETCH(bool, reboot);
        QFETCH(TCounterTime, shown);
        QFETCH(qint64, toNextTick);
        TestClocks clocks;
        const ClockReading then = clocks.Read();
        writeState(QStringLiteral("count"),
                   "[Count]\nFormat=1\nDirection=" + direction
                       + "\nValue=0,1,0,0\nStartTime=0,1,0,0\nWallClock=" + QByteArray::number(qint64(then.wallNs))
                       + "\nBootClock=" + QByteArray::number(qint64(reboot ? 5 * kSecond : then.bootNs)) + "\nBootId="
                       + (reboot ? QByteArray("an-earlier-boot") : QByteArray::fromStdString(then.bootId)) + '\n');
        clocks.Pass(passed);
        makeForms();
        CountKeeper keeper(*m_form1, *m_store, clocks);
        keeper.Resume();
        QVERIFY(m_form1->IsRunning());
        QVERIFY2(IsTimeEqual(m_form1->CurTime, shown), text(m_form1->CurTime).constData());
        // The new anchor is the instant of the value shown, never after the clocks' reading.
        const std::optional<RunningCount> kept =
            ReadCountAnchor(TIniFile(stateFile(QStringLiteral("count")).toStdString()));
        QVERIFY(kept);
        QVERIFY(IsTimeEqual(kept->value, shown));
        QCOMPARE(kept->at.bootNs, clocks.LastBootNs() - (kTickNs - toNextTick) % kTickNs);
        clocks.Pass(toNextTick - 1);
        m_form1->CatchUp();
        QVERIFY2(IsTimeEqual(m_form1->CurTime, shown), text(m_form1->CurTime).constData());
        clocks.Pass(1);
        m_form1->CatchUp();
        QCOMPARE(hundredths(m_form1->CurTime), hundredths(shown) + (direction == "up" ? 1 : -1));
    }

    // However long each step of the start takes (a disk whose syncs take half a second), the
    // count resumed is the time since its anchor, each tick counted once, and no later
    // anchor lies ahead of the clocks.
    void aSlowStartCountsEachTickOnce()
    {
        QVERIFY(QDir().mkpath(m_env->configDir()));
        writeFile(m_env->configDir() + QStringLiteral("/Tickaro.ini"),
                  "[Setting]\nRevCount=1\nRevTime=00100000\nAutoReset=1\n");
        TestClocks clocks;
        const ClockReading then = clocks.Read();
        writeState(QStringLiteral("count"), "[Count]\nFormat=1\nDirection=down\nValue=0,10,0,0\nStartTime=0,10,0,0\n"
                                            "WallClock="
                                                + QByteArray::number(qint64(then.wallNs))
                                                + "\nBootClock=" + QByteArray::number(qint64(then.bootNs))
                                                + "\nBootId=" + QByteArray::fromStdString(then.bootId) + '\n');
        clocks.Pass(2 * kSecond + 4'000'000);
        clocks.step = kSecond / 2;
        makeForms();
        CountKeeper keeper(*m_form1, *m_store, clocks);
        keeper.Resume();
        m_form1->CatchUp();
        const qint64 counted = 60'000 - hundredths(m_form1->CurTime);
        QCOMPARE(counted, (clocks.LastBootNs() - then.bootNs) / kTickNs);
        // A minute added writes the anchor anew: at the instant of the last tick applied.
        m_form1->AddMinuteCommand();
        const std::optional<RunningCount> kept =
            ReadCountAnchor(TIniFile(stateFile(QStringLiteral("count")).toStdString()));
        QVERIFY(kept);
        QVERIFY2(kept->at.bootNs <= clocks.LastBootNs(), "the anchor lies ahead of the clocks");
        QCOMPARE(60'000 + 6'000 - hundredths(kept->value), (kept->at.bootNs - then.bootNs) / kTickNs);
    }

    // A count file that is refused changes nothing: everything in it is checked before the
    // window is touched, so the user's own countdown is what shows and what Reset goes to.
    void aRefusedFileChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("keys");
        const QByteArray drill = "Sequence=a 1s, b 1.5s forever\n";
        QTest::newRow("a round the sequence's arithmetic cannot reach")
            << "Format=2\n" + drill + "Round=4611686018427387909\nPhase=1\nLastPhase=0\nWaiting=0\n";
        QTest::newRow("stopped, and waiting as well")
            << "Format=3\nRunning=0\n" + drill + "Round=0\nPhase=1\nLastPhase=0\nWaiting=1\n";
        QTest::newRow("format 3 that does not say it is stopped")
            << "Format=3\nRunning=1\n" + drill + "Round=0\nPhase=1\nLastPhase=0\nWaiting=0\n";
        QTest::newRow("running in a word the program never writes") << QByteArray("Format=3\nRunning=yes\n");
    }
    void aRefusedFileChangesNothing()
    {
        QFETCH(QByteArray, keys);
        QVERIFY(QDir().mkpath(m_env->configDir()));
        writeFile(m_env->configDir() + QStringLiteral("/Tickaro.ini"), "[Setting]\nRevCount=1\nRevTime=00250000\n");
        const ClockReading now = CountKeeper::ReadClocks();
        const QByteArray file = "[Count]\nDirection=down\nValue=0,0,1,50\nStartTime=0,0,1,50\nWallClock="
                                + QByteArray::number(qint64(now.wallNs - kSecond))
                                + "\nBootClock=" + QByteArray::number(qint64(now.bootNs - kSecond))
                                + "\nBootId=" + QByteArray::fromStdString(now.bootId) + '\n' + keys;
        writeState(QStringLiteral("count"), file);
        makeForms();
        CountKeeper keeper(*m_form1, *m_store);
        keeper.Resume();
        QCOMPARE(readFile(stateFile(QStringLiteral("count")) + QStringLiteral(".broken")), file);
        QVERIFY(!m_form1->IsRunning());
        QVERIFY(!m_form1->Runner().Active());
        QCOMPARE(m_form1->windowTitle(), QStringLiteral("Tickaro"));
        QVERIFY(m_form1->Options().IsOn(TimerOptions::Flag::Reverse));
        QCOMPARE(hundredths(m_form1->RevFromTime), 150'000);
        QCOMPARE(hundredths(m_form1->CurTime), 150'000);
        m_form1->ResetCommand();
        QCOMPARE(hundredths(m_form1->CurTime), 150'000);
    }

    // Every state but the start is kept by one rule: running, stopped part-way, over.
    void countFileFollowsTheCount()
    {
        makeForms();
        m_form1->MMTimer->FInterval = 100000; // no real tick: the test hands them over itself
        CountKeeper keeper(*m_form1, *m_store);
        const QString count = stateFile(QStringLiteral("count"));
        m_form1->ControlTimer();
        QVERIFY(QFile::exists(count));
        QVERIFY(readFile(count).contains("Direction=up\nValue=0,0,0,0\n"));
        m_form1->ControlTimer();
        QVERIFY2(!QFile::exists(count), "a count stopped at its start has nothing to keep");
        m_form1->ControlTimer();
        for (int i = 0; i < 120; ++i)
            TForm1::TickHandOver(m_form1.get());
        m_form1->ControlTimer();
        QVERIFY2(readFile(count).contains("Format=3\nDirection=up\nValue=0,0,1,20\n"), readFile(count).constData());
        QVERIFY(readFile(count).contains("\nRunning=0\n"));
        m_form1->ResetTimer();
        QVERIFY(!QFile::exists(count));

        // A logout keeps it; the user's own Exit ends it.
        m_form1->ControlTimer();
        keeper.SetKeepAtClose(true);
        Q_EMIT m_form1->Closed();
        QVERIFY(QFile::exists(count));
        keeper.SetKeepAtClose(false);
        Q_EMIT m_form1->Closed();
        QVERIFY(!QFile::exists(count));
    }

    void anAlarmThatLetsTheCountGoOnIsNotRaisedAgain()
    {
        QVERIFY(QDir().mkpath(m_env->configDir()));
        // The alarm is due at 20 hundredths, a fifth of a second after the start, and StopTimer=0
        // lets the count run past it.
        writeFile(m_env->configDir() + QStringLiteral("/Tickaro.ini"),
                  "[Setting]\nEnableAlarm=1\nAlarmTime=00000020\nStopTimer=0\n");
        makeForms();
        CountKeeper keeper(*m_form1, *m_store);
        QSignalSpy alarms(m_form1.get(), &TForm1::AlarmRaised);
        m_form1->ControlTimer();
        QTRY_COMPARE_WITH_TIMEOUT(alarms.size(), 1, 5000);
        // The anchor moves to the alarm's tick, so a resume from it counts on from there.
        QTRY_VERIFY_WITH_TIMEOUT(readFile(stateFile(QStringLiteral("count"))).contains("Value=0,0,0,2"), 2000);
        // The forms go without a Closed signal and with the count running, so the count file stays
        // for the second run to resume.
        m_form2.reset();
        m_form1.reset();

        makeForms();
        // Attached before Resume(), where a repeated alarm would be raised if the anchor were
        // still at the start of the count.
        QSignalSpy resumedAlarms(m_form1.get(), &TForm1::AlarmRaised);
        CountKeeper resumed(*m_form1, *m_store);
        resumed.Resume();
        QVERIFY(m_form1->IsRunning());
        QCOMPARE(resumedAlarms.size(), 0);
    }

    void stateDirectoryThatCannotBeWritten()
    {
        // A file where the directory should be: nothing can be written under it.
        QVERIFY(QDir().mkpath(m_env->path() + QStringLiteral("/state")));
        // Its parent directory was made above, so this file can be created; the program can then
        // neither make the directory nor write into it.
        writeFile(m_env->stateDir(), "not a directory");
        makeForms();
        CountKeeper keeper(*m_form1, *m_store);
        WindowPlacement placement(*m_form1, *m_store);
        placement.Restore();
        keeper.Resume();
        // Said once, on stderr, whatever fails after it.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^tickaro: Unable to write to .*count\\.ini")));
        // The pattern matches any warning with text. The message ignored above is let through once
        // and must appear, so a second report of any kind fails the test.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
        // The first write that fails, and so the one that is reported; it names count.ini because
        // the count starts before the window is saved.
        m_form1->ControlTimer();
        QVERIFY(m_form1->IsRunning());
        m_form1->move(600, 300);
        placement.Save();
        // A stop and a new start touch the count file again and must stay silent. After three
        // calls in all the count is running.
        m_form1->ControlTimer();
        m_form1->ControlTimer();
        QVERIFY(m_form1->IsRunning());
        QCOMPARE(readFile(m_env->stateDir()), QByteArray("not a directory"));
    }
};

// Written out instead of using QTEST_MAIN, because the platform has to be chosen before
// QApplication is constructed.
int main(int argc, char *argv[])
{
    // Two virtual screens, before the application reads the platform.
    QTemporaryFile screens;
    // Flushed because the platform plugin opens the file by its name and would otherwise miss what
    // is still buffered. The temporary file is removed only when main() returns, after the tests.
    if (!screens.open() || screens.write(kScreens) < 0 || !screens.flush())
        return 1;
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screens.fileName()));
    QApplication app(argc, argv);
    TestState test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_state.moc"
