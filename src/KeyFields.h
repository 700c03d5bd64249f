// SPDX-License-Identifier: MIT
// The settings dialog's global keys: a field per action that records one key combination
// (its clear button takes the key away), what each key cannot be had for, and which way of
// global keys the session offers.
#pragma once

#include "TimerOptions.h"

#include <QObject>
#include <QString>

#include <array>
#include <functional>

class QGroupBox;
class QKeySequenceEdit;
class QLabel;
class QPushButton;

class KeyFields : public QObject {
    Q_OBJECT
public:
    using Key = TimerOptions::Key;
    // How much taller the fields make the group they are added to.
    static constexpr int kHeight = 128;

    // Adds the fields to `box` from `top` down, and makes the box kHeight taller.
    KeyFields(QGroupBox &box, int top);

    QString Text(Key key) const;
    void SetText(Key key, const QString &text);
    // Each key's reason (empty: it works) and the way in use, as the global keys give them;
    // a button beside the way when it offers one (its caption; empty: none).
    void ShowNotes(const std::function<QString(Key)> &note, const QString &way, const QString &button = QString());
    QKeySequenceEdit &Field(Key key) const { return *m_fields[std::size_t(key)]; }
    const QLabel &Notes() const { return *m_notes; }
    const QLabel &Way() const { return *m_way; }
    QPushButton &WayButton() const { return *m_wayButton; }

Q_SIGNALS:
    // The user recorded or cleared a key (not a load).
    void Changed(TimerOptions::Key key);
    void WayButtonClicked();

private:
    void recorded(Key key);

    std::array<QKeySequenceEdit *, TimerOptions::kKeys> m_fields{}; // children of the box
    QLabel *m_way = nullptr;
    QPushButton *m_wayButton = nullptr;
    QLabel *m_notes = nullptr;
    std::array<QString, TimerOptions::kKeys> m_refused; // a recorded key refused, and why
    bool m_loading = false;
};
