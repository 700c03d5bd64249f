// SPDX-License-Identifier: MIT
#include "MediaControls.h"

#include "CounterTime.h"
#include "SequenceRunner.h"
#include "Unit1.h"
#include "ui_Unit1.h"

#include <QDBusAbstractAdaptor>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QEvent>

namespace {
// Puts the timer on the session bus as a media player. Two adaptors pass property reads and calls
// on to MediaControls, which works out the answers from the form and sends the playback commands
// through the form's RunForCaller. ApplyOption registers or withdraws the object and its bus name,
// and m_offered holds which of the two was done last. Signals from the form, its count and its
// runner reach changed(), which starts m_later; when that runs out, announce() sends the
// properties that differ from m_told.
constexpr int kMinAnnounceMs = 900; // as the tray: at most about once a second
const QString kPlayerInterface = QStringLiteral("org.mpris.MediaPlayer2.Player");

qlonglong microseconds(const TCounterTime &time)
{
    // A hundredth of a second is 10000 microseconds, so 1.50 s is 150 hundredths and gives
    // 1500000. Widened before the multiplication, since a 32-bit product would overflow above
    // 214748 hundredths, about 36 minutes.
    return qlonglong(TotalHundredths(time)) * 10000;
}
} // namespace

// The two interfaces an MPRIS player offers, each a thin adaptor over MediaControls.
class MprisRoot : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2")
    Q_PROPERTY(bool CanQuit READ no)
    Q_PROPERTY(bool CanRaise READ yes)
    Q_PROPERTY(bool HasTrackList READ no)
    Q_PROPERTY(QString Identity READ identity)
    Q_PROPERTY(QString DesktopEntry READ desktopEntry)
    Q_PROPERTY(QStringList SupportedUriSchemes READ none)
    Q_PROPERTY(QStringList SupportedMimeTypes READ none)
public:
    explicit MprisRoot(MediaControls &controls) : QDBusAbstractAdaptor(&controls), m_controls(controls) {}
    bool no() const { return false; }
    bool yes() const { return true; }
    QString identity() const { return QStringLiteral("Tickaro"); }
    QString desktopEntry() const { return QStringLiteral("io.github.tickaro.Tickaro"); }
    QStringList none() const { return {}; }

public Q_SLOTS:
    void Raise() { m_controls.Raise(); }
    void Quit() {} // CanQuit is false: Exit may ask about unsaved settings

private:
    MediaControls &m_controls;
};

class MprisPlayer : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2.Player")
    Q_PROPERTY(QString PlaybackStatus READ playbackStatus)
    Q_PROPERTY(double Rate READ one WRITE setRate)
    Q_PROPERTY(double MinimumRate READ one)
    Q_PROPERTY(double MaximumRate READ one)
    Q_PROPERTY(QVariantMap Metadata READ metadata)
    Q_PROPERTY(qlonglong Position READ position)
    Q_PROPERTY(bool CanGoNext READ canGoNext)
    Q_PROPERTY(bool CanGoPrevious READ no)
    Q_PROPERTY(bool CanPlay READ yes)
    Q_PROPERTY(bool CanPause READ yes)
    Q_PROPERTY(bool CanSeek READ no)
    Q_PROPERTY(bool CanControl READ yes)
public:
    explicit MprisPlayer(MediaControls &controls) : QDBusAbstractAdaptor(&controls), m_controls(controls) {}
    QString playbackStatus() const { return m_controls.PlaybackStatus(); }
    double one() const { return 1.0; }
    void setRate(double) {} // a timer runs at one speed
    QVariantMap metadata() const { return m_controls.Metadata(); }
    qlonglong position() const { return m_controls.Position(); }
    bool canGoNext() const { return m_controls.CanGoNext(); }
    bool no() const { return false; }
    bool yes() const { return true; }

public Q_SLOTS:
    void Next() { m_controls.Next(); }
    void Previous() {}
    void Pause() { m_controls.Pause(); }
    void PlayPause() { m_controls.PlayPause(); }
    void Stop() { m_controls.Stop(); }
    void Play() { m_controls.Play(); }
    // The interface includes these methods, so they exist but do nothing, in line with CanSeek
    // reading false.
    void Seek(qlonglong) {}
    void SetPosition(const QDBusObjectPath &, qlonglong) {}
    void OpenUri(const QString &) {}

Q_SIGNALS:
    void Seeked(qlonglong position);

private:
    MediaControls &m_controls;
};

