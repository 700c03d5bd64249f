// SPDX-License-Identifier: MIT
// The media controls through a real client, playerctl, on a private session bus: the
// player listed only with the option on, its status and metadata, play-pause, next and
// stop acting on the count, and PropertiesChanged only when something shown changed.
#include "MediaControls.h"
#include "SequenceRunner.h"
#include "TestEnv.h"
#include "TimerAssembly.h"
#include "Unit1.h"

#include <QDBusConnection>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <memory>

namespace {

// Counts the player's PropertiesChanged, as a desktop's controls receive them.
class Listener : public QObject {
    Q_OBJECT
public:
    QList<QVariantMap> changes;

public Q_SLOTS:
    void changed(const QString &interface, const QVariantMap &properties, const QStringList &)
    {
        if (interface == QLatin1String("org.mpris.MediaPlayer2.Player"))
            changes << properties;
    }
};

} // namespace

class TstMpris : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void offByDefault();
    void playerThroughPlayerctl();
    void nextSkipsAPhase();
    void cleanup();

private:
    void start(const QString &name, const QByteArray &settings);
    // Runs playerctl with the event loop going, so that the window answers it.
    QString playerctl(const QStringList &arguments, int *exitCode = nullptr);
    void tick(int count)
    {
        for (int i = 0; i < count; ++i)
            TForm1::TickHandOver(m_form);
        m_form->CatchUp();
    }

    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<TimerAssembly> m_timer;
    TForm1 *m_form = nullptr;
};

void TstMpris::initTestCase()
{
    if (QStandardPaths::findExecutable(QStringLiteral("playerctl")).isEmpty())
        QFAIL("playerctl is not installed (scripts/test-packages.sh)");
    QVERIFY(!QDBusConnection::sessionBus().baseService().isEmpty());
}

void TstMpris::cleanup()
{
    m_timer.reset();
    m_env.reset();
}

void TstMpris::start(const QString &name, const QByteArray &settings)
{
    m_env = std::make_unique<TestEnv>();
    QVERIFY(QDir().mkpath(m_env->configDir()));
    QFile file(m_env->configDir()
               + (name.isEmpty() ? QStringLiteral("/Tickaro.ini") : QStringLiteral("/Tickaro-%1.ini").arg(name)));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(settings);
    file.close();
    m_timer =
        std::make_unique<TimerAssembly>(TimerAssembly::Options{name, TimerAssembly::SettingsLoad::WithDialog, nullptr});
    m_form = &m_timer->Form();
    m_form->MMTimer->FInterval = 100000; // ticks handed over by the test
    m_timer->Start();
}

