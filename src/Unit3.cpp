// SPDX-License-Identifier: MIT
#include "Unit3.h"

#include "Unit1.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QScopeGuard>
#include <QTimer>

#include <utility>

namespace {
// A sound put off at start-up is opened at the latest this long after the load.
constexpr int kDeferredSoundLatestMs = 1000;
} // namespace

void PlayWave()
{
    if (!Form1)
        return;
    Form1->OpenDeferredSound();
    TMediaPlayer &player = Form1->MediaPlayer1;
    // An alarm silenced before its turn came plays nothing.
    if (std::exchange(Form1->m_ringSkipped, false))
        return;
    const bool ring = std::exchange(Form1->m_ringPending, false);
    try {
        if (player.Length() <= 0)
            return;
        if (ring) {
            player.PlayRepeated(Form1->RingLimit);
            return;
        }
        player.Wait = false;
        player.Play();
    } catch (const EMCIDeviceError &) {
        // No sound is open: the alarm is silent, as after a failed load.
    }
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
    PlayAlarm();
    Q_EMIT AlarmFired(timeIsUp);
}

bool TForm1::SilenceAlarm()
{
    const bool ringing = m_ringing && (m_ringPending || MediaPlayer1.IsPlaying());
    if (m_ringing) {
        m_ringing = false;
        m_ringSkipped = std::exchange(m_ringPending, false);
        MediaPlayer1.Stop();
    }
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
    } catch (...) {
        const QString text = QStringLiteral("Error %1: %2")
                                 .arg(MediaPlayer1.Error)
                                 .arg(QString::fromStdString(MediaPlayer1.ErrorMessage));
        QMessageBox box(QMessageBox::NoIcon, QString(), text, QMessageBox::Ok, this);
        box.exec();
    }
}