const QString MediaControls::kObjectPath = QStringLiteral("/org/mpris/MediaPlayer2");

QString MediaControls::ServiceName(const QString &timerName)
{
    const QString base = QStringLiteral("org.mpris.MediaPlayer2.tickaro");
    return timerName.isEmpty() ? base : base + u'.' + timerName;
}

MediaControls::MediaControls(TForm1 &form, QDBusConnection bus)
    : m_form(form), m_bus(std::move(bus)), m_service(ServiceName(form.TimerName()))
{
    // Both adaptors become children of this object, which deletes them. They must exist before
    // ApplyOption registers the object, because ExportAdaptors exports the adaptors found on it.
    new MprisRoot(*this);
    new MprisPlayer(*this);
    // Single shot, so that an active timer means exactly one announcement is pending; changed()
    // relies on that.
    m_later.setSingleShot(true);
    connect(&m_later, &QTimer::timeout, this, &MediaControls::announce);
    connect(&form, &TForm1::RunningChanged, this, &MediaControls::changed);
    connect(&form, &TForm1::CountReset, this, &MediaControls::changed);
    connect(&form.Count(), &CountModel::Adjusted, this, &MediaControls::changed);
    connect(&form.Runner(), &SequenceRunner::Changed, this, &MediaControls::changed);
    // Emitted when the settings were loaded or the dialog's OK applied them.
    connect(&form, &TForm1::PresetsChanged, this, &MediaControls::ApplyOption);
    form.ui->StaticText1->installEventFilter(this);
}

MediaControls::~MediaControls()
{
    // Reaches through the form's ui, so the form and its label must still exist when this object
    // is destroyed.
    m_form.ui->StaticText1->removeEventFilter(this);
    if (m_offered) {
        m_bus.unregisterObject(kObjectPath);
        m_bus.unregisterService(m_service);
    }
}

bool MediaControls::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_started && event->type() == QEvent::Paint) {
        m_started = true;
        // Runs once the paint event is finished, not inside it. m_started is already set, so later
        // paints do not queue this again.
        QTimer::singleShot(0, this, &MediaControls::ApplyOption);
    }
    return QObject::eventFilter(watched, event);
}

void MediaControls::ApplyOption()
{
    const bool on = m_started && m_form.Options().IsOn(TimerOptions::Flag::MediaControls);
    // PresetsChanged also arrives when this option stayed the same; the player is then neither
    // registered twice nor withdrawn.
    if (on == m_offered)
        return;
    if (!on) {
        m_bus.unregisterObject(kObjectPath);
        // Given back at once, so that the desktop's controls drop the player.
        m_bus.asyncCall(QDBusMessage::createMethodCall(
                            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("ReleaseName"))
                        << m_service);
        m_offered = false;
        return;
    }
    // The object is registered before the name is requested, so a program that sees the name
    // appear finds the player behind it. On failure m_offered stays false and the next
    // PresetsChanged tries again.
    if (!m_bus.isConnected() || !m_bus.registerObject(kObjectPath, this, QDBusConnection::ExportAdaptors))
        return;
    m_offered = true;
    // An empty record makes the announce() below count as the first one, whatever was told during
    // an earlier offer.
    m_told.clear();
    // Asked for without waiting: a name another process holds leaves the player unseen,
    // which is all a desktop would do about it (flag 4: do not queue).
    m_bus.asyncCall(
        QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                                       QStringLiteral("org.freedesktop.DBus"), QStringLiteral("RequestName"))
        << m_service << 4u);
    announce();
}

QString MediaControls::PlaybackStatus() const
{
    if (m_form.IsRunning())
        return QStringLiteral("Playing");
    const CountState now = m_form.CountNow();
    // A countdown from 5:00 starts at 30000 hundredths: with 30000 left it is Stopped, with 29999
    // left Paused. The check of over matters because a count 5:00 past zero also holds 30000, yet
    // is not at its start.
    const bool atStart = now.forward ? TotalHundredths(now.value) == 0
                                     : !now.over && TotalHundredths(now.value) == TotalHundredths(m_form.RevFromTime);
    return atStart ? QStringLiteral("Stopped") : QStringLiteral("Paused");
}

