// SPDX-License-Identifier: MIT
#include "Unit3.h"

#include "SoundFile.h"
#include "Unit1.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QScopeGuard>
#include <QTimer>

#include <memory>
#include <utility>

namespace {
// A sound put off at start-up is opened at the latest this long after the load.
constexpr int kDeferredSoundLatestMs = 1000;

// Starts the player's sound, once or rung; false when it has none to play.
bool startSound(TMediaPlayer &player, bool ring, std::chrono::milliseconds limit)
{
    try {
        if (player.Length() <= 0)
            return false;
        if (ring) {
            player.PlayRepeated(limit);
            return true;
        }
        player.Wait = false;
        player.Play();
        return true;
    } catch (const EMCIDeviceError &) {
        return false; // no sound is open
    }
}
} // namespace

void PlayWave()
{
    if (!Form1)
        return;
    Form1->OpenDeferredSound();
    const bool alarm = std::exchange(Form1->m_alarmPending, false);
    // An alarm silenced before its turn came plays nothing.
    if (std::exchange(Form1->m_ringSkipped, false))
        return;
    const bool ring = std::exchange(Form1->m_ringPending, false);
    if (startSound(Form1->MediaPlayer1, ring, Form1->RingLimit))
        return;
    // No file named: silent, as chosen. A named file that cannot play never silences an
    // alarm: the desktop theme's alarm sounds in its place.
    if (!alarm || Form1->SoundFileName().isEmpty())
        return;
    std::unique_ptr<TMediaPlayer> &theme = Form1->m_themeAlarm;
    if (!theme) {
        theme = std::make_unique<TMediaPlayer>();
        theme->FileName = ThemeAlarmSound().toStdString();
    }
    if (startSound(*theme, ring, Form1->RingLimit))
        return;
    try {
        theme->Open();
    } catch (const EMCIDeviceError &) {
        return; // no theme, or no sound output at all: nothing more can be done
    }
    startSound(*theme, ring, Form1->RingLimit);
}

void TForm1::PlayAlarm()
{
    Q_EMIT AlarmRaised();
    // Queued even on the UI thread: the tick goes on at once, the sound starts when
    // the event loop next runs, also inside a modal dialog.
    QMetaObject::invokeMethod(qApp, &PlayWave, Qt::QueuedConnection);
}

void TForm1::SoundAlarm(bool timeIsUp)
{
    const bool repeat = m_options.IsOn(TimerOptions::Flag::RepeatSound);
    m_ringing = repeat;
    m_ringPending = repeat;
    m_alarmOut = true;
    m_alarmPending = true;
    PlayAlarm();
    Q_EMIT AlarmFired(timeIsUp);
}

void TForm1::ChimePhaseEnd()
{
    // Once, never rung: the next phase has begun. A named file that cannot play still
    // sounds the theme's alarm.
    m_ringing = false;
    m_ringPending = false;
    m_alarmPending = true;
    PlayAlarm();
}

bool TForm1::SilenceAlarm()
{
    const bool themeRings = m_themeAlarm && m_themeAlarm->IsPlaying();
    const bool ringing = m_ringing && (m_ringPending || MediaPlayer1.IsPlaying() || themeRings);
    if (m_ringing) {
        m_ringing = false;
        m_ringSkipped = std::exchange(m_ringPending, false);
        MediaPlayer1.Stop();
        if (m_themeAlarm)
            m_themeAlarm->Stop();
    }
    m_atEnd = false;
    if (std::exchange(m_alarmOut, false))
        Q_EMIT AlarmSilenced();
    return ringing;
}

void TForm1::LoadSettingsAtStartup()
{
    m_deferSoundOpen = true;
    const auto loaded = qScopeGuard([this] { m_deferSoundOpen = false; });
    LoadSettings(IniFileName);
    // The display's first paint opens it (eventFilter); this, should the window never be
    // painted (mapped out of sight).
    if (m_deferredSound)
        QTimer::singleShot(kDeferredSoundLatestMs, this, &TForm1::OpenDeferredSound);
}

void TForm1::OpenDeferredSound()
{
    if (std::optional<QString> fileName = std::exchange(m_deferredSound, std::nullopt))
        LoadWaveFile(*fileName);
}

void TForm1::LoadWaveFile(const QString &fileName)
{
    if (m_deferSoundOpen) {
        m_deferredSound = fileName;
        return;
    }
    m_deferredSound.reset(); // a later choice wins
    MediaPlayer1.FileName = m_waveFile.bytesFor(fileName);
    try {
        MediaPlayer1.Open();
        m_failedSound.clear();
        m_failedSoundError.clear();
    } catch (...) {
        const QString error = QStringLiteral("Error %1: %2")
                                  .arg(MediaPlayer1.Error)
                                  .arg(QString::fromStdString(MediaPlayer1.ErrorMessage));
        m_failedSound = MediaPlayer1.FileName;
        m_failedSoundError = error;
        // Which file: the box may come at start-up, long after the file was chosen.
        QMessageBox box(QMessageBox::NoIcon, QString(),
                        QStringLiteral("%1\n\nThe sound file \"%2\" cannot be played.").arg(error, fileName),
                        QMessageBox::Ok, this);
        box.exec();
    }
}

QString TForm1::SoundFileName() const
{
    return m_options.Text(TimerOptions::Field::WaveFile);
}

QString TForm1::SoundFileTrouble() const
{
    const QString name = SoundFileName();
    if (name.isEmpty())
        return {};
    const std::string bytes = m_waveFile.bytesFor(name);
    if (QString problem = SoundFileProblem(bytes); !problem.isEmpty())
        return problem;
    if (bytes == m_failedSound)
        return QStringLiteral("it did not load (%1)").arg(m_failedSoundError);
    if (bytes == MediaPlayer1.FileName) {
        try {
            if (MediaPlayer1.Length() == 0)
                return QStringLiteral("it holds no sound");
        } catch (const EMCIDeviceError &) {
        }
    }
    return {};
}

QString TForm1::AlarmSoundTrouble() const
{
    // A sound put off at start-up is one that exists: it is opened when the alarm plays.
    if (SoundFileName().isEmpty() || m_deferredSound)
        return {};
    try {
        if (MediaPlayer1.Length() > 0)
            return {};
    } catch (const EMCIDeviceError &) {
    }
    const QString trouble = SoundFileTrouble();
    return trouble.isEmpty() ? QStringLiteral("it could not be opened") : trouble;
}
