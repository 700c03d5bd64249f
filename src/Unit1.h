// SPDX-License-Identifier: MIT
// The main window: the floating time display, its popup menu, and the count.
#pragma once

#include "AlarmSound.h"
#include "CountEngine.h"
#include "CountModel.h"
#include "CounterTime.h"
#include "MMTimer.h"
#include "MediaPlayer.h"
#include "Rules.h"
#include "TimerOptions.h"

#include <QFont>
#include <QPoint>
#include <QWidget>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Ui {
class TForm1;
}

class ProgressStrip;
class TimerCaption;
class QFontDialog;
class QSocketNotifier;
class SequenceRunner;
class SequenceStore;
class TForm2;
class KeyFields;
class TIniFile;

class TForm1 : public QWidget {
    Q_OBJECT
    // The count this window shows and drives: first, so that CurTime can name its value.
    CountModel m_count;

public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    // The generated form: StaticText1, PopupMenu1 and the N* actions.
    const std::unique_ptr<Ui::TForm1> ui;
    TMediaPlayer MediaPlayer1;
    // Holds the display font between the settings file, the font dialog and the display.
    QFont FontDialog1Font;

    // The shown value: the count model's own (Count()), changed through its functions.
    const TCounterTime &CurTime = m_count.Value();
    TCounterTime RevFromTime{};
    TCounterTime AlarmAtTime{};
    TCounterTime ZeroTime{};
    // A countdown at or below this time (above zero) shows the warning; zero: none.
    TCounterTime WarnAtTime{};
    std::unique_ptr<TMMTimer> MMTimer;
    int TransparencyPercent = 0;
    QString TmpFileName;
    QString IniFileName;
    // Shows each global key's reason and the way in use in the dialog's fields (set by
    // the global keys while they follow this window).
    std::function<void(KeyFields &)> KeyNotes;

    // Counting.
    void ControlTimer();
    // Who sets the count back: a command (Reset, the settings dialog, a countdown or a
    // sequence chosen), or the count's own rule (auto reset at its end).
    enum class ResetBy { Command, Rule };
    // The one way the count goes back to its start: every path that sets it back comes
    // here, and what follows the count (laps, the count's file, progress, notices) follows
    // CountReset. A command's reset ends the alarm and notice of the count it sets back; the
    // rule's keeps those its own end raised.
    void ResetTimer(ResetBy by = ResetBy::Command);
    void UpdateDisplay();
    // One tick of the running count, by the engine's rules: CountUp for a stopwatch,
    // CountDown for a countdown (past zero, with "Count on past zero", it counts how far over).
    void CountUp();
    void CountDown();
    bool IsOver() const { return m_count.Over(); }
    // A countdown at or below the warning time (orange while it runs).
    bool IsWarning() const { return m_count.Warning(); }
    // The count: its value, state and warning.
    const CountModel &Count() const { return m_count; }
    // Sets the count's value (over: past zero), as a count continued at start-up left it.
    void ShowValue(const TCounterTime &value, bool over);
    bool IsTimeEqual(const TCounterTime &time) const;
    void ParseTime(const QString &text, TCounterTime &time) const;
    // Runs on close; false when the close must not go on (the save failed and the
    // user chose to stay).
    bool FormClose();
    // Closes as Exit does for an end no one is there to answer for (a logout, a shutdown,
    // Ctrl+C in a terminal): a save that fails is said on stderr, never in a box, and the
    // window closes all the same. false only when it did not close.
    bool CloseUnattended();

    // Appearance.
    void FitWindowToText();
    // The progress strip shows while a countdown is set and the option is on; Add a
    // Minute is offered for a countdown.
    void UpdateProgressShown();
    // The caption line under the time shows the timer's name and where a running sequence
    // is; the unnamed timer without a sequence shows none.
    void UpdateCaptionLine();
    void SetTransparency(int percent);
    void SetDisplayType(int displayType);
    int GetDisplayType() const;
    void NTransparencyClick(QAction *sender);
    void NSetFontClick();
    void NDisplayTypeClick();
    void NAlwaysOnTOPClick();
    // Where the window system cannot keep a window on top, tells the user so, once.
    void ExplainKeepOnTop();
    void ExplainOpacity();
    void NShowTitleClick();
    void NAboutClick();
    void NExitClick();

