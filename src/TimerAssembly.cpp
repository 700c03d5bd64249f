// SPDX-License-Identifier: MIT
#include "TimerAssembly.h"

#include "AlarmNotice.h"
#include "Application.h"
#include "CountKeeper.h"
#include "CountdownMenu.h"
#include "EndCommand.h"
#include "GlobalKeys.h"
#include "HistoryRecorder.h"
#include "HistoryStore.h"
#include "HistoryWindow.h"
#include "LapRecorder.h"
#include "LauncherProgress.h"
#include "Leftovers.h"
#include "MediaControls.h"
#include "Notifier.h"
#include "RemoteControl.h"
#include "TrayIcon.h"
#include "UndoReset.h"
#include "Unit1.h"
#include "Unit2.h"
#include "WindowPlacement.h"
#include "ui_Unit1.h"

#include <QCoreApplication>

TimerAssembly::TimerAssembly(const Options &options) : m_state(options.timerName)
{
    m_form = std::make_unique<TForm1>();
    // The name chooses the settings file: before it is loaded.
    m_form->UseTimerName(options.timerName);
    // What saves killed half-way left; a save still running keeps its file.
    RemoveLeftovers(m_form->IniFileName, m_form->TmpFileName, m_state);
    if (options.settings == SettingsLoad::WithDialog)
        m_dialog = std::make_unique<TForm2>();
    else
        m_form->LoadSettingsAtStartup();
    // Before anything else moves the window.
    m_placement = std::make_unique<WindowPlacement>(*m_form, m_state);
    m_placement->Restore();
    QObject::connect(m_form.get(), &TForm1::Closed, m_placement.get(), &WindowPlacement::Save);
    // The laps before the count's keeper: a change reaches the laps (what Add a Minute
    // added) before the keeper writes the count's file for it.
    m_laps = std::make_unique<LapRecorder>(*m_form, options.timerName);
    m_undo = std::make_unique<UndoReset>(*m_form, *m_laps);
    m_countdowns = std::make_unique<CountdownMenu>(*m_form, m_state);
    m_notifier = std::make_unique<Notifier>();
    m_notice = std::make_unique<AlarmNotice>(*m_form, *m_notifier);
    // A notification of its own, so that a failed command never replaces the alarm's.
    m_endNotifier = std::make_unique<Notifier>();
    m_endCommand = std::make_unique<EndCommand>(*m_form, *m_endNotifier);
    m_keeper = std::make_unique<CountKeeper>(*m_form, m_state, options.clocks ? *options.clocks : SystemClocks());
    m_keeper->AttachLaps(*m_laps);
    // After the keeper: at the close, whether the count is kept to be continued is known.
    m_history = std::make_unique<HistoryRecorder>(*m_form, *m_laps, m_state);
    QObject::connect(m_history.get(), &HistoryRecorder::Trouble, m_form.get(),
                     [](const QString &text) { TApplication::ShowException(text); });
    QObject::connect(m_form->ui->NHistory, &QAction::triggered, m_form.get(),
                     [this] { TApplication::Guard([this] { HistoryView().Open(); }); });
    // Emitted when the settings were loaded or the dialog's OK applied them.
    QObject::connect(m_form.get(), &TForm1::PresetsChanged, m_form.get(), [this] { showHistoryState(); });
    showHistoryState();
    m_tray = std::make_unique<TrayIcon>(*m_form);
    m_media = std::make_unique<MediaControls>(*m_form, QDBusConnection::sessionBus());
    m_launcher = std::make_unique<LauncherProgress>(*m_form, QDBusConnection::sessionBus());
    // Last: a key runs the window's actions, with every feature that follows them.
    m_keys = std::make_unique<GlobalKeys>(*m_form, QDBusConnection::sessionBus());
    if (options.remote) {
        options.remote->Attach(*m_form);
        options.remote->AttachLaps(*m_laps);
    }
}

TimerAssembly::~TimerAssembly() = default;

void TimerAssembly::Start()
{
    // Once every feature follows the window: a continued count's rules (an alarm passed,
    // the end's command) reach them all.
    // The run a continued count belongs to, before the count moves on.
    m_history->Restore();
    m_keeper->Resume();
    m_form->show();
}

HistoryWindow &TimerAssembly::HistoryView()
{
    if (!m_historyWindow) {
        m_historyWindow =
            std::make_unique<HistoryWindow>(m_form->TimerName(), HistoryStore::DefaultPath(), m_form.get());
        // A run recorded while the window is open shows at once (another timer's, once the
        // file tells of it).
        QObject::connect(m_history.get(), &HistoryRecorder::Recorded, m_historyWindow.get(), [this] {
            if (m_historyWindow->isVisible())
                m_historyWindow->Refresh();
        });
        QObject::connect(m_historyWindow.get(), &HistoryWindow::Cleared, m_history.get(), [this](bool emptied) {
            if (emptied)
                m_history->HistoryCleared();
        });
        showHistoryState();
    }
    return *m_historyWindow;
}

void TimerAssembly::showHistoryState()
{
    const bool on = m_form->Options().IsOn(TimerOptions::Flag::History);
    // The form's own context: the item's usual text is the form's.
    m_form->ui->NHistory->setText(on ? QCoreApplication::translate("TForm1", "History...")
                                     : QCoreApplication::translate("TForm1", "History (not recording)..."));
    if (m_historyWindow)
        m_historyWindow->SetRecording(on);
}