QString TstMpris::playerctl(const QStringList &arguments, int *exitCode)
{
    QProcess process;
    process.start(QStringLiteral("playerctl"), arguments);
    if (!QTest::qWaitFor([&process] { return process.state() == QProcess::NotRunning; }, 10000))
        process.kill();
    if (exitCode)
        *exitCode = process.exitCode();
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

void TstMpris::offByDefault()
{
    start({}, "[Setting]\nRevCount=1\nRevTime=00002500\n");
    QTest::qWait(200); // the window painted, its options applied
    QVERIFY(!m_timer->Media().Offered());
    QVERIFY(!playerctl({QStringLiteral("-l")}).contains(QStringLiteral("tickaro")));
}

void TstMpris::playerThroughPlayerctl()
{
    start(QStringLiteral("tea"), "[Setting]\nRevCount=1\nRevTime=00002500\nAutoSave=0\n[Extras]\nMediaControls=1\n");
    QTRY_VERIFY(m_timer->Media().Offered());
    const QStringList player{QStringLiteral("-p"), QStringLiteral("tickaro.tea")};
    QTRY_VERIFY(playerctl({QStringLiteral("-l")}).split(u'\n').contains(QStringLiteral("tickaro.tea")));

    Listener listener;
    QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("listener"));
    QVERIFY(bus.connect(QString(), MediaControls::kObjectPath, QStringLiteral("org.freedesktop.DBus.Properties"),
                        QStringLiteral("PropertiesChanged"), &listener,
                        SLOT(changed(QString, QVariantMap, QStringList))));

    QCOMPARE(playerctl(player + QStringList{QStringLiteral("status")}), QStringLiteral("Stopped"));
    QCOMPARE(playerctl(player
                       + QStringList{QStringLiteral("metadata"), QStringLiteral("--format"),
                                     QStringLiteral("{{title}}|{{artist}}|{{mpris:length}}")}),
             QStringLiteral("Countdown|tea|25000000"));
    QCOMPARE(playerctl(player
                       + QStringList{QStringLiteral("metadata"), QStringLiteral("--format"),
                                     QStringLiteral("{{playerName}}")}),
             QStringLiteral("tickaro"));

    // Play-pause starts the count.
    playerctl(player + QStringList{QStringLiteral("play-pause")});
    QTRY_VERIFY(m_form->IsRunning());
    QTRY_COMPARE(listener.changes.size(), 1);
    QCOMPARE(listener.changes.constFirst().value(QStringLiteral("PlaybackStatus")).toString(),
             QStringLiteral("Playing"));
    QCOMPARE(playerctl(player + QStringList{QStringLiteral("status")}), QStringLiteral("Playing"));

    // Ticks change the shown time only: nothing is announced for them.
    for (int second = 0; second < 3; ++second) {
        tick(100);
        QTest::qWait(100);
    }
    QTest::qWait(1000);
    QCOMPARE(listener.changes.size(), 1);
    // The position is read when asked: the time counted (playerctl adds what passed since it
    // read it, while the count plays).
    const double position = playerctl(player + QStringList{QStringLiteral("position")}).toDouble();
    QVERIFY2(position >= 3.0 && position < 3.1, qPrintable(QString::number(position)));

    // Play-pause again stops part-way: Paused.
    playerctl(player + QStringList{QStringLiteral("play-pause")});
    QTRY_VERIFY(!m_form->IsRunning());
    QTRY_COMPARE(playerctl(player + QStringList{QStringLiteral("status")}), QStringLiteral("Paused"));
    // Stop resets: at the start again.
    playerctl(player + QStringList{QStringLiteral("stop")});
    QTRY_COMPARE(m_form->ShownText(), QStringLiteral("00:00:25"));
    QTRY_COMPARE(playerctl(player + QStringList{QStringLiteral("status")}), QStringLiteral("Stopped"));
    QTRY_COMPARE(listener.changes.size(), 3);
    // Next does nothing without a sequence; the bus may not seek a timer.
    QCOMPARE(playerctl(player + QStringList{QStringLiteral("position"), QStringLiteral("10")}), QString());
    playerctl(player + QStringList{QStringLiteral("next")});
    QTest::qWait(200);
    QCOMPARE(m_form->ShownText(), QStringLiteral("00:00:25"));

    // The option off takes the player away.
    m_form->Options().Set(TimerOptions::Flag::MediaControls, false);
    Q_EMIT m_form->PresetsChanged(); // as the dialog's OK does
    QTRY_VERIFY(!playerctl({QStringLiteral("-l")}).contains(QStringLiteral("tickaro")));
    QDBusConnection::disconnectFromBus(QStringLiteral("listener"));
}

void TstMpris::nextSkipsAPhase()
{
    start({}, "[Extras]\nMediaControls=1\n");
    QTRY_VERIFY(m_timer->Media().Offered());
    const QStringList player{QStringLiteral("-p"), QStringLiteral("tickaro")};
    QString why;
    QVERIFY2(m_form->StartSequence(QStringLiteral("Work 10s, Rest 5s"), &why), qPrintable(why));
    const QString first = m_form->PhaseCaption();
    QTRY_COMPARE(playerctl(player + QStringList{QStringLiteral("metadata"), QStringLiteral("title")}), first);
    QCOMPARE(playerctl(player + QStringList{QStringLiteral("metadata"), QStringLiteral("artist")}),
             QStringLiteral("Tickaro"));
    playerctl(player + QStringList{QStringLiteral("next")});
    QTRY_VERIFY(m_form->PhaseCaption() != first);
    QTRY_COMPARE(playerctl(player + QStringList{QStringLiteral("metadata"), QStringLiteral("title")}),
                 m_form->PhaseCaption());
}

QTEST_MAIN(TstMpris)
#include "tst_mpris.moc"
