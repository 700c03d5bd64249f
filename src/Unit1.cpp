// SPDX-License-Identifier: MIT
// The main window: start-up state, starting, stopping and resetting the count, and the
// rules each tick applies. Appearance commands live in Appearance.cpp, the settings
// file in Settings.cpp, the alarm sound in Unit3.cpp.
#include "Unit1.h"

#include "Accessibility.h"
#include "Application.h"
#include "Laps.h"
#include "ProgressStrip.h"
#include "SequenceRunner.h"
#include "SequenceStore.h"
#include "SmallFile.h"
#include "TimerCaption.h"
#include "Unit2.h"
#include "WindowTitles.h"
#include "ui_Unit1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QShortcut>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QWindow>
#include <QtDebug>

#include <algorithm>
#include <utility>

#include <unistd.h>

TForm1 *Form1 = nullptr;

namespace {
using Flag = TimerOptions::Flag;

const QColor kRunningColor(0, 0, 0);
const QColor kStoppedColor(128, 128, 128);
const QColor kWarningColor(204, 102, 0);
const QColor kOverColor(204, 0, 0);

// Where ShowException's texts go while a command runs for a caller (RunForCaller).
QStringList *callerMessages = nullptr;
void keepForCaller(const QString &text)
{
    callerMessages->append(text);
}

// The directory that holds the settings and the snapshot, created when missing.
QString configDirectory()
{
    QString dir = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (dir.isEmpty())
        dir = QDir::homePath() + QStringLiteral("/.config");
    MakePrivateDirectories(QFile::encodeName(dir).toStdString());
    return dir;
}
} // namespace