QVariantMap MediaControls::Metadata() const
{
    const CountState now = m_form.CountNow();
    const QString phase = m_form.Runner().Active() ? m_form.PhaseCaption() : QString();
    QVariantMap metadata;
    // MPRIS wants an object path here, not a string, hence the explicit type. The path is the same
    // for each count.
    metadata.insert(QStringLiteral("mpris:trackid"),
                    QVariant::fromValue(QDBusObjectPath(QStringLiteral("/io/github/tickaro/Tickaro/count"))));
    metadata.insert(QStringLiteral("xesam:title"), !phase.isEmpty() ? phase
                                                   : now.forward    ? MediaControls::tr("Stopwatch")
                                                                    : MediaControls::tr("Countdown"));
    metadata.insert(QStringLiteral("xesam:artist"),
                    QStringList{m_form.TimerName().isEmpty() ? QStringLiteral("Tickaro") : m_form.TimerName()});
    // A stopwatch has no end, so its length is left out, not sent as zero.
    if (!now.forward)
        metadata.insert(QStringLiteral("mpris:length"), microseconds(m_form.RevFromTime));
    return metadata;
}

qlonglong MediaControls::Position() const
{
    const CountState now = m_form.CountNow();
    if (now.forward)
        return microseconds(now.value);
    // A countdown has counted its start less what is left, and past zero its start and more.
    const qlonglong start = microseconds(m_form.RevFromTime);
    // From 5:00 with 2:00 left this gives 3:00, or 180000000; at 0:10 past zero it gives 5:10, or
    // 310000000. If more is left than the start, the result is held at 0 and does not go negative.
    return now.over ? start + microseconds(now.value) : std::max<qlonglong>(0, start - microseconds(now.value));
}

bool MediaControls::CanGoNext() const
{
    return m_form.Runner().SkipAction()->isEnabled();
}

void MediaControls::Play()
{
    // PlayPause sends this same command to start and to stop, so without the check Play would stop
    // a running timer.
    if (!m_form.IsRunning())
        m_form.RunForCaller([this] { m_form.StartStopCommand(); });
}

void MediaControls::Pause()
{
    if (m_form.IsRunning())
        m_form.RunForCaller([this] { m_form.StopCommand(); });
}

void MediaControls::PlayPause()
{
    m_form.RunForCaller([this] { m_form.StartStopCommand(); });
}

void MediaControls::Stop()
{
    m_form.RunForCaller([this] { m_form.ResetCommand(); });
}

void MediaControls::Next()
{
    // A caller can send Next without reading CanGoNext first, so the check is made here too.
    if (CanGoNext())
        m_form.RunForCaller([this] { m_form.Runner().SkipAction()->trigger(); });
}

void MediaControls::Raise()
{
    m_form.show();
    m_form.raise();
    m_form.activateWindow();
}

void MediaControls::changed()
{
    // While m_later runs, further changes need nothing more: announce() reads the values when it
    // fires, so it picks them up as well.
    if (!m_offered || m_later.isActive())
        return;
    const qint64 since = m_sinceAnnounce.isValid() ? m_sinceAnnounce.elapsed() : kMinAnnounceMs;
    // If the last announcement was 300 ms ago, this waits 600 ms; after 900 ms or more, or before
    // the first, it waits 0. Even then announce() runs from the event loop, so changes made in one
    // turn go out together.
    m_later.start(int(std::max<qint64>(0, kMinAnnounceMs - since)));
}

void MediaControls::announce()
{
    m_sinceAnnounce.start();
    // The option may have been switched off while m_later was still running.
    if (!m_offered)
        return;
    // Position is left out because MPRIS does not signal it as it advances; clients read it when
    // they need it.
    const QVariantMap now{{QStringLiteral("PlaybackStatus"), PlaybackStatus()},
                          {QStringLiteral("Metadata"), Metadata()},
                          {QStringLiteral("CanGoNext"), CanGoNext()}};
    QVariantMap changes;
    // Metadata is compared and sent as one value, so a new title sends the whole map again.
    for (auto it = now.cbegin(); it != now.cend(); ++it)
        if (m_told.value(it.key()) != it.value())
            changes.insert(it.key(), it.value());
    // Must be read before m_told is overwritten on the next line.
    const bool first = m_told.isEmpty();
    m_told = now;
    // The first pass after an offer only records the values that later ones are compared with.
    if (first || changes.isEmpty())
        return;
    QDBusMessage signal = QDBusMessage::createSignal(kObjectPath, QStringLiteral("org.freedesktop.DBus.Properties"),
                                                     QStringLiteral("PropertiesChanged"));
    // The last argument lists properties whose new value is not included; it is empty because the
    // changes carry their values.
    signal << kPlayerInterface << changes << QStringList();
    m_bus.send(signal);
}

#include "MediaControls.moc"
