// SPDX-License-Identifier: MIT
#include "TrayIcon.h"

#include "Platform.h"
#include "SequenceRunner.h"
#include "TrayHost.h"
#include "TrayItemName.h"
#include "TrayPicture.h"
#include "Unit1.h"
#include "WindowTitles.h"
#include "ui_Unit1.h"

#include <QDBusConnection>
#include <QEvent>
#include <QMenu>

namespace {
// Closer than a second, so that a display changing every second never waits for a timer.
constexpr int kMinRefreshMs = 900;
// The toolkit numbers the bus items of a process in the order their icons were made.
int iconsMade = 0;
} // namespace

TrayIcon::TrayIcon(TForm1 &form) : m_form(form), m_menu(std::make_unique<QMenu>())
{
    m_look.setSingleShot(true);
    connect(&m_look, &QTimer::timeout, this, &TrayIcon::look);
    m_later.setSingleShot(true);
    connect(&m_later, &QTimer::timeout, this, &TrayIcon::look);

    // The window's own actions, one definition of each: their texts, shortcuts and
    // enabled states are the menu's.
    Ui::TForm1 &ui = *form.ui;
    m_menu->addAction(ui.NStart);
    m_menu->addAction(ui.NReset);
    m_menu->addAction(ui.NLap);
    m_menu->addAction(ui.NAddMinute);
    m_menu->addAction(form.Runner().SkipAction());
    m_menu->addAction(ui.NCountdown->menuAction());
    m_menu->addSeparator();
    m_showHide = m_menu->addAction(tr("Hide Window"));
    m_showHide->setObjectName(QStringLiteral("trayShowHide"));
    connect(m_showHide, &QAction::triggered, this, &TrayIcon::ToggleWindow);
    m_menu->addAction(ui.NTimerSetting);
    m_menu->addAction(ui.NHistory);
    m_menu->addSeparator();
    m_menu->addAction(ui.NExit);

    connect(ui.StaticText1, &StaticText::textChanged, this, &TrayIcon::changed);
    connect(&form, &TForm1::RunningChanged, this, &TrayIcon::changed);
    connect(&form, &TForm1::CountReset, this, &TrayIcon::changed);
    connect(&form, &TForm1::AlarmFired, this, &TrayIcon::changed);
    connect(&form, &TForm1::AlarmSilenced, this, &TrayIcon::changed);
    connect(&form.Runner(), &SequenceRunner::Changed, this, &TrayIcon::changed);
    // Emitted when the settings were loaded or the dialog's OK applied them.
    connect(&form, &TForm1::PresetsChanged, this, &TrayIcon::ApplyOption);
    form.installEventFilter(this);
    // The display covers the window: its first paint is the window's.
    ui.StaticText1->installEventFilter(this);
}

TrayIcon::~TrayIcon()
{
    m_form.removeEventFilter(this);
    m_form.ui->StaticText1->removeEventFilter(this);
    // The icon goes before the menu it shows.
    m_icon.reset();
}

bool TrayIcon::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_form.ui->StaticText1 && event->type() == QEvent::Paint && !m_started) {
        // Looked for after the window is up: the look-up is a bus call.
        m_started = true;
        QTimer::singleShot(0, this, &TrayIcon::ApplyOption);
    } else if (watched == &m_form) {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::WindowStateChange:
            // A minimised window is one to show.
            m_showHide->setText(m_form.isVisible() && !m_form.isMinimized() ? tr("Hide Window") : tr("Show Window"));
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void TrayIcon::ApplyOption()
{
    const bool on = m_started && m_form.Options().IsOn(TimerOptions::Flag::TrayIcon);
    if (!on) {
        // The window never stays hidden without the icon that would bring it back.
        if (m_icon && m_form.isHidden())
            ToggleWindow();
        m_icon.reset();
        m_named = false;
        return;
    }
    if (m_icon)
        return;
    if (!m_host) {
        m_host = std::make_unique<TrayHost>(QDBusConnection::sessionBus());
        connect(m_host.get(), &TrayHost::Changed, this, &TrayIcon::ApplyOption);
    }
    // The toolkit decides at its first icon, once for the process, whether it shows icons
    // on the bus or in an X11 tray, and made with no host there it would never use the
    // bus's: so the icon waits for a tray. Once made, the toolkit follows a tray that
    // restarts (registered again with a new watcher, docked again in a new X11 tray).
    if (!m_host->Present())
        return;
    m_icon = std::make_unique<QSystemTrayIcon>();
    ++iconsMade;
    m_icon->setContextMenu(m_menu.get());
    connect(m_icon.get(), &QSystemTrayIcon::activated, this, &TrayIcon::activated);
    m_faceShown = false;
    m_toolTip.clear();
    m_sinceShown.invalidate();
    m_sinceState.invalidate();
    look();
    m_icon->show();
    // A named timer's item in a panel's lists: its title as its window's ("tea - Tickaro"),
    // its id, which panels keep and list too, beside the program's ("Tickaro tea"). The
    // default timer's keeps the toolkit's names, the program's.
    const QString name = m_form.TimerName();
    if (!name.isEmpty())
        m_named = NameTrayItem(*m_icon, iconsMade, MainWindowTitle(name, QString()), QStringLiteral("Tickaro ") + name);
}

void TrayIcon::ToggleWindow()
{
    // A minimised window is brought back, not hidden: it is not to be seen either.
    if (m_form.isVisible() && !m_form.isMinimized()) {
        m_hiddenAt = m_form.pos();
        m_form.hide();
        return;
    }
    if (m_form.isHidden() && !m_hiddenAt.isNull())
        m_form.move(m_hiddenAt);
    BringWindowBack(m_form);
}

void TrayIcon::activated(QSystemTrayIcon::ActivationReason reason)
{
    // In an X11 tray a second click soon after the first comes as a double click: each
    // click shows or hides, or the one that should bring the window back would be lost.
    if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick)
        ToggleWindow();
    else if (reason == QSystemTrayIcon::MiddleClick)
        m_form.StartStopCommand();
}

