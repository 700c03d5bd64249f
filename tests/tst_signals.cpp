// SPDX-License-Identifier: MIT
// The real program and the signals of a logout, a shutdown and Ctrl+C: it closes as Exit
// does and saves the settings; a second signal ends it at once.
#include "TestEnv.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

#include <csignal>

namespace {

// Whether the process has a handler for the signal (its SigCgt mask in /proc).
bool catches(qint64 pid, int number)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    const QList<QByteArray> lines = status.readAll().split('\n');
    for (const QByteArray &line : lines)
        if (line.startsWith("SigCgt:"))
            return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (number - 1)) & 1u;
    return false;
}

} // namespace

class TestSignals : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<QProcess> m_program;

    void start()
    {
        m_program = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_env->configDir());
        environment.insert(QStringLiteral("XDG_STATE_HOME"), m_env->path() + QStringLiteral("/state"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
        m_program->setProcessEnvironment(environment);
        m_program->setProcessChannelMode(QProcess::ForwardedChannels);
        m_program->start(QStringLiteral(TICKARO_BINARY), QStringList());
        QVERIFY(m_program->waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(catches(m_program->processId(), SIGTERM), 20000);
    }

private Q_SLOTS:
    void init() { m_env = std::make_unique<TestEnv>(); }
    void cleanup()
    {
        if (m_program && m_program->state() != QProcess::NotRunning) {
            m_program->kill();
            m_program->waitForFinished();
        }
        m_program.reset();
        m_env.reset();
    }

    void closesAndSaves_data()
    {
        QTest::addColumn<int>("number");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
        QTest::newRow("SIGHUP") << int(SIGHUP);
    }
    void closesAndSaves()
    {
        QFETCH(int, number);
        start();
        const QString ini = m_env->configDir() + QStringLiteral("/Tickaro.ini");
        QVERIFY(!QFile::exists(ini));
        ::kill(pid_t(m_program->processId()), number);
        QVERIFY(m_program->waitForFinished(20000));
        QCOMPARE(m_program->exitStatus(), QProcess::NormalExit);
        QCOMPARE(m_program->exitCode(), 0);
        QVERIFY(QFile::exists(ini)); // "Save settings when exit program" is on by default
    }

    void aSecondSignalEndsAtOnce()
    {
        // A directory in place of the settings file makes the save fail, and the program
        // waits for the user's answer; the second signal must not wait with it.
        QVERIFY(QDir().mkpath(m_env->configDir() + QStringLiteral("/Tickaro.ini")));
        start();
        ::kill(pid_t(m_program->processId()), SIGTERM);
        QVERIFY(!m_program->waitForFinished(1500));
        ::kill(pid_t(m_program->processId()), SIGTERM);
        QVERIFY(m_program->waitForFinished(20000));
        QCOMPARE(m_program->exitCode(), 128 + SIGTERM);
    }
};

QTEST_GUILESS_MAIN(TestSignals)
#include "tst_signals.moc"
