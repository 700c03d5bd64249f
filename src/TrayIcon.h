// SPDX-License-Identifier: MIT
// The timer in the panel's tray: a picture of the minutes and the state, a tooltip, the
// window's commands in its menu, a click to show or hide the window, a middle click to
// start or stop. It follows the window's signals and the display's text, never the tick.
#pragma once

#include "PanelFace.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPoint>
#include <QString>
#include <QSystemTrayIcon>
#include <QTimer>

#include <memory>

class QAction;
class QMenu;
class TForm1;
class TrayHost;

class TrayIcon : public QObject {
    Q_OBJECT
public:
    explicit TrayIcon(TForm1 &form);
    ~TrayIcon() override;

    // Shows or hides the icon by the option, as the settings now hold it; nothing before
    // the window's first paint, after which the tray is looked for, and the icon made once
    // there is one (at once, or when a panel starts later).
    void ApplyOption();

    // Shows the window where it was, or hides it; the count goes on.
    void ToggleWindow();

    // For tests: the icon (null until looked for, or while the option is off), the
    // picture's state and the tooltip as last given to it.
    QSystemTrayIcon *Icon() const { return m_icon.get(); }
    const TrayHost *Host() const { return m_host.get(); }
    const PanelFace &Face() const { return m_face; }
    QString ToolTip() const { return m_toolTip; }
    QAction *ShowHideAction() const { return m_showHide; }
    QMenu *Menu() const { return m_menu.get(); }
    // Whether the bus item carries the timer's name (a named timer's, over the bus).
    bool ItemNamed() const { return m_named; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Something the picture or the tooltip shows may have changed: looked at once the
    // window's own handling of it is done, in the same turn of the event loop.
    void changed();
    // Gives the icon what changed, at most about once a second (and a new state at once):
    // what changed sooner waits, and nothing waits that would show nothing new.
    void look();
    PanelFace faceNow() const;
    void activated(QSystemTrayIcon::ActivationReason reason);
    QString toolTipText(const PanelFace &face) const;

    TForm1 &m_form;
    bool m_started = false;
    std::unique_ptr<QMenu> m_menu;
    QAction *m_showHide = nullptr; // owned by the menu
    std::unique_ptr<TrayHost> m_host;
    std::unique_ptr<QSystemTrayIcon> m_icon;
    PanelFace m_face;
    bool m_faceShown = false;
    bool m_named = false;
    QString m_toolTip;
    QElapsedTimer m_sinceShown; // since the icon was last given something new
    QElapsedTimer m_sinceState; // since it was last given a new state (colour, red dot)
    QTimer m_look; // a change to look at in this turn
    QTimer m_later; // a change that came too soon after the last
    QPoint m_hiddenAt;
};