TForm1::TForm1(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::TForm1>())
{
    Accessibility::Install(); // before any of the widgets below can be asked for
    ui->setupUi(this);
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::WindowStaysOnTopHint);
    move(251, 121);
    setAttribute(Qt::WA_QuitOnClose, false); // the program ends through FormClose, not by Qt's rule

    // The form's font: 15 pixels of the Traditional Chinese face or its substitute.
    QFont formFont = font();
    formFont.setPixelSize(15);
    setFont(formFont);

    FontDialog1Font = QFont(QStringLiteral("Arial"));
    FontDialog1Font.setBold(true);
    FontDialog1Font.setPixelSize(27);
    ui->StaticText1->setFont(FontDialog1Font);
    ui->StaticText1->installEventFilter(this);
    m_progress = new ProgressStrip(this);
    m_progress->hide();
    m_caption = new TimerCaption(*ui->StaticText1, this);
    m_caption->hide();
    m_caption->installEventFilter(this); // pressed and dragged as the display is
    SetRunningSigns(false);
    // The display takes the window's focus, so that a screen reader reads its time when the
    // window is activated and speaks it again at each announcement.
    ui->StaticText1->setFocusPolicy(Qt::StrongFocus);
    ui->PopupMenu1->setAccessibleName(tr("Tickaro menu"));
    connect(this, &TForm1::AlarmRaised, this, &TForm1::AnnounceTime);

    // Shortcuts act while this window is active, also those of the submenus' items.
    const QList<QAction *> menuActions = ui->PopupMenu1->actions();
    for (QAction *action : menuActions) {
        addAction(action);
        if (QMenu *submenu = action->menu())
            addActions(submenu->actions());
    }
    for (QAction *action : actions())
        action->setShortcutContext(Qt::WindowShortcut);
    // Shift+F10 opens the menu as the Menu key does, for keyboards without that key.
    new QShortcut(
        QKeySequence(Qt::SHIFT | Qt::Key_F10), this, this,
        [this] {
            const QPoint at = inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
            QContextMenuEvent event(QContextMenuEvent::Keyboard, at, mapToGlobal(at));
            QCoreApplication::sendEvent(this, &event);
        },
        Qt::WindowShortcut);

    connect(ui->NStart, &QAction::triggered, this, [this] { TApplication::Guard([this] { StartStopCommand(); }); });
    connect(ui->NReset, &QAction::triggered, this, [this] { TApplication::Guard([this] { ResetCommand(); }); });
    ui->NAddMinute->setShortcuts({QKeySequence(Qt::Key_Plus), QKeySequence(Qt::KeypadModifier | Qt::Key_Plus)});
    connect(ui->NAddMinute, &QAction::triggered, this, [this] { TApplication::Guard([this] { AddMinuteCommand(); }); });
    connect(ui->NTimerSetting, &QAction::triggered, this,
            [this] { TApplication::Guard([this] { NTimerSettingClick(); }); });
    // Each appearance command is a change of the settings.
    connect(ui->TransparencyGroup, &QActionGroup::triggered, this, [this](QAction *item) {
        TApplication::Guard([this, item] {
            NTransparencyClick(item);
            SaveChangedSettings();
            ExplainOpacity();
        });
    });
    connect(ui->NSetFont, &QAction::triggered, this, [this] {
        TApplication::Guard([this] {
            const QFont before = FontDialog1Font;
            NSetFontClick();
            if (FontDialog1Font != before)
                SaveChangedSettings();
        });
    });
    connect(ui->DisplayTypeGroup, &QActionGroup::triggered, this, [this] {
        TApplication::Guard([this] {
            NDisplayTypeClick();
            SaveChangedSettings();
        });
    });
    connect(ui->NAlwaysOnTOP, &QAction::triggered, this, [this] {
        TApplication::Guard([this] {
            NAlwaysOnTOPClick();
            SaveChangedSettings();
            ExplainKeepOnTop();
        });
    });
    connect(ui->NShowTitle, &QAction::triggered, this, [this] {
        TApplication::Guard([this] {
            NShowTitleClick();
            SaveChangedSettings();
        });
    });
    connect(ui->NAbout, &QAction::triggered, this, [this] { TApplication::Guard([this] { NAboutClick(); }); });
    connect(ui->NExit, &QAction::triggered, this, [this] { TApplication::Guard([this] { NExitClick(); }); });

    MMTimer = std::make_unique<TMMTimer>();
    MMTimer->SetResolution(MMTimer->FTimeCaps.wPeriodMin);
    MMTimer->FInterval = 10;
    // This thread sleeps until the next tick that changes something and takes the ticks
    // itself: no timer thread wakes at every period (ScheduleHandOver).
    MMTimer->SetPacedByOwner(true);
    ZeroTime = TCounterTime{};
    m_count.Reset(ZeroTime);

    const QString dir = configDirectory();
    IniFileName = dir + QStringLiteral("/Tickaro.ini");
    TmpFileName = dir + QStringLiteral("/Tickaro.tmp");
    m_sequenceStore = std::make_unique<SequenceStore>();
    // Before the window follows the count: a phase's length is its start value by then.
    m_runner = new SequenceRunner(*this, m_count);
    connect(m_runner, &SequenceRunner::Changed, this, &TForm1::UpdateCaptionLine);
    FollowCount();
    Form1 = this; // the settings dialog reaches this window through the global
}

void TForm1::FollowCount()
{
    // The display shows the count as each event's tick left it (drawn once at the end of a
    // burst); a screen reader hears each new phase.
    connect(&m_count, &CountModel::ValueChanged, this, &TForm1::UpdateDisplay);
    connect(&m_count, &CountModel::WarningChanged, this, &TForm1::ShowWarningChange);
    connect(&m_count, &CountModel::PlaceChanged, this, [this] {
        UpdateDisplay();
        AnnounceTime();
    });
    // One sound for a run: its noticed alarm, or the chime of its noticed phase end.
    connect(&m_count, &CountModel::AlarmReached, this, [this](bool timeIsUp, bool noticed) {
        if (noticed)
            SoundAlarm(timeIsUp);
    });
    connect(&m_count, &CountModel::PhaseEnded, this, [this](const QString &, qint64, bool noticed) {
        if (noticed)
            ChimePhaseEnd();
    });
    // Stopped by a rule, or at a phase that waits, which is what is kept.
    const auto stop = [this] {
        if (IsRunning())
            ControlTimer();
    };
    connect(&m_count, &CountModel::StoppedByRule, this, stop);
    connect(&m_count, &CountModel::WaitReached, this, stop);
    connect(&m_count, &CountModel::ZeroReached, this, [this] { m_atEnd = true; });
    connect(&m_count, &CountModel::OvertimeBegan, this, &TForm1::EnterOvertime);
    connect(&m_count, &CountModel::AutoResetReached, this, [this] { ResetTimer(ResetBy::Rule); });
    // A command's change off the schedule (Add a Minute, a snooze, Skip), before the
    // features hear of it.
    connect(&m_count, &CountModel::Adjusted, this, [this] {
        ScheduleHandOver(); // after the warning: a count taken out of it is woken at it again
        SetRunningSigns(IsRunning());
        UpdateDisplay();
        AnnounceTime();
    });
}

