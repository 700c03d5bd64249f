// SPDX-License-Identifier: MIT
// A time field: shows and enforces the mask 00:00:00.00 while typing, and reads and
// writes the eight digits without separators.
#pragma once

#include <QLineEdit>

class TMaskEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TMaskEdit(QWidget *parent = nullptr);

    // The eight-character text. A text assigned by setTimeText() comes back exactly
    // as given until the user edits the field; after an edit, unfilled positions at
    // the end are dropped and unfilled positions before a digit read as blanks.
    QString timeText() const;
    // Never refused, whatever the text: a stored value may be anything.
    void setTimeText(const QString &text);

private:
    QString maskedDigits() const;

    QString m_assigned;
    bool m_edited = false;
};
