// SPDX-License-Identifier: MIT
// The real program and the signals of a logout, a shutdown and Ctrl+C: it closes as Exit
// does and saves the settings, or says on stderr why it could not; a second signal ends it
// at once.
#include "TestEnv.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <csignal>

#include <unistd.h>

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

    // The program, through the wrapper's command when there is one.
    void start(const QStringList &wrapper = {}, QProcess::ProcessChannelMode channels = QProcess::ForwardedChannels)
    {
        m_program = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_env->configDir());
        environment.insert(QStringLiteral("XDG_STATE_HOME"), m_env->path() + QStringLiteral("/state"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
        m_program->setProcessEnvironment(environment);
        m_program->setProcessChannelMode(channels);
        if (wrapper.isEmpty())
            m_program->start(QStringLiteral(TICKARO_BINARY), QStringList());
        else
            m_program->start(wrapper.first(), wrapper.mid(1) << QStringLiteral(TICKARO_BINARY));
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

    // Settings that cannot be saved: one signal ends the program as Exit does, with the
    // failure on stderr, never behind a box that waits for an answer.
    void aFailedSaveEndsAllTheSame_data()
    {
        QTest::addColumn<bool>("readOnly"); // else a directory in the settings file's place
        QTest::addColumn<QString>("reason");
        QTest::newRow("read-only directory") << true << QStringLiteral("Permission denied");
        QTest::newRow("directory in place of the file")
            << false << QStringLiteral("It is a directory, so it is left as it is");
    }
    void aFailedSaveEndsAllTheSame()
    {
        QFETCH(bool, readOnly);
        QFETCH(QString, reason);
        const QString dir = m_env->configDir();
        const QString ini = dir + QStringLiteral("/Tickaro.ini");
        QStringList wrapper;
        if (readOnly) {
            QVERIFY(QDir().mkpath(dir));
            QVERIFY(QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
            // Root writes anywhere unless its overrides of permissions are taken away.
            if (::geteuid() == 0) {
                if (QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty())
                    QSKIP("setpriv is not installed: nothing stops root from writing");
                wrapper = {QStringLiteral("setpriv"), QStringLiteral("--bounding-set=-dac_override,-dac_read_search"),
                           QStringLiteral("--")};
            }
        } else {
            QVERIFY(QDir().mkpath(ini));
        }
        const auto writable = qScopeGuard([dir] {
            QFile::setPermissions(dir, QFileDevice::WriteOwner | QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        });
        start(wrapper, QProcess::SeparateChannels);
        ::kill(pid_t(m_program->processId()), SIGTERM);
        QVERIFY(m_program->waitForFinished(20000));
        QCOMPARE(m_program->exitStatus(), QProcess::NormalExit);
        QCOMPARE(m_program->exitCode(), 0);
        const QString errors = QString::fromLocal8Bit(m_program->readAllStandardError());
        QVERIFY2(
            errors.contains(
                QStringLiteral("tickaro: Unable to write to %1. %2; the settings were not saved\n").arg(ini, reason)),
            qPrintable(errors));
        QVERIFY(!QFile::exists(ini) || QFileInfo(ini).isDir());
    }

    // Two signals, both waiting when the program runs on: the second ends it at once.
    void aSecondSignalEndsAtOnce()
    {
        start();
        const pid_t pid = pid_t(m_program->processId());
        ::kill(pid, SIGSTOP);
        // Two of one kind would be one: a stopped process keeps one of each pending.
        ::kill(pid, SIGHUP);
        ::kill(pid, SIGTERM);
        ::kill(pid, SIGCONT);
        QVERIFY(m_program->waitForFinished(20000));
        QCOMPARE(m_program->exitStatus(), QProcess::NormalExit);
        QVERIFY2(m_program->exitCode() == 128 + SIGTERM || m_program->exitCode() == 128 + SIGHUP,
                 qPrintable(QString::number(m_program->exitCode())));
    }
};

QTEST_GUILESS_MAIN(TestSignals)
#include "tst_signals.moc"