void TForm1::UseTimerName(const QString &name)
{
    if (name.isEmpty())
        return;
    m_timerName = name;
    const QString dir = QFileInfo(IniFileName).path();
    IniFileName = dir + QStringLiteral("/Tickaro-%1.ini").arg(name);
    TmpFileName = dir + QStringLiteral("/Tickaro-%1.tmp").arg(name);
    setWindowTitle(MainWindowTitle(name, PhaseCaption()));
    UpdateCaptionLine();
}

TForm1::~TForm1()
{
    // What ticks the count goes before anything else; the notifier before the descriptor
    // it watches is closed.
    m_tickNotifier.reset();
    MMTimer.reset();
    m_settingsDialog.reset();
    if (Form1 == this)
        Form1 = nullptr;
}

bool TForm1::IsTimeEqual(const TCounterTime &time) const
{
    return ::IsTimeEqual(CurTime, time);
}

void TForm1::ParseTime(const QString &text, TCounterTime &time) const
{
    ::ParseTime(text.toStdString(), time);
}

void TForm1::SetRunningSigns(bool running)
{
    ui->NStart->setText(running ? tr("Stop") : tr("Start"));
    ui->NLap->setEnabled(running);
    // Grey while stopped, whatever else holds; counting: red past zero, orange in the warning.
    const QColor colour = !running            ? kStoppedColor
                          : m_count.Over()    ? kOverColor
                          : m_count.Warning() ? kWarningColor
                                              : kRunningColor;
    QPalette palette = ui->StaticText1->palette();
    palette.setColor(QPalette::WindowText, colour);
    ui->StaticText1->setPalette(palette);
    m_progress->SetColour(colour);
}

void TForm1::AnnounceTime()
{
    // One announcement per moment, sent once its rules have all run: an alarm that stops
    // the count, or one at the warning, is heard once, with the display as the moment left it.
    if (std::exchange(m_announcePending, true))
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_announcePending = false;
            Accessibility::AnnounceDisplay(ui->StaticText1);
        },
        Qt::QueuedConnection);
}

void TForm1::ControlTimer()
{
    if (!IsRunning()) {
        UpdateWarning();
        MMTimer->FOnTimer = &TForm1::TickHandOver;
        MMTimer->FUserData = this;
        MMTimer->SetEnabled(true);
        if (MMTimer->FEnabled)
            m_count.Start();
        WatchTicks();
        ScheduleHandOver();
        SetRunningSigns(IsRunning());
    } else {
        // A command stops the count at this instant: the quiet ticks counted so far are
        // part of it. A rule stops it at its own tick: what follows is discarded.
        if (!m_inTick)
            ApplyPendingTicks();
        MMTimer->SetEnabled(false);
        m_pendingTicks.store(0);
        m_count.Stop();
        SetRunningSigns(false);
    }
    ui->NTimerSetting->setEnabled(!IsRunning());
    AnnounceTime();
    Q_EMIT RunningChanged(IsRunning());
}

void TForm1::StartStopCommand()
{
    if (SilenceAlarm() && !IsRunning())
        return;
    ControlTimer();
}

void TForm1::StopCommand()
{
    SilenceAlarm();
    if (IsRunning())
        ControlTimer();
}

void TForm1::ResetCommand()
{
    Q_EMIT ResetCommanded(); // what the reset loses can still be taken
    ResetTimer();
}

void TForm1::AddMinuteCommand()
{
    // Right at the end, what the user means is one more minute from now. The end may be
    // among the ticks counted up to this instant.
    CatchUp();
    const bool snooze = m_atEnd && m_alarmOut && !IsRunning() && m_options.IsOn(Flag::Reverse);
    SilenceAlarm();
    if (snooze)
        Snooze(6000);
    else
        AddToCountdown(6000);
}