    // Settings.
    void NTimerSettingClick();
    // The settings dialog, built when first needed.
    TForm2 &SettingsDialog();
    // The options the dialog edits, also before it is built.
    TimerOptions &Options() { return m_options; }
    const TimerOptions &Options() const { return m_options; }
    // Whether a settings file has been loaded: until then nothing is saved at a change or
    // at exit, so defaults never overwrite the file.
    bool SettingsLoaded() const { return m_settingsLoaded; }
    void LoadSettings(const QString &fileName);
    void SaveSettings(const QString &fileName);
    // The options beyond the 17 keys, in the section [Extras].
    void LoadExtras(const TIniFile &ini);
    // After a setting changed: with "Save settings when exit program" on, it is saved at
    // once, so a crash or a power cut loses nothing; with it off, nothing is written.
    void SaveChangedSettings();

    // Alarm sound.
    void LoadWaveFile(const QString &fileName);
    // The start-up load: the settings loaded and applied, but the sound they name opened
    // only once the window has been painted (or a play request comes first), so that the
    // window shows without loading the audio back end or decoding the file; an error box
    // about the sound then comes after the window is up.
    void LoadSettingsAtStartup();
    // Opens the sound whose opening was put off, if any.
    void OpenDeferredSound();
    void PlayAlarm();
    // The alarm of a rule's moment (the tick's, or one passed while the program was not
    // running): the sound, rung until stopped when so set, and AlarmFired for the
    // notification. timeIsUp: a countdown's zero.
    void SoundAlarm(bool timeIsUp);
    // Ends a ringing alarm and withdraws its notice; true when it was still ringing.
    bool SilenceAlarm();
    // An alarm rings (its sound queued or playing).
    bool IsRinging() const { return m_ringing; }
    // A notice of a countdown's end is out though no alarm sounded: the user's next command
    // withdraws it as it ends an alarm, and Add a Minute there is a snooze.
    void EndNoticeShown() { m_alarmOut = true; }
    // What sounds at an alarm, by the file as it is now (AlarmSound.h): the alarm, the
    // dialog's Play and the mark on its field all go by it.
    SoundChoice AlarmSound() const;
    // Why the sound file the settings name does not sound (the end of a sentence: "it does
    // not exist ..."); empty when it does, or when none is named.
    QString AlarmSoundTrouble() const;
    // The mark's words on the dialog's field: what sounds instead, and why; empty when the
    // named file sounds or none is named.
    QString AlarmSoundNote() const;
    // The sound file the settings name, as shown.
    QString SoundFileName() const;
    // For tests: the theme's alarm sounding in place of the named file, if it was needed.
    const TMediaPlayer *ThemeAlarm() const { return m_themeAlarm.get(); }
    // How long a ringing alarm rings at most.
    std::chrono::milliseconds RingLimit{std::chrono::minutes(10)};

    // The user's commands (menu, keys, the display, the command line, the notification):
    // a ringing alarm is silenced first, and silencing it is all the start/stop command
    // does to a stopped count.
    void StartStopCommand();
    void StopCommand();
    void ResetCommand();
    // Adds to the shown value of a countdown, running or stopped; past zero it counts
    // back from the overtime. Nothing in a forward count.
    void AddToCountdown(std::int64_t hundredths);
    // A minute more, to the countdown's value; right at its end (stopped there, or reset to
    // its start by it, its alarm or notice still out) a snooze instead.
    void AddMinuteCommand();
    // One more `hundredths` from now: the count runs again from there, a sequence's final
    // phase with it (Snooze.cpp).
    void Snooze(std::int64_t hundredths);

    // A named timer has settings files of its own ("Tickaro-NAME.ini") and the title
    // "NAME - Tickaro". Before the settings are loaded.
    void UseTimerName(const QString &name);
    // Empty for the unnamed timer.
    QString TimerName() const { return m_timerName; }
    // The time as the display shows it.
    QString ShownText() const;
    // A countdown from `from`: the reverse count selected with that start time (the
    // dialog's field too), reset to it, stopped; saved as a change of the settings.
    void SetCountdown(const TCounterTime &from);

    // Runs a command for a caller that waits for its answer (a bus call): what the command
    // would show in a box (a failed save, say) is returned as text instead, every time, so
    // that the answer never waits for a box. Empty: done without a word. With `notSaved`, a
    // change the command made and could not save is told there instead (why), for the
    // caller to say that the command was done all the same.
    QString RunForCaller(const std::function<void()> &command, QString *notSaved = nullptr);

    // Applies the ticks counted so far, so that what follows (a lap) sees the count as it
    // stands at this instant.
    void CatchUp();

