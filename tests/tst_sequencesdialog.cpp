// SPDX-License-Identifier: MIT
// The Sequences dialog on the real widgets, offscreen: texts checked as typed with where they
// fail, what OK refuses and what it gives back, reordering and removing by buttons and keys,
// and the bound on how many there are.
#include "SequencesDialog.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QTest>

namespace {
QPushButton *button(const SequencesDialog &dialog, const QString &text)
{
    const QList<QPushButton *> buttons = dialog.findChildren<QPushButton *>();
    for (QPushButton *b : buttons)
        if (b->text() == text)
            return b;
    return nullptr;
}

// Replaces the field's text by typing, as a user does.
void typeInto(QLineEdit *field, const QString &text)
{
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    // One key event with the whole text, as an input method commits it: keyClicks takes Latin-1 only.
    QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, text, Qt::NoModifier);
}

QStringList strings(std::initializer_list<const char *> list)
{
    QStringList out;
    for (const char *text : list)
        out << QString::fromUtf8(text);
    return out;
}

void showActive(QWidget &window)
{
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}
} // namespace

class TestSequencesDialog : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void texts_data()
    {
        QTest::addColumn<QStringList>("given");
        QTest::addColumn<int>("row"); // the row typed into
        QTest::addColumn<QString>("typed"); // null: nothing typed
        QTest::addColumn<QString>("problem"); // shown beside the field; empty: none
        QTest::addColumn<int>("cursor"); // where a refused OK leaves the cursor; -1: accepted
        QTest::addColumn<QStringList>("result"); // texts() after OK

        const QStringList two{QStringLiteral("Pomodoro: Work 25m, Rest 5m x4, Long rest 15m"),
                              QStringLiteral("Tabata: On 20s, Off 10s x8")};
        QTest::newRow("given texts come back exactly") << two << 0 << QString() << QString() << -1 << two;
        QTest::newRow("a typed text comes back canonical")
            << two << 1 << QStringLiteral("Talk:intro 300,  Body 20M ,Q&A 1h x1, end 90s wait") << QString() << -1
            << QStringList{two.at(0), QStringLiteral("Talk: intro 5m, Body 20m, Q&A 1h x1, end 1m30s wait")};
        // The emoji is one character and two UTF-16 units: the column counts the first, the
        // cursor the second.
        QTest::newRow("a text that cannot be read, with where")
            << two << 1 << QStringLiteral("🏃: Go 5m, Rest 5q") << QStringLiteral("character 16: phase 2: ") << 16
            << QStringList();
        QTest::newRow("a text that ends too early")
            << two << 0 << QStringLiteral("🏃 Run: Go 5m, Rest")
            << QStringLiteral("character 19: phase 2 has no duration after its label") << 19 << QStringList();
        QTest::newRow("no name") << two << 0 << QStringLiteral("Work 25m, Rest 5m")
                                 << QStringLiteral("needs a name before a colon") << 0 << QStringList();
        QTest::newRow("a name taken twice, in another case")
            << two << 1 << QStringLiteral("pomodoro: Work 50m, Rest 10m")
            << QStringLiteral("has the same name as sequence 1, \"Pomodoro\" (names are the same whatever their case")
            << 0 << QStringList();
        QTest::newRow("a stored text that cannot be read")
            << QStringList{QStringLiteral("Broken: Work")} + two << 0 << QString()
            << QStringLiteral("character 13: phase 1 has no duration") << 12 << QStringList();
    }
    void texts()
    {
        QFETCH(QStringList, given);
        QFETCH(int, row);
        QFETCH(QString, typed);
        QFETCH(QString, problem);
        QFETCH(int, cursor);
        QFETCH(QStringList, result);
        SequencesDialog dialog(given);
        showActive(dialog);
        QCOMPARE(dialog.texts(), given);
        dialog.list()->setCurrentRow(row);
        QCOMPARE(dialog.field()->text(), given.at(row));
        if (!typed.isNull()) {
            typeInto(dialog.field(), typed);
            QCOMPARE(dialog.list()->item(row)->text(), typed);
        }
        QVERIFY2(dialog.problem().startsWith(problem), qPrintable(dialog.problem()));
        QCOMPARE(dialog.problem().isEmpty(), problem.isEmpty());
        // The field is marked, and says why to a screen reader.
        if (!problem.isEmpty())
            QCOMPARE(QAccessible::queryAccessibleInterface(dialog.field())->text(QAccessible::Description),
                     dialog.problem());
        QCOMPARE(dialog.list()->item(row)->icon().isNull(), problem.isEmpty());

        dialog.list()->setCurrentRow(given.size() - 1 == row ? 0 : given.size() - 1);
        dialog.accept();
        if (cursor < 0) {
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
            QCOMPARE(dialog.texts(), result);
            // Canonical text reads back as itself.
            SequencesDialog again(result);
            again.accept();
            QCOMPARE(again.texts(), result);
            return;
        }
        // Refused: nothing changed, the sequence in the way selected with the cursor where it fails.
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.list()->currentRow(), row);
        QVERIFY2(dialog.problem().startsWith(problem), qPrintable(dialog.problem()));
        QCOMPARE(dialog.field()->cursorPosition(), cursor);
        QCOMPARE(QApplication::focusWidget(), dialog.field());
        QCOMPARE(dialog.texts().value(row), typed.isNull() ? given.at(row) : typed);
    }

    // Move Up and Down by button and by key, Delete, and Add with its mnemonic.
    void reorderAndRemove()
    {
        SequencesDialog dialog({QStringLiteral("A: X 1m"), QStringLiteral("B: Y 2m"), QStringLiteral("C: Z 3m")});
        showActive(dialog);
        QListWidget *list = dialog.list();
        list->setFocus();
        list->setCurrentRow(2);
        QTest::keyClick(list, Qt::Key_Up, Qt::ControlModifier);
        QTest::keyClick(list, Qt::Key_Up, Qt::ControlModifier);
        QTest::keyClick(list, Qt::Key_Up, Qt::ControlModifier); // at the top already: nothing
        QCOMPARE(dialog.texts(), strings({"C: Z 3m", "A: X 1m", "B: Y 2m"}));
        QCOMPARE(list->currentRow(), 0);
        QVERIFY(!button(dialog, QStringLiteral("Move &Up"))->isEnabled());
        QTest::mouseClick(button(dialog, QStringLiteral("Move &Down")), Qt::LeftButton);
        QCOMPARE(dialog.texts(), strings({"A: X 1m", "C: Z 3m", "B: Y 2m"}));
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Down, Qt::ControlModifier);
        QCOMPARE(dialog.texts(), strings({"A: X 1m", "B: Y 2m", "C: Z 3m"}));
        QVERIFY(!button(dialog, QStringLiteral("Move &Down"))->isEnabled());

        list->setFocus();
        QTest::keyClick(list, Qt::Key_Delete);
        QCOMPARE(dialog.texts(), strings({"A: X 1m", "B: Y 2m"}));
        QCOMPARE(dialog.field()->text(), QStringLiteral("B: Y 2m"));

        // Alt+A adds a row and puts the cursor in its field; one left blank is dropped by OK.
        QTest::keyClick(&dialog, Qt::Key_A, Qt::AltModifier);
        QTRY_COMPARE(list->count(), 3); // a mnemonic presses the button for a moment
        QCOMPARE(QApplication::focusWidget(), dialog.field());
        QVERIFY(dialog.problem().isEmpty()); // nothing typed yet is nothing wrong
        QVERIFY(dialog.list()->item(2)->icon().isNull());
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.texts(), strings({"A: X 1m", "B: Y 2m"}));
    }

    void atMostTwentySequences()
    {
        QStringList texts;
        for (int i = 0; i < SequencesDialog::kMaxSequences - 1; ++i)
            texts << QStringLiteral("S%1: X 1m").arg(QChar(u'a' + i));
        SequencesDialog dialog(texts);
        QPushButton *add = button(dialog, QStringLiteral("&Add"));
        QVERIFY(add->isEnabled());
        add->click();
        typeInto(dialog.field(), QStringLiteral("Last: X 1m"));
        QCOMPARE(dialog.list()->count(), SequencesDialog::kMaxSequences);
        QVERIFY(!add->isEnabled());
        add->click();
        QCOMPARE(dialog.list()->count(), SequencesDialog::kMaxSequences);

        // More given than it holds: OK refuses until some are removed.
        SequencesDialog over(dialog.texts() + QStringList{QStringLiteral("Extra: X 1m")});
        over.accept();
        QCOMPARE(over.result(), int(QDialog::Rejected));
        QCOMPARE(over.list()->currentRow(), SequencesDialog::kMaxSequences);
        QVERIFY(over.problem().contains(QStringLiteral("remove one")));
    }

    // Every control is reached by a mnemonic or Tab, and named for a screen reader.
    void keyboardAndNames()
    {
        SequencesDialog dialog({QStringLiteral("A: X 1m"), QStringLiteral("B: Y 1m")});
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Sequences"));
        const QList<QLabel *> labels = dialog.findChildren<QLabel *>();
        int buddies = 0;
        for (const QLabel *label : labels)
            if (label->buddy())
                ++buddies;
        QCOMPARE(buddies, 2);
        QCOMPARE(QAccessible::queryAccessibleInterface(dialog.list())->text(QAccessible::Name),
                 QStringLiteral("Sequences"));
        QCOMPARE(QAccessible::queryAccessibleInterface(dialog.field())->text(QAccessible::Name),
                 QStringLiteral("Sequence text"));
        showActive(dialog);
        QCOMPARE(QApplication::focusWidget(), dialog.list());
        QTest::keyClick(&dialog, Qt::Key_T, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), dialog.field());
        QTest::keyClick(&dialog, Qt::Key_S, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), dialog.list());
        QStringList order;
        for (int i = 0; i < 6; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget *w = QApplication::focusWidget();
            const auto *b = qobject_cast<QPushButton *>(w);
            order << (b ? b->text().remove(u'&') : w->accessibleName());
        }
        QCOMPARE(order, strings({"Add", "Remove", "Move Down", "Sequence text", "OK", "Cancel"}));
    }

    // The Text field starts right after its label and takes the rest of the row; a problem
    // appearing, or going, moves nothing above it.
    void layoutStaysPut()
    {
        SequencesDialog dialog({QStringLiteral("A: X 1m")});
        showActive(dialog);
        QLabel *label = nullptr;
        const QList<QLabel *> labels = dialog.findChildren<QLabel *>();
        for (QLabel *candidate : labels)
            if (candidate->buddy() == dialog.field())
                label = candidate;
        QVERIFY(label);
        const QRect field = dialog.field()->geometry();
        const int gap = field.left() - (label->x() + label->sizeHint().width()); // from the label's text
        QVERIFY2(gap >= 0 && gap <= 3 * dialog.style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing) + 8,
                 qPrintable(QString::number(gap)));
        QVERIFY(field.right() >= dialog.list()->geometry().right() - 2); // to the row's end
        QVERIFY(field.width() >= dialog.width() * 2 / 3);

        const QRect list = dialog.list()->geometry();
        const QSize size = dialog.size();
        typeInto(dialog.field(), QStringLiteral("A: X 1m, Y"));
        QVERIFY(!dialog.problem().isEmpty());
        QCoreApplication::processEvents();
        QCOMPARE(dialog.list()->geometry(), list);
        QCOMPARE(dialog.field()->geometry(), field);
        QCOMPARE(dialog.size(), size);
        typeInto(dialog.field(), QStringLiteral("A: X 1m"));
        QVERIFY(dialog.problem().isEmpty());
        QCoreApplication::processEvents();
        QCOMPARE(dialog.list()->geometry(), list);
    }
};

QTEST_MAIN(TestSequencesDialog)
#include "tst_sequencesdialog.moc"