void TForm1::AddToCountdown(std::int64_t hundredths)
{
    if (!m_options.IsOn(Flag::Reverse))
        return;
    CatchUp(); // added to the value of this instant
    m_count.Add(hundredths, WarnAt());
}

QString TForm1::RunForCaller(const std::function<void()> &command, QString *notSaved)
{
    QStringList messages;
    QStringList *const outer = std::exchange(callerMessages, &messages);
    const TApplication::MessageSink sink = TApplication::SetMessageSink(&keepForCaller);
    const bool forCaller = std::exchange(m_forCaller, true);
    QString *const outerNotSaved = std::exchange(m_notSavedForCaller, notSaved);
    try {
        command();
    } catch (...) {
        TApplication::ShowException(std::current_exception());
    }
    m_notSavedForCaller = outerNotSaved;
    m_forCaller = forCaller;
    TApplication::SetMessageSink(sink);
    callerMessages = outer;
    return messages.join(u' ');
}

void TForm1::CatchUp()
{
    if (IsRunning() && !m_inTick)
        ApplyPendingTicks();
}

void TForm1::ResetTimer(ResetBy by)
{
    Q_EMIT CountResetting();
    if (by == ResetBy::Command)
        SilenceAlarm();
    const bool wasRunning = IsRunning();
    if (wasRunning) {
        MMTimer->SetEnabled(false);
        m_pendingTicks.store(0);
        m_count.Stop();
        SetRunningSigns(false);
        ui->NTimerSetting->setEnabled(true);
    }
    // Neither over nor in the warning while the sequence rewinds (its listeners keep the
    // count), then at the start.
    m_count.SetValue(CurTime, false, ZeroTime);
    m_runner->Rewind(); // a sequence goes back to its first phase
    m_count.Reset(m_options.IsOn(Flag::Reverse) ? RevFromTime : ZeroTime);
    UpdateDisplay();
    AnnounceTime();
    if (wasRunning)
        Q_EMIT RunningChanged(false);
    Q_EMIT CountReset(by == ResetBy::Rule);
}

QString TForm1::ShownText() const
{
    const QString text = QString::fromLatin1(FormatTime(CurTime, GetDisplayType()));
    return m_count.Over() ? u'-' + text : text;
}

void TForm1::UpdateDisplay()
{
    if (m_deferDisplay) {
        m_displayDirty = true;
        return;
    }
    // The display ignores the text it already shows, so an unchanged caption costs nothing.
    const QString text = ShownText();
    const bool signChanged = text.startsWith(u'-') != ui->StaticText1->text().startsWith(u'-');
    ui->StaticText1->setText(text);
    // A tick never refits the window, except where the overtime's sign comes or goes.
    if (signChanged)
        FitWindowToText();
    if (!m_progress->isHidden())
        m_progress->SetFraction(m_count.Over() ? 0.0
                                               : double(TotalHundredths(CurTime))
                                                     / double(std::max<std::int64_t>(TotalHundredths(RevFromTime), 1)));
}

void TForm1::TickHandOver(void *form)
{
    auto *self = static_cast<TForm1 *>(form);
    self->m_pendingTicks.fetch_add(1);
    self->PostHandOver();
}

void TForm1::WatchTicks()
{
    // The timer keeps one descriptor for its life: one notifier serves every run.
    if (m_tickNotifier || MMTimer->Descriptor() < 0)
        return;
    m_tickNotifier = std::make_unique<QSocketNotifier>(MMTimer->Descriptor(), QSocketNotifier::Read);
    connect(m_tickNotifier.get(), &QSocketNotifier::activated, this, [this] {
        // A nested event loop inside a tick's rules: the tick's own end takes these ticks
        // and arms the next wake; until then the descriptor would stay readable.
        if (m_inTick) {
            m_tickNotifier->setEnabled(false);
            return;
        }
        ApplyPendingTicks();
    });
}

void TForm1::PostHandOver()
{
    if (!m_handOverPosted.exchange(true))
        QMetaObject::invokeMethod(this, &TForm1::ApplyPendingTicks, Qt::QueuedConnection);
}

