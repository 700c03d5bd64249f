// SPDX-License-Identifier: MIT
// "Run at the end:" on the real forms, with a private session bus (dbus-run-session) and a
// notification server of the test's own: a script that records what it was given, labels
// that a shell would run arriving untouched, the output passed to standard error, failures
// notified with their status, the bound on commands still running, a command outliving
// its runner, the Test button, and the option in the settings file.
#include "CountKeeper.h"
#include "EndCommand.h"
#include "IniFile.h"
#include "Sequence.h"
#include "SequenceRunner.h"
#include "TestClocks.h"
#include "TestEnv.h"
#include "TestSupport.h"
#include "TimerAssembly.h"
#include "Unit1.h"
#include "Unit2.h"
#include "ui_Unit2.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

#include <fcntl.h>
#include <unistd.h>

// A notification server on a connection of its own, as a desktop's is.
class NotificationServer : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    QStringList notified; // "summary|body"
    QList<QStringList> actions; // of each notification
    QStringList categories;

    NotificationServer()
        : m_bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("tst_endcommand server")))
    {
    }
    ~NotificationServer() override
    {
        m_bus.unregisterService(QStringLiteral("org.freedesktop.Notifications"));
        m_bus.unregisterObject(QStringLiteral("/org/freedesktop/Notifications"));
        QDBusConnection::disconnectFromBus(m_bus.name());
    }
    bool start()
    {
        return m_bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), this,
                                    QDBusConnection::ExportAllSlots)
               && m_bus.registerService(QStringLiteral("org.freedesktop.Notifications"));
    }

public Q_SLOTS:
    uint Notify(const QString &, uint replacesId, const QString &, const QString &summary, const QString &body,
                const QStringList &actionList, const QVariantMap &hints, int)
    {
        notified << summary + u'|' + body;
        actions << actionList;
        categories << hints.value(QStringLiteral("category")).toString();
        return replacesId != 0 ? replacesId : ++m_lastId;
    }
    void CloseNotification(uint) {}

private:
    QDBusConnection m_bus;
    uint m_lastId = 0;
};

const char *const kEndVariables[] = {"TICKARO_EVENT", "TICKARO_NAME", "TICKARO_PHASE", "TICKARO_TIME"};

