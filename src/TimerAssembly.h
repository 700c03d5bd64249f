// SPDX-License-Identifier: MIT
// The timer put together: the main window and every feature that joins it, made in the
// order their connections need and ended in the reverse order. The program and the tests
// build it alike, so that a test's window is wired as the user's is.
#pragma once

#include "StateStore.h"

#include <QString>

#include <memory>

class AlarmNotice;
class Clocks;
class CountKeeper;
class CountdownMenu;
class EndCommand;
class GlobalKeys;
class HistoryRecorder;
class HistoryWindow;
class LapRecorder;
class LauncherProgress;
class MediaControls;
class Notifier;
class RemoteControl;
class TForm1;
class TForm2;
class TrayIcon;
class UndoReset;
class WindowPlacement;

class TimerAssembly {
public:
    // How the settings are loaded: as the program starts (the sound opened once the window
    // has been painted), or by a settings dialog of the caller's, made now (a test's).
    enum class SettingsLoad { AtStartup, WithDialog };
    struct Options {
        QString timerName; // empty: the default timer
        SettingsLoad settings = SettingsLoad::AtStartup;
        // The bus object that carries the commands, registered before: attached here.
        RemoteControl *remote = nullptr;
        // What the count and its timer are measured by; null: the system's clocks. A
        // test's clocks let it say how much time passed.
        const Clocks *clocks = nullptr;
    };

    // Builds the window and its features; the window is not shown yet. Throws what the
    // window's making and the settings load throw.
    explicit TimerAssembly(const Options &options);
    ~TimerAssembly();
    TimerAssembly(const TimerAssembly &) = delete;
    TimerAssembly &operator=(const TimerAssembly &) = delete;

    // Start-up's last steps, once every feature follows the window: the count left running
    // is continued, and the window shown.
    void Start();

    TForm1 &Form() const { return *m_form; }
    // The dialog made by SettingsLoad::WithDialog; null otherwise.
    TForm2 *Dialog() const { return m_dialog.get(); }
    StateStore &State() { return m_state; }
    WindowPlacement &Placement() const { return *m_placement; }
    LapRecorder &Laps() const { return *m_laps; }
    UndoReset &Undo() const { return *m_undo; }
    CountdownMenu &Countdowns() const { return *m_countdowns; }
    Notifier &AlarmNotifier() const { return *m_notifier; }
    // A notification of its own for the command run at the end.
    Notifier &EndNotifier() const { return *m_endNotifier; }
    EndCommand &End() const { return *m_endCommand; }
    CountKeeper &Keeper() const { return *m_keeper; }
    HistoryRecorder &History() const { return *m_history; }
    // The History window, made when first asked for (the menu's History...).
    HistoryWindow &HistoryView();
    TrayIcon &Tray() const { return *m_tray; }
    MediaControls &Media() const { return *m_media; }
    GlobalKeys &Keys() const { return *m_keys; }
    LauncherProgress &Launcher() const { return *m_launcher; }

private:
    // The menu's History... says whether runs are recorded, and so does its window.
    void showHistoryState();

    // Declared in the order they are made: each is ended before what it follows.
    StateStore m_state;
    std::unique_ptr<TForm1> m_form;
    std::unique_ptr<TForm2> m_dialog;
    std::unique_ptr<WindowPlacement> m_placement;
    std::unique_ptr<LapRecorder> m_laps;
    std::unique_ptr<UndoReset> m_undo;
    std::unique_ptr<CountdownMenu> m_countdowns;
    std::unique_ptr<Notifier> m_notifier;
    std::unique_ptr<AlarmNotice> m_notice;
    std::unique_ptr<Notifier> m_endNotifier;
    std::unique_ptr<EndCommand> m_endCommand;
    std::unique_ptr<CountKeeper> m_keeper;
    std::unique_ptr<HistoryRecorder> m_history;
    std::unique_ptr<HistoryWindow> m_historyWindow; // a window of the timer's, made when first opened
    // Shown once the window has been painted.
    std::unique_ptr<TrayIcon> m_tray;
    std::unique_ptr<MediaControls> m_media;
    std::unique_ptr<LauncherProgress> m_launcher;
    std::unique_ptr<GlobalKeys> m_keys;
};