void TForm1::ScheduleHandOver()
{
    if (!IsRunning())
        return;
    const CountState count = CountNow();
    std::int64_t quiet = StepsUntilShownChange(CurTime, GetDisplayType(), count.forward || count.over);
    // The moments of the engine that applies the ticks: an alarm, the warning, zero, a phase's end.
    if (const std::int64_t event = TicksUntilEvent(count, TickSetup()); event > 0 && event < quiet)
        quiet = event;
    // Ticks are counted from the clock, not from the wake-ups: sleeping long loses none.
    MMTimer->WakeAfter(static_cast<std::uint64_t>(std::max<std::int64_t>(quiet, 1)));
    if (m_tickNotifier)
        m_tickNotifier->setEnabled(true);
}

void TForm1::ApplyPendingTicks()
{
    // Clear the flag before taking the ticks, so a tick counted after the exchange
    // posts a new hand-over and none is left behind.
    m_handOverPosted.store(false);
    std::uint64_t ticks = m_pendingTicks.exchange(0);
    if (MMTimer)
        ticks += MMTimer->TakeTicks();
    ApplyTicks(ticks);
    if (IsRunning())
        ScheduleHandOver();
}

void TForm1::ApplyTicks(std::uint64_t ticks)
{
    if (ticks == 0 || !IsRunning())
        return;
    // A burst is drawn once, at its end.
    m_deferDisplay = ticks > 1;
    m_inTick = true;
    // A rule that stops the count ends the run: no tick is applied after a stop.
    const CountRun run = m_count.Plan(TickSetup(), std::int64_t(std::min<std::uint64_t>(ticks, INT64_MAX)));
    m_appliedTicks += std::uint64_t(run.ticksUsed);
    m_count.Apply(run, WarnAt()); // each event to everyone who follows the count (FollowCount)
    m_inTick = false;
    m_deferDisplay = false;
    ShowDeferredDisplay();
}

void TForm1::ShowDeferredDisplay()
{
    if (!m_displayDirty)
        return;
    const bool deferring = m_deferDisplay;
    m_deferDisplay = false;
    m_displayDirty = false;
    UpdateDisplay();
    m_deferDisplay = deferring;
}

CountRules TForm1::Rules() const
{
    return TickSetup().rules;
}

CountSetup TForm1::TickSetup() const
{
    return TickSetup(m_runner && m_runner->Active());
}

CountSetup TForm1::TickSetup(bool sequence) const
{
    // A sequence's last end rings as a countdown's zero with the alarm set does; without the
    // alarm's own time, whose moment is then zero as well.
    const bool alarm = m_options.IsOn(Flag::EnableAlarm);
    const CountRules rules{alarm || sequence,
                           alarm ? AlarmAtTime : ZeroTime,
                           m_options.IsOn(Flag::AlarmAtZero) || sequence,
                           m_options.IsOn(Flag::StopWhenAlarm),
                           m_options.IsOn(Flag::AutoReset),
                           m_options.IsOn(Flag::Overtime)};
    // The warning acts on a count down only, whichever direction the settings show.
    return CountSetup{rules, WarnAtTime, RevFromTime};
}

void TForm1::ApplyCountRun(const CountRun &run)
{
    m_count.Apply(run, WarnAt());
}

TCounterTime TForm1::WarnAt() const
{
    return WarningSet() ? WarnAtTime : ZeroTime;
}

void TForm1::SetCount(const TCounterTime &value, bool over)
{
    m_count.SetValue(value, over, WarnAt());
}

void TForm1::CountUp()
{
    ApplyTicks(1);
}

void TForm1::CountDown()
{
    ApplyTicks(1);
}

void TForm1::EnterOvertime()
{
    // Running or stopped there by the alarm, the count is over from now on: the ticks that
    // follow, also in this burst, count how far.
    SetCount(CurTime, true);
    UpdateDisplay();
    SetRunningSigns(IsRunning());
    AnnounceTime();
}

void TForm1::ShowValue(const TCounterTime &value, bool over)
{
    SetCount(value, over);
    ScheduleHandOver();
    SetRunningSigns(IsRunning());
    UpdateDisplay();
}

bool TForm1::WarningSet() const
{
    return !::IsTimeEqual(WarnAtTime, ZeroTime) && m_options.IsOn(Flag::Reverse);
}

void TForm1::UpdateWarning()
{
    m_count.UpdateWarning(WarnAt());
}

void TForm1::ShowWarningChange()
{
    SetRunningSigns(IsRunning());
    if (m_count.Warning() && IsRunning())
        AnnounceTime();
}