class TestEndCommand : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<TimerAssembly> m_timer;
    TForm1 *m_form1 = nullptr;
    TForm2 *m_form2 = nullptr;
    std::unique_ptr<NotificationServer> m_server;
    EndCommand *m_end = nullptr;
    QString m_recorder; // a script that appends what it was given to record.txt
    QString m_startDir;

    QString path(const QString &name) const { return QDir(m_env->path()).filePath(name); }

    // The window with these [Extras] lines (and a countdown from 25 minutes), as the program puts it together.
    void makeWindow(const QByteArray &extras, const QString &name = QString(), const Clocks *clocks = nullptr)
    {
        QVERIFY(QDir().mkpath(m_env->configDir()));
        const QString file =
            name.isEmpty() ? QStringLiteral("/Tickaro.ini") : QStringLiteral("/Tickaro-%1.ini").arg(name);
        // The end's own notice ("Time is up") off: what the server is sent is the command's.
        writeFile(m_env->configDir() + file, "[Setting]\nRevCount=1\nRevTime=00250000\n[Extras]\nNotify=0\n"
                                                 + QByteArray(extras).replace("$REC", m_recorder.toUtf8()));
        m_timer = std::make_unique<TimerAssembly>(
            TimerAssembly::Options{name, TimerAssembly::SettingsLoad::WithDialog, nullptr, clocks});
        m_form1 = &m_timer->Form();
        m_form2 = m_timer->Dialog();
        m_end = &m_timer->End();
    }
    // The countdown brought to its zero by its own tick: the end, with no alarm set.
    void reachZero()
    {
        QSignalSpy ended(&m_form1->Count(), &CountModel::ZeroReached);
        m_form1->MMTimer->FInterval = 100000; // no real tick: the test hands it over itself
        m_form1->ShowValue(FromHundredths(1), false);
        m_form1->ControlTimer();
        TForm1::TickHandOver(m_form1);
        m_form1->CatchUp();
        QCOMPARE(ended.count(), 1);
        QVERIFY(!m_form1->IsRunning());
    }
    QStringList records() const
    {
        return QString::fromUtf8(readFile(path(QStringLiteral("record.txt")))).split(u'\n', Qt::SkipEmptyParts);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(QDBusConnection::sessionBus().isConnected(), "run under dbus-run-session");
        m_startDir = QDir::currentPath();
    }
    void init()
    {
        m_env = std::make_unique<TestEnv>();
        m_server = std::make_unique<NotificationServer>();
        QVERIFY(m_server->start());
        // A command runs where the program runs: here, so that what one creates is seen.
        QVERIFY(QDir::setCurrent(m_env->path()));
        m_recorder = path(QStringLiteral("record.sh"));
        writeFile(m_recorder, "#!/bin/sh\n"
                              "printf '%s|%s|%s|%s|%s|%s\\n' \"$#\" \"$*\" \"$TICKARO_EVENT\" \"$TICKARO_NAME\" "
                              "\"$TICKARO_PHASE\" \"$TICKARO_TIME\" >> '"
                                  + path(QStringLiteral("record.txt")).toUtf8() + "'\n");
        QVERIFY(QFile::setPermissions(m_recorder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    void cleanup()
    {
        for (const char *name : kEndVariables)
            qunsetenv(name);
        qunsetenv("TICKARO_PHASEX");
        m_timer.reset();
        m_server.reset();
        QVERIFY(QDir::setCurrent(m_startDir));
        m_env.reset();
    }

    // What a command is given: its own words, and the four variables, whatever a label holds.
    void givesTheEndInVariables_data()
    {
        QTest::addColumn<QString>("timer");
        QTest::addColumn<bool>("phase"); // a phase's end through Run; else a countdown's zero
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("record"); // argc|args|event|name|phase|time
        QTest::newRow("a countdown's zero, the default timer")
            << QString() << false << QString() << QStringLiteral("0||end|||00:25:00");
        QTest::newRow("a countdown's zero, a named timer")
            << QStringLiteral("talk") << false << QString() << QStringLiteral("0||end|talk||00:25:00");
        QTest::newRow("a phase's end") << QString() << true << QStringLiteral("Long rest")
                                       << QStringLiteral("0||phase||Long rest|5:00");
        QTest::newRow("a label with a command substitution")
            << QString() << true << QStringLiteral("$(touch x) `touch x`")
            << QStringLiteral("0||phase||$(touch x) `touch x`|5:00");
        QTest::newRow("a label with a command after it")
            << QStringLiteral("t") << true << QStringLiteral("Rest; rm -f keep & touch x 'quoted' \"twice\" \\")
            << QStringLiteral("0||phase|t|Rest; rm -f keep & touch x 'quoted' \"twice\" \\|5:00");
    }
    void givesTheEndInVariables()
    {
        QFETCH(QString, timer);
        QFETCH(bool, phase);
        QFETCH(QString, label);
        QFETCH(QString, record);
        writeFile(path(QStringLiteral("keep")), "kept");
        // The program's own environment may hold the names: the end's values replace them, so
        // the shell is given each once (which of two a program reads is its own choice), and
        // a name that only begins like one is not touched.
        for (const char *name : kEndVariables)
            qputenv(name, "stale");
        qputenv("TICKARO_PHASEX", "kept");
        makeWindow("EndCommand=$REC; tr '\\0' '\\n' < /proc/$$/environ | grep -E '^TICKARO_(EVENT|NAME|PHASE|"
                   "PHASEX|TIME)=' | sort > environ.txt\n",
                   timer);
        QSignalSpy finished(m_end, &EndCommand::Finished);
        if (phase) {
            m_end->Run(EndCommand::Event::Phase, label, QStringLiteral("5:00"));
        } else {
            // An alarm is not the end: it runs nothing, whichever moment it sounds for.
            m_form1->SoundAlarm(false);
            m_form1->SoundAlarm(true);
            QCoreApplication::processEvents();
            QCOMPARE(m_end->Running(), 0);
            reachZero();
        }
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).toString(), QString());
        QCOMPARE(records(), QStringList{record});
        QStringList names;
        for (const QString &line : QString::fromUtf8(readFile(path(QStringLiteral("environ.txt")))).split(u'\n'))
            if (!line.isEmpty())
                names << line.section(u'=', 0, 0);
        QCOMPARE(names, (QStringList{QStringLiteral("TICKARO_EVENT"), QStringLiteral("TICKARO_NAME"),
                                     QStringLiteral("TICKARO_PHASE"), QStringLiteral("TICKARO_PHASEX"),
                                     QStringLiteral("TICKARO_TIME")}));
        QVERIFY(!QFile::exists(path(QStringLiteral("x"))));
        QVERIFY(QFile::exists(path(QStringLiteral("keep"))));
        QCOMPARE(m_server->notified, QStringList());
    }

    // A sequence runs the command at each phase's end and at its last end, the phase named.
    void sequenceEndsRunIt()
    {
        makeWindow("EndCommand=$REC\n");
        m_form1->MMTimer->FInterval = 100000; // no real tick: the test hands them over itself
        const SequenceResult read = ParseSequence("a 1s, b 2s");
        QVERIFY(read.value);
        m_form1->Runner().Start(*read.value);
        QSignalSpy finished(m_end, &EndCommand::Finished);
        for (int i = 0; i < 300; ++i)
            TForm1::TickHandOver(m_form1);
        m_form1->CatchUp();
        QTRY_COMPARE(finished.count(), 2);
        // Both run at once (one burst): in whichever order they write.
        QStringList got = records();
        got.sort();
        QCOMPARE(got, (QStringList{QStringLiteral("0||end||b|00:00:02"), QStringLiteral("0||phase||a|00:00:01")}));
    }

    // Every phase end of one burst runs the command with its own phase; past the bound of
    // commands at once, the ends not run are said once for the burst.
    void eachPhaseEndOfABurstRunsIt_data()
    {
        QTest::addColumn<QByteArray>("sequence");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<QStringList>("phases"); // recorded, sorted
        QTest::addColumn<QStringList>("notified");
        QTest::newRow("three ends in one burst")
            << QByteArray("a 1s, b 1s, c 1s, d 1s") << 350 << QStringLiteral("a b c").split(u' ') << QStringList();
        QTest::newRow("seven ends: four run, three said")
            << QByteArray("p 1s, q 1s, r 1s, s 1s, t 1s, u 1s, v 1s") << 800 << QStringLiteral("p q r s").split(u' ')
            << QStringList{QStringLiteral("The command at the end did not run for 3 ends|4 commands of earlier ends "
                                          "are still running.")};
    }
    void eachPhaseEndOfABurstRunsIt()
    {
        QFETCH(QByteArray, sequence);
        QFETCH(int, ticks);
        QFETCH(QStringList, phases);
        QFETCH(QStringList, notified);
        // Each command waits for the word, so that none ends while the burst's ends come in.
        makeWindow("EndCommand=while [ ! -e release ] && [ -e record.sh ]; do sleep 0.05; done; $REC\n");
        m_form1->MMTimer->FInterval = 100000; // no real tick: the test hands them over itself
        const SequenceResult read = ParseSequence(sequence.toStdString());
        QVERIFY(read.value);
        m_form1->Runner().Start(*read.value);
        QSignalSpy finished(m_end, &EndCommand::Finished);
        for (int i = 0; i < ticks; ++i)
            TForm1::TickHandOver(m_form1);
        m_form1->CatchUp();
        QTRY_COMPARE(m_end->Running(), phases.size());
        QTRY_COMPARE(m_server->notified, notified); // said after the burst's commands were started
        writeFile(path(QStringLiteral("release")), "");
        QTRY_COMPARE(finished.count(), phases.size() + notified.size());
        QStringList got;
        for (const QString &record : records())
            got << record.section(u'|', 4, 4);
        got.sort();
        QCOMPARE(got, phases);
        QTRY_COMPARE(m_server->notified, notified);
    }

    // A sequence resumed after an hour has thousands of phase ends: four run their command,
    // the rest are said once, however many were told one by one.
    void endsOfALongResumeAreSaidOnce()
    {
        // Clocks that stand still: the resume's ends are all there are, none comes live after.
        TestClocks clocks;
        const ClockReading now = clocks.Read();
        const qint64 ago = 3600 * TestClocks::kSecond;
        QVERIFY(QDir().mkpath(m_env->stateDir()));
        writeFile(m_env->stateDir() + QStringLiteral("/count.ini"),
                  "[Count]\nFormat=2\nDirection=down\nValue=0,0,1,0\nStartTime=0,0,1,0\nWallClock="
                      + QByteArray::number(qint64(now.wallNs - ago))
                      + "\nBootClock=" + QByteArray::number(qint64(now.bootNs - ago))
                      + "\nBootId=" + QByteArray::fromStdString(now.bootId)
                      + "\nSequence=a 1s, b 1s forever\nRound=0\nPhase=0\nLastPhase=0\nWaiting=0\n");
        // Each command waits for the word, so that none ends while the resume's ends come
        // in: exactly the first kMaxRunning run.
        makeWindow("EndCommand=while [ ! -e release ] && [ -e record.sh ]; do sleep 0.05; done; $REC\n", QString(),
                   &clocks);
        QSignalSpy finished(m_end, &EndCommand::Finished);
        m_timer->Keeper().Resume();
        QVERIFY(m_form1->IsRunning());
        // An hour of 1-s phases: 3600 ends; the first kMaxRunning run, the rest said at once.
        QTRY_COMPARE(m_server->notified.size(), 1);
        QCOMPARE(m_server->notified.at(0),
                 QStringLiteral("The command at the end did not run for %1 ends|%2 commands of earlier ends are "
                                "still running.")
                     .arg(3600 - EndCommand::kMaxRunning)
                     .arg(EndCommand::kMaxRunning));
        QCOMPARE(m_end->Running(), EndCommand::kMaxRunning);
        writeFile(path(QStringLiteral("release")), "");
        QTRY_COMPARE(finished.count(), EndCommand::kMaxRunning + 1);
        QCOMPARE(m_end->Running(), 0);
        QCOMPARE(records().size(), EndCommand::kMaxRunning);
        QCOMPARE(m_server->notified.size(), 1);
        QCOMPARE(m_form1->PhaseCaption(), QStringLiteral("a 1801"));
    }

    // Both outputs reach the program's standard error, however long.
    void outputGoesToStandardError()
    {
        makeWindow("EndCommand=echo to-out; echo to-err >&2; head -c 300000 /dev/zero | tr '\\0' x\n");
        QSignalSpy finished(m_end, &EndCommand::Finished);
        const QString captured = path(QStringLiteral("stderr.txt"));
        const int file = ::open(QFile::encodeName(captured).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        QVERIFY(file >= 0);
        const int saved = ::dup(STDERR_FILENO);
        ::dup2(file, STDERR_FILENO);
        ::close(file);
        m_end->Run(EndCommand::Event::End, QString(), QStringLiteral("25:00"));
        const bool ended = QTest::qWaitFor([&finished] { return finished.count() == 1; });
        ::dup2(saved, STDERR_FILENO);
        ::close(saved);
        QVERIFY(ended);
        QCOMPARE(finished.at(0).at(0).toString(), QString());
        const QByteArray output = readFile(captured);
        QVERIFY2(output.startsWith("to-out\nto-err\n"), output.left(100).constData());
        QCOMPARE(output.count('x'), 300000);
    }

    // A command that fails is said in a notification with how it ended.
    void failureIsNotified_data()
    {
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<QString>("notified");
        QTest::newRow("a non-zero exit") << QByteArray("exit 3")
                                         << QStringLiteral("The command at the end failed|It exited with status 3.");
        QTest::newRow("a command not found")
            << QByteArray("/nonexistent/tickaro-command")
            << QStringLiteral("The command at the end failed|It exited with status 127.");
        QTest::newRow("a crash") << QByteArray("kill -SEGV $$")
                                 << QStringLiteral("The command at the end failed|It was ended by signal 11 "
                                                   "(Segmentation fault).");
    }
    void failureIsNotified()
    {
        QFETCH(QByteArray, command);
        QFETCH(QString, notified);
        makeWindow("EndCommand=" + command + "\n");
        QSignalSpy finished(m_end, &EndCommand::Finished);
        reachZero();
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).toString(), QString(notified).replace(u'|', QStringLiteral(": ")));
        QTRY_COMPARE(m_server->notified, QStringList{notified});
        // Not the alarm: no Stop to press, and not filed with the alarms.
        QCOMPARE(m_server->actions, QList<QStringList>{QStringList()});
        QCOMPARE(m_server->categories, QStringList{QStringLiteral("x-tickaro.error")});
    }

    // Ends that come while earlier commands still run: at most kMaxRunning at once, the
    // rest not run and said; the ones running go on to their end.
    void commandsStillRunningAreBounded()
    {
        // Each waits for the word, or for the test's directory to go should the test fail.
        makeWindow("EndCommand=while [ ! -e release ] && [ -e record.sh ]; do sleep 0.05; done; $REC\n");
        QSignalSpy finished(m_end, &EndCommand::Finished);
        for (int i = 0; i < EndCommand::kMaxRunning; ++i)
            m_end->Run(EndCommand::Event::Phase, QStringLiteral("Work"), QStringLiteral("1:00"));
        QTRY_COMPARE(m_end->Running(), EndCommand::kMaxRunning);
        m_end->Run(EndCommand::Event::Phase, QStringLiteral("Work"), QStringLiteral("1:00"));
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).toString(), QStringLiteral("The command at the end did not run: 4 commands of "
                                                                 "earlier ends are still running."));
        QTRY_COMPARE(m_server->notified.size(), 1);
        writeFile(path(QStringLiteral("release")), "");
        QTRY_COMPARE(finished.count(), 1 + EndCommand::kMaxRunning);
        QCOMPARE(m_end->Running(), 0);
        QCOMPARE(records().size(), EndCommand::kMaxRunning);
    }

    // The program's end leaves a command running to finish its work, in a process group of its own.
    void commandOutlivesTheProgramsEnd()
    {
        // Its shell's pid and process group, for the group of its own that keeps a Ctrl+C in
        // the program's terminal from ending it too.
        makeWindow("EndCommand=echo $$ $(cut -d' ' -f5 /proc/$$/stat) > group; sleep 0.3; touch survived\n");
        m_end->Run(EndCommand::Event::End, QString(), QStringLiteral("25:00"));
        QTRY_COMPARE(m_end->Running(), 1);
        m_timer.reset();
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(path(QStringLiteral("survived"))), 20000);
        const QList<QByteArray> group = readFile(path(QStringLiteral("group"))).trimmed().split(' ');
        QCOMPARE(group.size(), 2);
        QCOMPARE(group.at(1), group.at(0));
        QVERIFY(group.at(1).toLongLong() != ::getpgrp());
    }

    // Test runs what the field holds now, before OK; it is greyed while the field is blank.
    void testButton()
    {
        makeWindow(QByteArray());
        QSignalSpy finished(m_end, &EndCommand::Finished);
        QLineEdit *field = m_form2->ui->EditEndCommand;
        QPushButton *test = m_form2->ui->BitBtnTestEndCommand;
        QCOMPARE(field->text(), QString());
        QVERIFY(!test->isEnabled());
        field->setText(QStringLiteral("   "));
        QVERIFY(!test->isEnabled());
        field->setText(m_recorder + QStringLiteral(" 'one arg' two"));
        QVERIFY(test->isEnabled());
        QTest::mouseClick(test, Qt::LeftButton);
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(records(), QStringList{QStringLiteral("2|one arg two|end|||00:25:00")});
    }

    // A command kept as the file holds it; emptied, nothing runs. (A first-run file, without
    // the key, is tst_settings' sample file.)
    void storedInTheSettingsFile()
    {
        makeWindow("EndCommand=notify-send \"Tickaro\" \"$TICKARO_PHASE done\" || true\n");
        QCOMPARE(m_form2->ui->EditEndCommand->text(),
                 QStringLiteral("notify-send \"Tickaro\" \"$TICKARO_PHASE done\" || true"));
        m_form1->SaveSettings(path(QStringLiteral("out.ini")));
        const TIniFile out(path(QStringLiteral("out.ini")).toStdString());
        QCOMPARE(out.ReadString("Extras", "EndCommand", "<missing>"),
                 std::string("notify-send \"Tickaro\" \"$TICKARO_PHASE done\" || true"));

        // Quoted at both ends, as a path with a blank is: the file's own quotes do not take them.
        const QString quoted = QStringLiteral("\"/opt/my tools/at end.sh\" \"$TICKARO_PHASE\"");
        m_form2->ui->EditEndCommand->setText(quoted);
        m_form1->SaveSettings(m_form1->IniFileName);
        m_form2->ui->EditEndCommand->setText(QString());
        m_form1->LoadSettings(m_form1->IniFileName);
        QCOMPARE(m_form2->ui->EditEndCommand->text(), quoted);

        m_form2->ui->EditEndCommand->setText(QString());
        m_form1->SaveSettings(path(QStringLiteral("out.ini")));
        QCOMPARE(
            TIniFile(path(QStringLiteral("out.ini")).toStdString()).ReadString("Extras", "EndCommand", "<missing>"),
            std::string());
        // Nothing to run.
        QSignalSpy finished(m_end, &EndCommand::Finished);
        reachZero();
        QCoreApplication::processEvents();
        QCOMPARE(m_end->Running(), 0);
        QCOMPARE(finished.count(), 0);
    }
};

QTEST_MAIN(TestEndCommand)
#include "tst_endcommand.moc"