    // The options as the rules of the count see them (Rules.h).
    CountRules Rules() const;
    // The count as the engine sees it (CountEngine.h), and the options its rules read.
    CountState CountNow() const { return m_count.Now(); }
    CountSetup TickSetup() const;
    // As they are for a count that is (or is not) a sequence's phase, before it is shown.
    CountSetup TickSetup(bool sequence) const;
    // Tells what ticks did, in order, to everyone who follows the count (CountModel::Apply):
    // each event with the count as its tick left it, one sound and one notice for them all,
    // then the count where the ticks left it. A stop acts on a running timer only: the
    // resume applies a run before the timer starts.
    void ApplyCountRun(const CountRun &run);

    // Sequences of countdowns: the stored ones ("Name: Work 25m, Rest 5m x4"), and the one
    // that runs (SequenceRunner), whose phases are this window's countdown.
    QStringList SequenceTexts() const;
    // Checks, stores and saves the list; false with why (nothing changed, or not saved).
    bool SetSequenceTexts(const QStringList &texts, QString *why);
    SequenceStore &Sequences() { return *m_sequenceStore; }
    SequenceRunner &Runner() { return *m_runner; }
    const SequenceRunner &Runner() const { return *m_runner; }
    // Starts the stored sequence of that name, else the text read as a sequence; false
    // with why (where the text cannot be read).
    bool StartSequence(const QString &nameOrText, QString *why);
    // Leaves the loaded sequence, if any: the user's own count again (its direction and
    // start time as before the sequence), reset to its start.
    void EndSequence();
    // Where the running sequence is ("Work 2/4"); empty when none runs.
    QString PhaseCaption() const;
    // A phase of a sequence: its length and what is left of it, shown as a countdown.
    void SetPhaseValue(const TCounterTime &length, const TCounterTime &left);
    // The alarm's sound once, at a phase's end.
    void ChimePhaseEnd();
    // The "Sequences..." item of the Countdown submenu.
    // TODO(lead): open the sequences dialog here.
    void NSequencesClick();

