// SPDX-License-Identifier: MIT
#include "CountdownMenu.h"

#include "Application.h"
#include "Presets.h"
#include "SequenceRunner.h"
#include "SequenceStore.h"
#include "StateStore.h"
#include "Unit1.h"
#include "ui_Unit1.h"

#include <QAction>
#include <QMenu>

namespace {
// Fills the countdown submenu and keeps the list of start times used lately. The constructor reads
// that list from the store, then connects to the form's signals and builds the menu. A change of
// presets or sequences builds it anew, as does a start that changes the list, which is written to
// the store first. Choosing an item goes back through the form, inside TApplication::Guard.
const QString kFile = QStringLiteral("recent");
const char *const kSection = "Recent";
} // namespace

CountdownMenu::CountdownMenu(TForm1 &form, StateStore &store) : m_form(form), m_store(store)
{
    const TIniFile file = m_store.Read(kFile);
    const PresetList stored = ParsePresets(file.ReadString(kSection, "Times", std::string()));
    m_recent = stored.times;
    connect(&form, &TForm1::PresetsChanged, this, &CountdownMenu::rebuild);
    connect(&form, &TForm1::SequencesChanged, this, &CountdownMenu::rebuild);
    connect(&form, &TForm1::RunningChanged, this, &CountdownMenu::onRunningChanged);
    rebuild();
}

// Empties the menu and fills it from the form's options and sequences and from m_recent, so
// m_recent must be up to date before the call.
void CountdownMenu::rebuild()
{
    QMenu *menu = m_form.ui->NCountdown;
    for (QAction *item : std::as_const(m_items)) {
        // The items were added to the form too, so they are taken off it here; otherwise an old
        // Alt+1 could stand beside the new one.
        m_form.removeAction(item);
        item->deleteLater();
    }
    m_items.clear();
    menu->clear();
    // clear() deletes the menu's own actions, this one among them; onRunningChanged tests the
    // pointer before using it.
    m_edit = nullptr;

    const std::vector<std::string> presets = m_form.Options().Presets();
    // Recent times that have become presets since are not shown twice.
    const std::vector<std::string> recent = [&] {
        std::vector<std::string> shown;
        // Added oldest first, so that the newest goes in last and ends up in front, as in
        // m_recent.
        for (auto it = m_recent.rbegin(); it != m_recent.rend(); ++it)
            shown = AddRecent(shown, *it, presets);
        return shown;
    }();
    const auto addItem = [this, menu](const QString &caption) {
        auto *item = menu->addAction(caption);
        // Counted before the item is appended, through presets, recent times and sequences alike:
        // after four presets and two recent times the first sequence has index 6 and gets Alt+7.
        // Headings and separators take no number.
        const int index = int(m_items.size());
        if (index < 9)
            item->setShortcut(QKeySequence(Qt::ALT | Qt::Key(Qt::Key_1 + index)));
        item->setShortcutContext(Qt::WindowShortcut);
        // On the form as well, so that the shortcut works while the menu is closed.
        m_form.addAction(item);
        m_items.append(item);
        return item;
    };
    const auto add = [this, addItem](const std::string &time) {
        QAction *item = addItem(QString::fromStdString(PresetCaption(time)));
        // The time is captured by copy, since the lists it comes from end with rebuild().
        connect(item, &QAction::triggered, this, [this, time] {
            TApplication::Guard([this, &time] {
                TCounterTime from;
                m_form.ParseTime(QString::fromStdString(time), from);
                m_form.SetCountdown(from);
            });
        });
    };
    for (const std::string &time : presets)
        add(time);
    // A heading, so that times used lately are not taken for presets.
    if (!recent.empty())
        menu->addSection(tr("Recent"));
    for (const std::string &time : recent)
        add(time);
    // Tested before the sequences are added, so the line shows even when there are some.
    if (m_items.isEmpty())
        menu->addAction(tr("No presets"))->setEnabled(false);
    // The stored sequences, by name: choosing one starts it.
    const std::vector<Sequence> &sequences = m_form.Sequences().Sequences();
    if (!sequences.empty())
        menu->addSeparator();
    for (const Sequence &sequence : sequences) {
        const QString name = QString::fromStdString(sequence.name);
        QAction *item = addItem(name);
        item->setToolTip(QString::fromStdString(FormatSequence(sequence)));
        connect(item, &QAction::triggered, this, [this, name] {
            TApplication::Guard([this, &name] {
                QString why;
                if (!m_form.StartSequence(name, &why))
                    TApplication::ShowException(why);
            });
        });
    }
    menu->addSeparator();
    // Where the presets are edited, as discoverable as the presets themselves.
    m_edit = menu->addAction(tr("Edit Presets..."));
    // A rebuild can come while the count runs; later changes reach the item through
    // onRunningChanged.
    m_edit->setEnabled(!m_form.IsRunning());
    connect(m_edit, &QAction::triggered, &m_form, [this] { m_form.ui->NTimerSetting->trigger(); });
    QAction *sequencesItem = menu->addAction(tr("Sequences..."));
    sequencesItem->setObjectName(QStringLiteral("sequencesAction"));
    connect(sequencesItem, &QAction::triggered, &m_form,
            [this] { TApplication::Guard([this] { m_form.NSequencesClick(); }); });
}

void CountdownMenu::onRunningChanged(bool running)
{
    if (m_edit)
        m_edit->setEnabled(!running);
    // A countdown starting from its start time makes that time recent; one continuing
    // after a pause does not.
    const TimerOptions &options = m_form.Options();
    // Counting down from 5:00, a start at 5:00 passes; one after a pause at 3:20 does not, nor
    // does any start while the runner is active.
    if (!running || m_form.Runner().Active() || !options.IsOn(TimerOptions::Flag::Reverse)
        || !IsTimeEqual(m_form.CurTime, m_form.RevFromTime))
        return;
    const std::string started = options.Text(TimerOptions::Field::RevTime).toStdString();
    const std::vector<std::string> recent = AddRecent(m_recent, started, options.Presets());
    if (recent == m_recent)
        return;
    m_recent = recent;
    // Read afresh so that only the Times entry is replaced in what is written back.
    TIniFile file = m_store.Read(kFile);
    file.WriteString(kSection, "Times", FormatPresets(m_recent));
    m_store.Write(file);
    rebuild();
}
