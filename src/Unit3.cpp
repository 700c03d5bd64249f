// SPDX-License-Identifier: MIT
#include "Unit3.h"

#include "CoreText.h"
#include "SoundFile.h"
#include "Unit1.h"

#include <QCoreApplication>
#include <QFileInfo>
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
    // An alarm silenced before its turn came plays nothing.
    if (std::exchange(Form1->m_ringSkipped, false))
        return;
    const bool ring = std::exchange(Form1->m_ringPending, false);
    // The same decision the dialog's mark and Play show: a chosen file that cannot play
    // never silences an alarm, the desktop theme's alarm sounds in its place.
    SoundChoice choice = Form1->AlarmSound();
    if (choice.open) {
        Form1->openSound(Form1->m_waveFile.bytesFor(Form1->SoundFileName()));
        choice = Form1->AlarmSound();
    }
    switch (choice.source) {
    case AlarmSource::None:
        return;
    case AlarmSource::File:
        startSound(Form1->MediaPlayer1, ring, Form1->RingLimit);
        return;
    case AlarmSource::Theme:
        break;
    }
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
        return; // no sound output at all: nothing more can be done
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
    PlayAlarm();
    Q_EMIT AlarmFired(timeIsUp);
}

void TForm1::ChimePhaseEnd()
{
    // Once, never rung: the next phase has begun. A named file that cannot play still
    // sounds the theme's alarm.
    m_ringing = false;
    m_ringPending = false;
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
    if (openSound(m_waveFile.bytesFor(fileName)))
        return;
    // Which file: the box may come at start-up, long after the file was chosen.
    QMessageBox box(QMessageBox::NoIcon, QString(),
                    tr("%1\n\nThe sound file \"%2\" cannot be played.").arg(CoreText(m_failedSoundError), fileName),
                    QMessageBox::Ok, this);
    box.exec();
}

bool TForm1::openSound(const std::string &bytes)
{
    MediaPlayer1.FileName = bytes;
    try {
        MediaPlayer1.Open();
        m_failedSound.clear();
        m_failedSoundError.clear();
        return true;
    } catch (...) {
        m_failedSound = MediaPlayer1.FileName;
        // Kept in English: it is the load error of the alarm's facts, translated where shown.
        m_failedSoundError = QStringLiteral("Error %1: %2")
                                 .arg(MediaPlayer1.Error)
                                 .arg(QString::fromStdString(MediaPlayer1.ErrorMessage));
        return false;
    }
}

QString TForm1::SoundFileName() const
{
    return m_options.Text(TimerOptions::Field::WaveFile);
}

SoundChoice TForm1::AlarmSound() const
{
    SoundFacts facts;
    const QString name = SoundFileName();
    facts.named = !name.isEmpty();
    if (!facts.named)
        return ChooseAlarmSound(facts);
    const std::string bytes = m_waveFile.bytesFor(name);
    facts.problem = SoundFileProblem(bytes).toStdString();
    facts.deferred = m_deferredSound && *m_deferredSound == name;
    if (bytes == m_failedSound) {
        facts.loadError = m_failedSoundError.toStdString();
    } else if (bytes == MediaPlayer1.FileName) {
        try {
            facts.length = MediaPlayer1.Length();
            facts.loaded = true;
        } catch (const EMCIDeviceError &) {
        }
    }
    facts.themeExists = QFileInfo(ThemeAlarmSound()).isFile();
    return ChooseAlarmSound(facts);
}

QString TForm1::AlarmSoundTrouble() const
{
    return QString::fromStdString(AlarmSound().trouble);
}

QString TForm1::AlarmSoundNote() const
{
    const SoundChoice choice = AlarmSound();
    if (choice.trouble.empty())
        return {};
    const QString trouble = CoreText(choice.trouble);
    if (choice.source == AlarmSource::Theme)
        return tr("This sound file cannot be played: %1. While it cannot, the alarm sounds the desktop's alarm sound "
                  "instead.")
            .arg(trouble);
    return tr("This sound file cannot be played: %1. While it cannot, the alarm is silent: the desktop's alarm sound "
              "is not installed either.")
        .arg(trouble);
}
