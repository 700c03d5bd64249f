// SPDX-License-Identifier: MIT
// The popup menu's "Countdown" submenu: the presets, then the recent start times that are
// not presets (most recent first), then the stored sequences; Alt+1 to Alt+9 choose the
// first nine. Choosing a time selects the reverse count from it, reset to it, stopped;
// choosing a sequence starts it. "Sequences..." edits them.
#pragma once

#include <QList>
#include <QObject>

#include <string>
#include <vector>

class QAction;
class StateStore;
class TForm1;

class CountdownMenu : public QObject {
    Q_OBJECT
public:
    CountdownMenu(TForm1 &form, StateStore &store);

    // The recent start times, most recent first.
    const std::vector<std::string> &Recent() const { return m_recent; }
    // The submenu's time and sequence items, in order.
    const QList<QAction *> &Items() const { return m_items; }

private:
    void rebuild();
    void onRunningChanged(bool running);

    TForm1 &m_form;
    StateStore &m_store;
    std::vector<std::string> m_recent;
    QList<QAction *> m_items;
    QAction *m_edit = nullptr;
};