    // Whether the count runs: the model's state, which follows the timer's flag.
    bool IsRunning() const { return m_count.Running(); }
    // Ticks applied to the count since the window was made: with the value, where a
    // running count stands on its own schedule.
    std::uint64_t AppliedTicks() const { return m_appliedTicks; }

Q_SIGNALS:
    // The alarm was asked to play (observed by tests and the accessibility layer).
    void AlarmRaised();
    // The window has closed through FormClose; the program ends.
    void Closed();
    // The count started or stopped, by a command or by a rule. What the ticks did (zero, a
    // phase's end...) is told by the count itself, Count()'s signals.
    void RunningChanged(bool running);
    // The count is about to go back to its start: its value, laps and sequence place are
    // still what the reset throws away (what an undo would keep).
    void CountResetting();
    // The count went back to its start (ResetTimer); byRule: by auto reset at its end.
    void CountReset(bool byRule);
    // The user's Reset is about to set the count back (CountResetting and CountReset follow).
    void ResetCommanded();
    // The countdown presets were loaded or changed.
    void PresetsChanged();
    // The alarm of a rule's moment sounded (not the dialog's Play).
    void AlarmFired(bool timeIsUp);
    // The user ended an alarm: its notice is withdrawn.
    void AlarmSilenced();
    // The settings dialog's Test button asks for "Run at the end:" to run now.
    void EndCommandTestRequested();
    // The stored sequences changed.
    void SequencesChanged();
    // The global keys were loaded or one was changed in the settings dialog.
    void KeysChanged();

protected:
    void closeEvent(QCloseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

public:
    // Hands over a tick counted outside the timer, from any thread: a benchmark's burst, a
    // test's, the ticks a continued count is owed. Applied soon, in order with the timer's.
    static void TickHandOver(void *form);
    // Recomputes when the UI must next be woken: when the shown text changes, the alarm
    // moment, zero or the warning, whichever comes first; the timer sleeps until then.
    // Called after anything that changes the running count's value, direction or display.
    void ScheduleHandOver();

private:
    // The end of FormClose: the snapshot removed, the timer stopped.
    bool closeFiles();
    // UI thread: apply every pending tick in order.
    void ApplyPendingTicks();
    void PostHandOver();
    // Has the UI thread wait on the timer's descriptor, once the timer has made it.
    void WatchTicks();
    void ShowDeferredDisplay();
    void SetRunningSigns(bool running);
    // Applies `ticks` ticks to the running count through the engine.
    void ApplyTicks(std::uint64_t ticks);
    // What the count's events make the window do: the sound, a stop, overtime, auto reset.
    void FollowCount();
    // Sets the model's value (over: past zero), the warning following it.
    void SetCount(const TCounterTime &value, bool over);
    // The warning's time the count's value is measured against; zero: none.
    TCounterTime WarnAt() const;
    // The colours and what a screen reader hears when the warning came or went.
    void ShowWarningChange();
    void EnterOvertime();
    // A warning time is set and the count is a countdown.
    bool WarningSet() const;
    // Enters or leaves the warning by the value shown.
    void UpdateWarning();
    // Tells a screen reader the display's time and state, at a moment that matters.
    void AnnounceTime();
    void SetFlagsInPlace(Qt::WindowFlags flags);

    std::atomic<std::uint64_t> m_pendingTicks{0};
    std::atomic<bool> m_handOverPosted{false};
    // The UI thread itself waits for the timer's descriptor: no second thread is woken per tick.
    std::unique_ptr<QSocketNotifier> m_tickNotifier;
    bool m_inTick = false; // a tick's rules are running
    bool m_announcePending = false; // the display's announcement is queued
    std::uint64_t m_appliedTicks = 0;
    // While a burst of ticks is applied the display is drawn once at its end and
    // before any alarm, not at every tick.
    bool m_deferDisplay = false;
    bool m_displayDirty = false;

    // A text setting as the file holds it and as it was shown after the load. Bytes that
    // are not UTF-8 show substituted (U+FFFD); for as long as the shown text is unchanged,
    // the stored bytes are what is saved, and what the wave file is opened by.
    struct StoredText {
        std::string bytes;
        QString shown;
        std::string bytesFor(const QString &text) const { return text == shown ? bytes : text.toStdString(); }
    };
    StoredText m_fontName, m_revTime, m_alarmTime, m_waveFile, m_warnTime, m_presets, m_endCommand;
    std::array<StoredText, TimerOptions::kKeys> m_keys;
    void LoadKeys(const TIniFile &ini);
    // A stored text setting longer than the settings file gives back whole is not used, and
    // said once (key and value) for as long as the program runs.
    void sayUnusable(const char *key, bool usable, const std::string &bytes);
    QStringList m_unusableSaid;
    TimerOptions m_options{*this};
    bool m_settingsLoaded = false;
    // The dialog the program built when it was first opened; tests make their own.
    std::unique_ptr<TForm2> m_settingsDialog;

    QString m_timerName;
    bool m_closed = false;
    bool m_changeSaveFailed = false; // said once, until a save succeeds again
    bool m_unreadSaid = false; // why the settings file was not read, said at the first load
    bool m_unattendedClose = false; // CloseUnattended runs, or came while FormClose waited
    bool m_inFormClose = false;
    bool m_forCaller = false; // RunForCaller runs
    QString *m_notSavedForCaller = nullptr; // where RunForCaller wants a failed save's reason
    // A ringing alarm: its sound is queued (m_ringPending) or playing; a notice may be out.
    bool m_ringing = false;
    bool m_ringPending = false;
    bool m_ringSkipped = false; // silenced while its sound was still queued
    bool m_alarmOut = false;
    // The count is at a countdown's end (stopped or reset by it): set by the count's ZeroReached,
    // cleared by the user's next command.
    bool m_atEnd = false;
    // The theme's alarm, opened the first time an alarm's own sound cannot play.
    std::unique_ptr<TMediaPlayer> m_themeAlarm;
    // The name whose last load failed, and the error box's text.
    std::string m_failedSound;
    QString m_failedSoundError;
    ProgressStrip *m_progress = nullptr; // a child of this window
    TimerCaption *m_caption = nullptr; // a child of this window
    std::unique_ptr<SequenceStore> m_sequenceStore;
    SequenceRunner *m_runner = nullptr; // a child of this window
    friend void PlayWave();
    // Opens the sound file by its stored bytes, quietly; a failure is kept for AlarmSound.
    bool openSound(const std::string &bytes);
    bool m_keepOnTopExplained = false;
    bool m_opacityExplained = false;
    bool m_deferSoundOpen = false; // during the start-up load
    std::optional<QString> m_deferredSound;
    // Dragging the window by its display.
    bool m_pressed = false;
    bool m_dragging = false;
    QPoint m_pressGlobal;
    QPoint m_windowAtPress;
};

extern TForm1 *Form1;