bool TForm1::FormClose()
{
    const bool closing = std::exchange(m_inFormClose, true);
    const auto done = qScopeGuard([this, closing] { m_inFormClose = closing; });
    if (m_settingsLoaded && m_options.IsOn(Flag::SaveWhenExit)) {
        try {
            SaveSettings(IniFileName);
        } catch (const std::exception &error) {
            // Asked while no one is there to answer, or a signal came while the boxes waited.
            const auto unattended = [this, &error] {
                qWarning().noquote()
                    << tr("tickaro: %1; the settings were not saved").arg(QString::fromUtf8(error.what()));
                return closeFiles();
            };
            if (m_unattendedClose)
                return unattended();
            TApplication::ShowException(std::current_exception());
            if (m_unattendedClose)
                return unattended();
            // Without a way out, a read-only configuration would keep the program open.
            const bool leave = QMessageBox::question(this, QStringLiteral("Tickaro"),
                                                     tr("The settings could not be saved. Exit without saving?"))
                               == QMessageBox::Yes;
            if (m_unattendedClose)
                return unattended();
            if (!leave)
                return false;
        }
    }
    return closeFiles();
}

bool TForm1::closeFiles()
{
    // By its name: a link put there goes, never what it points to.
    ::unlink(QFile::encodeName(TmpFileName).constData());
    m_tickNotifier.reset(); // before the descriptor it watches is closed
    MMTimer.reset();
    m_count.Stop(); // nothing ticks it any more
    return true;
}

bool TForm1::CloseUnattended()
{
    if (m_inFormClose) {
        // A close already waits on the user's answer (Exit, and its save failed): it goes
        // on without one. The window would take no second close meanwhile.
        m_unattendedClose = true;
        if (auto *box = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            box->reject();
        return true;
    }
    // A dialog left open (a logout while the settings are edited) is cancelled first, as
    // its Cancel would: the settings dialog's Cancel reads back the snapshot that the close
    // removes, and a box saying it could not would wait for no one.
    for (int open = 0; open < 8; ++open) {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            break;
        dialog->reject();
    }
    const bool unattended = std::exchange(m_unattendedClose, true);
    const bool closed = close();
    m_unattendedClose = unattended;
    return closed;
}

void TForm1::closeEvent(QCloseEvent *event)
{
    if (m_closed) {
        event->accept();
        return;
    }
    bool closing = false;
    TApplication::Guard([this, &closing] { closing = FormClose(); });
    if (!closing) {
        event->ignore();
        return;
    }
    m_closed = true;
    event->accept();
    Q_EMIT Closed();
}

void TForm1::contextMenuEvent(QContextMenuEvent *event)
{
    ui->PopupMenu1->exec(event->globalPos());
}

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != ui->StaticText1 && watched != m_caption)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton) {
            m_pressed = true;
            m_dragging = false;
            m_pressGlobal = mouse->globalPosition().toPoint();
            m_windowAtPress = pos();
            return true;
        }
        break;
    }
    case QEvent::MouseMove: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (!m_pressed)
            break;
        const QPoint delta = mouse->globalPosition().toPoint() - m_pressGlobal;
        if (!m_dragging && delta.manhattanLength() >= QApplication::startDragDistance()) {
            m_dragging = true;
            // Where the program may place its own window (X11), it follows the pointer
            // itself and stays under the point pressed; a window manager's move would
            // start from the pointer as it is now, a drag distance late. On Wayland only
            // the compositor can move it.
            if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")) && windowHandle()
                && windowHandle()->startSystemMove()) {
                m_pressed = false;
                return true;
            }
        }
        if (m_dragging)
            move(m_windowAtPress + delta);
        return true;
    }
    case QEvent::MouseButtonRelease: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton && m_pressed) {
            const bool click = !m_dragging;
            m_pressed = false;
            m_dragging = false;
            if (click)
                TApplication::Guard([this] { StartStopCommand(); });
            return true;
        }
        break;
    }
    case QEvent::Paint:
        // The window is up: the sound the settings name can be opened (LoadSettingsAtStartup).
        if (m_deferredSound)
            QMetaObject::invokeMethod(this, &TForm1::OpenDeferredSound, Qt::QueuedConnection);
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}
