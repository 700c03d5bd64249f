// SPDX-License-Identifier: MIT
// A time field: shows and enforces the mask 00:00:00.00 while typing, and reads and
// writes the eight digits without separators.
#pragma once

#include <QLineEdit>

class TMaskEdit : public QLineEdit {
    Q_OBJECT
    // Lets the form description give the design-time text as the eight digits.
    Q_PROPERTY(QString timeText READ timeText WRITE setTimeText)
public:
    // What an incomplete field says when it is left or confirmed.
    static const char kInvalidInput[]; // the message, as translations know it
    static const QString InvalidInputMessage;

    explicit TMaskEdit(QWidget *parent = nullptr);

    // The eight-character text. A text assigned by setTimeText() comes back exactly
    // as given until the user edits the field; after an edit, unfilled positions at
    // the end are dropped and unfilled positions before a digit read as blanks.
    QString timeText() const;
    // Never refused, whatever the text: a stored value may be anything.
    void setTimeText(const QString &text);

    // All eight positions hold digits.
    bool isComplete() const;
    // Changed by the user since the last assignment or Esc: the check on leaving applies.
    bool isModified() const { return m_modified; }
    // A field edited since its last assignment must be complete: an incomplete one beeps,
    // reports it, takes the focus back and gives false. An assigned text passes as it
    // stands, since the settings load accepted it.
    bool validateEdit();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // Enough to put the field back as it was when it received the focus.
    struct State {
        QString assigned;
        QString text; // eight positions (blank where unfilled) when masked, else as shown
        bool masked = true;
        bool edited = false;
    };
    State state() const;
    void restore(const State &state);
    void showMasked(const QString &positions);
    void showRaw(const QString &text);
    void switchToMask();
    QString positions() const;
    void checkAfterFocusLeft();

    QString m_assigned;
    bool m_edited = false; // since the last assignment: timeText() reads the mask
    bool m_modified = false;
    bool m_updating = false; // text changes made here are not the user's
    bool m_complaining = false;
    State m_atFocusIn;
};
