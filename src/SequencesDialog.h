// SPDX-License-Identifier: MIT
// The "Sequences" dialog: a list of named sequences in their text notation, added, changed,
// removed and reordered, each text checked as it is typed.
#pragma once

#include "SequenceBook.h"

#include <QDialog>
#include <QStringList>

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

class SequencesDialog : public QDialog {
    Q_OBJECT
public:
    // The most sequences the dialog holds: what the settings file stores.
    static constexpr int kMaxSequences = int(kMaxStoredSequences);

    // texts: one sequence each, with its name ("Pomodoro: Work 25m, Rest 5m x4, Long rest 15m").
    // room: how many the store takes (fewer than kMaxSequences while stored values that
    // cannot be used keep their keys).
    explicit SequencesDialog(const QStringList &texts, QWidget *parent = nullptr, int room = kMaxSequences);

    // The sequences in the list's order: as given or typed, and in their canonical notation
    // once OK accepted them (what to store; after Cancel, store nothing).
    QStringList texts() const;

    // The current sequence's problem as the dialog shows it beside the field ("character 12:
    // ..."); empty while it has none.
    QString problem() const;

    // OK: refused (the first sequence in the way selected, its problem shown, the cursor
    // where its text fails) while a text cannot be read, a name is empty or taken twice, or
    // there are too many; else every text becomes canonical and the dialog closes.
    void accept() override;

    QListWidget *list() const { return m_list; }
    QLineEdit *field() const { return m_field; }

private:
    struct Check {
        QString problem; // empty: none
        int cursor = -1; // where in the text it fails, in UTF-16 units; -1: nowhere in particular
        QString canonical; // the canonical text, when it has no problem
    };
    // The problem of each row, in the list's order; names are compared across rows.
    QList<Check> checkAll() const;
    void addSequence();
    void removeSequence();
    void moveSequence(int by);
    void currentChanged();
    void fieldEdited(const QString &text);
    // Marks each row, the field and the buttons by what checkAll finds.
    void showChecks();

    int m_room;
    QListWidget *m_list;
    QLineEdit *m_field;
    QAction *m_mark; // the field's warning icon
    QLabel *m_problem;
    QPushButton *m_add;
    QPushButton *m_remove;
    QPushButton *m_up;
    QPushButton *m_down;
};