void TrayIcon::changed()
{
    // A tick's change is looked at before the loop sleeps again: the picture then goes to
    // the bus with the launcher's progress, at one wake-up of the bus's thread. Also while
    // a change waits: a new state need not wait with it.
    if (m_icon && !m_look.isActive())
        m_look.start(0);
}

QString TrayIcon::toolTipText(const PanelFace &face) const
{
    const QString name = m_form.TimerName().isEmpty() ? QStringLiteral("Tickaro") : m_form.TimerName();
    const SequenceRunner &runner = m_form.Runner();
    const QString state = m_form.IsRinging()   ? tr("ringing")
                          : m_form.IsRunning() ? tr("running")
                          : runner.Waiting()   ? tr("waiting")
                                               : tr("stopped");
    // The time in whole minutes, as the picture shows it: a text that changed every second
    // would be sent to the panel every second, waking the program's bus thread and the
    // panel for a tooltip that is rarely looked at.
    QString digits = QString::fromStdString(face.digits);
    QString minutes;
    // From 100 minutes on the picture shows whole hours ("2h"), said in the language's words.
    if (digits.endsWith(u'h')) {
        digits.chop(1);
        //: whole hours of the count, as the tray's picture shows them from 100 minutes on ("2 h")
        minutes = tr("%1 h").arg(digits);
    } else {
        //: whole minutes of the count, as the tray's picture shows them ("24 min")
        minutes = tr("%1 min").arg(digits);
    }
    const CountState now = m_form.CountNow();
    QString time = minutes;
    if (!now.forward && now.over)
        //: a countdown past zero by this much ("3 min over")
        time = tr("%1 over").arg(minutes);
    else if (!now.forward)
        //: what a countdown has left ("24 min left")
        time = tr("%1 left").arg(minutes);
    QString text = name + u'\n' + tr("%1, %2", "the time, what the count does").arg(time, state);
    if (const Sequence *sequence = runner.Current()) {
        const std::optional<SequencePlace> next = NextPlace(*sequence, runner.Place());
        const SequencePhase *phase = next ? PhaseAt(*sequence, *next) : nullptr;
        text += u'\n'
                + (phase ? tr("%1, next: %2").arg(m_form.PhaseCaption(), QString::fromStdString(phase->label))
                         : tr("%1, the last").arg(m_form.PhaseCaption()));
    }
    return text;
}

PanelFace TrayIcon::faceNow() const
{
    PanelCount count;
    const CountState now = m_form.CountNow();
    count.value = now.value;
    count.start = m_form.RevFromTime;
    count.countdown = !now.forward;
    count.over = now.over;
    count.running = m_form.IsRunning();
    count.warning = m_form.IsWarning();
    count.ringing = m_form.IsRinging();
    return FacePanel(count);
}

void TrayIcon::look()
{
    if (!m_icon)
        return;
    const PanelFace face = faceNow();
    const QString tip = toolTipText(face);
    const bool newFace = !m_faceShown || face != m_face;
    if (!newFace && tip == m_toolTip)
        return;
    // Only a change that shows arms the timer: one armed for nothing would wake the
    // program for nothing, and one that restarted the spacing at every look would push
    // the pictures off the ticks for good. A new state (the colour, the red dot) shows at
    // once, unless the last new state did less than the spacing ago: a start just after a
    // reset is seen as it happens, and Space held down still makes about a picture a second.
    const bool newState = m_faceShown && (face.tone != m_face.tone || face.ringing != m_face.ringing);
    const auto elapsed = [](const QElapsedTimer &timer) { return timer.isValid() ? timer.elapsed() : kMinRefreshMs; };
    const qint64 since = newState ? elapsed(m_sinceState) : elapsed(m_sinceShown);
    if (since < kMinRefreshMs) {
        m_later.start(int(kMinRefreshMs - since));
        return;
    }
    m_sinceShown.start();
    if (newState)
        m_sinceState.start();
    if (newFace) {
        m_face = face;
        m_faceShown = true;
        m_icon->setIcon(TrayIconFor(face, m_form.ui->StaticText1->palette().color(QPalette::WindowText)));
    }
    if (tip != m_toolTip) {
        m_toolTip = tip;
        m_icon->setToolTip(tip);
    }
}
