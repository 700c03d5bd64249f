// SPDX-License-Identifier: MIT
// The launcher's progress as a dock hears it on a private session bus: the Update signals
// of a countdown (its part done, hidden at its start), the urgency while the alarm rings,
// none for ticks that change nothing shown, and none with the option off.
#include "LauncherProgress.h"
#include "TestEnv.h"
#include "TestSupport.h"
#include "TimerAssembly.h"
#include "Unit1.h"

#include <QDBusConnection>
#include <QDir>
#include <QTest>

#include <memory>

namespace {

class Dock : public QObject {
    Q_OBJECT
public:
    struct Update {
        QString app;
        QVariantMap properties;
    };
    QList<Update> updates;

public Q_SLOTS:
    void update(const QString &app, const QVariantMap &properties) { updates << Update{app, properties}; }
};

} // namespace

class TstLauncher : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void countdownProgressAndUrgency();
    void offWithTheTrayIcon();

private:
    void start(const QByteArray &settings);
    void tick(int count)
    {
        for (int i = 0; i < count; ++i)
            TForm1::TickHandOver(m_form);
        m_form->CatchUp();
    }
    QVariantMap last() const { return m_dock->updates.isEmpty() ? QVariantMap{} : m_dock->updates.last().properties; }

    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<Dock> m_dock;
    std::unique_ptr<TimerAssembly> m_timer;
    TForm1 *m_form = nullptr;
};

void TstLauncher::init()
{
    QVERIFY(!QDBusConnection::sessionBus().baseService().isEmpty());
    m_dock = std::make_unique<Dock>();
    QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("dock"));
    QVERIFY(bus.connect(QString(), LauncherProgress::kObjectPath, QStringLiteral("com.canonical.Unity.LauncherEntry"),
                        QStringLiteral("Update"), m_dock.get(), SLOT(update(QString, QVariantMap))));
}

void TstLauncher::cleanup()
{
    m_timer.reset();
    QDBusConnection::disconnectFromBus(QStringLiteral("dock"));
    m_dock.reset();
    m_env.reset();
}

void TstLauncher::start(const QByteArray &settings)
{
    m_env = std::make_unique<TestEnv>();
    QVERIFY(QDir().mkpath(m_env->configDir()));
    const QString wave = QDir(m_env->path()).filePath(QStringLiteral("alarm.wav"));
    writeFile(wave, pcmWave(200, true));
    writeFile(m_env->configDir() + QStringLiteral("/Tickaro.ini"),
              QByteArray(settings).replace("$WAVE", wave.toUtf8()));
    m_timer =
        std::make_unique<TimerAssembly>(TimerAssembly::Options{{}, TimerAssembly::SettingsLoad::WithDialog, nullptr});
    m_form = &m_timer->Form();
    m_form->MMTimer->FInterval = 100000; // ticks handed over by the test
    m_timer->Start();
}

void TstLauncher::countdownProgressAndUrgency()
{
    // 20 s, ringing until stopped at zero.
    start("[Setting]\nRevCount=1\nRevTime=00002000\nEnableAlarm=1\nAlarmRev=1\nWaveFile=$WAVE\nAutoReset=0\n"
          "[Extras]\nRepeatSound=1\n");
    QTest::qWait(1000);
    QVERIFY(m_dock->updates.isEmpty()); // at its start: nothing to show, nothing said

    m_form->StartStopCommand();
    QTRY_COMPARE(m_dock->updates.size(), 1);
    QCOMPARE(m_dock->updates.constFirst().app, LauncherProgress::kAppUri);
    QCOMPARE(last().value(QStringLiteral("progress-visible")).toBool(), true);
    QCOMPARE(last().value(QStringLiteral("progress")).toDouble(), 0.0);

    // In the tray ring's steps: 20 s go in two, so a quarter shows nothing new.
    tick(500);
    QTest::qWait(1100);
    QCOMPARE(m_dock->updates.size(), 1);
    tick(501); // past half: the first step gone
    QTRY_COMPARE(last().value(QStringLiteral("progress")).toDouble(), 0.5);
    QVERIFY(!last().contains(QStringLiteral("urgent"))); // only what changed
    const int before = int(m_dock->updates.size());
    QTest::qWait(1100);
    QCOMPARE(m_dock->updates.size(), before); // no tick, no update

    tick(999); // zero: the alarm rings
    QTRY_VERIFY(m_form->IsRinging());
    QTRY_COMPARE(last().value(QStringLiteral("urgent")).toBool(), true);
    QCOMPARE(m_timer->Launcher().Properties().value(QStringLiteral("progress")).toDouble(), 1.0);

    m_form->StopCommand(); // silences it
    QTRY_COMPARE(last().value(QStringLiteral("urgent")).toBool(), false);
    m_form->ResetCommand();
    QTRY_COMPARE(last().value(QStringLiteral("progress-visible")).toBool(), false);
}

void TstLauncher::offWithTheTrayIcon()
{
    start("[Setting]\nRevCount=1\nRevTime=00002000\n[Extras]\nTrayIcon=0\n");
    QTest::qWait(200);
    m_form->StartStopCommand();
    tick(500);
    QTest::qWait(1100);
    QVERIFY(m_dock->updates.isEmpty());
    QCOMPARE(m_timer->Launcher().Properties().value(QStringLiteral("progress-visible")).toBool(), false);
}

QTEST_MAIN(TstLauncher)
#include "tst_launcher.moc"
