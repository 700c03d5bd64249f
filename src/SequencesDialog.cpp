// SPDX-License-Identifier: MIT
// The "Sequences" dialog: the list, the field that edits the selected text, and the checks.
#include "SequencesDialog.h"

#include "CoreText.h"
#include "Sequence.h"
#include "SequenceBook.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The UTF-16 position of a 1-based character column, as the notation's errors count them.
int positionOfColumn(const QString &text, std::size_t column)
{
    // Each pass steps over one character, and a surrogate pair takes two units: with a pair as the
    // second character, column 3 gives position 3 and not 2. Column 1 gives 0, and a column past
    // the end stops at the text's length.
    int position = 0;
    for (std::size_t at = 1; at < column && position < text.size(); ++at)
        position +=
            text.at(position).isHighSurrogate() && position + 1 < text.size() && text.at(position + 1).isLowSurrogate()
                ? 2
                : 1;
    return position;
}

bool isBlankText(const QString &text)
{
    // Text of nothing but white space counts as blank too. The checks and OK share this test, so
    // the rows that pass unremarked as blank are the same ones OK drops.
    return text.trimmed().isEmpty();
}

} // namespace

// The list's items hold the texts being edited, and there is no second copy: the field writes into
// the current item at each edit, the checks read the items, and accept() puts the canonical texts
// into them for texts() to return. The room is clamped to 0 up to kMaxSequences, which the
// messages about a full list count on.
SequencesDialog::SequencesDialog(const QStringList &texts, QWidget *parent, int room)
    : QDialog(parent), m_room(std::clamp(room, 0, kMaxSequences)), m_list(new QListWidget(this)),
      m_field(new QLineEdit(this)),
      m_mark(new QAction(
          QIcon::fromTheme(QStringLiteral("dialog-warning"), style()->standardIcon(QStyle::SP_MessageBoxWarning)),
          QString(), this)),
      m_problem(new QLabel(this)), m_add(new QPushButton(tr("&Add"), this)),
      m_remove(new QPushButton(tr("&Remove"), this)), m_up(new QPushButton(tr("Move &Up"), this)),
      m_down(new QPushButton(tr("Move &Down"), this))
{
    setWindowTitle(tr("Sequences"));

    auto *listLabel = new QLabel(tr("&Sequences:"), this);
    listLabel->setBuddy(m_list);
    m_list->setAccessibleName(tr("Sequences"));
    m_list->setToolTip(tr("Delete removes the selected sequence, Ctrl+Up and Ctrl+Down move it"));
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setMinimumWidth(m_list->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 60);

    auto *fieldLabel = new QLabel(tr("&Text:"), this);
    fieldLabel->setBuddy(m_field);
    m_field->setAccessibleName(tr("Sequence text"));
    m_field->setPlaceholderText(tr("Name: Work 25m, Rest 5m x4, Long rest 15m"));
    m_field->setMaxLength(int(kMaxSequenceText));
    m_field->setClearButtonEnabled(false);
    // Hidden once added: the field shows each action's button when it is added.
    m_field->addAction(m_mark, QLineEdit::TrailingPosition);
    m_mark->setVisible(false);
    m_problem->setWordWrap(true);
    m_problem->setTextFormat(Qt::PlainText);
    m_problem->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto *hint = new QLabel(tr("A name, a colon, then each phase as a label and a time; xN repeats the "
                               "phases before it, and \"wait\" after a time waits for a click."),
                            this);
    hint->setWordWrap(true);
    hint->setTextFormat(Qt::PlainText);

    auto *buttons = new QVBoxLayout;
    for (QPushButton *button : {m_add, m_remove, m_up, m_down}) {
        // Without this, Enter in the dialog could press one of these buttons instead of OK.
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    buttons->addStretch();

    auto *box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);

    // The problem's line keeps its room while there is none, so that the list above it does
    // not jump when one appears.
    m_problem->setMinimumHeight(2 * m_problem->fontMetrics().lineSpacing());
    m_problem->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto *listRow = new QHBoxLayout;
    listRow->addWidget(m_list, 1);
    listRow->addLayout(buttons);
    // The field right beside its label, as wide as the rest of the row; the problem below it.
    auto *fieldGrid = new QGridLayout;
    fieldGrid->addWidget(fieldLabel, 0, 0);
    fieldGrid->addWidget(m_field, 0, 1);
    fieldGrid->addWidget(m_problem, 1, 1);
    fieldGrid->setColumnStretch(1, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(listLabel);
    layout->addLayout(listRow, 1);
    layout->addLayout(fieldGrid);
    layout->addWidget(hint);
    layout->addWidget(box);

    // Tab in reading order.
    setTabOrder(m_list, m_add);
    setTabOrder(m_add, m_remove);
    setTabOrder(m_remove, m_up);
    setTabOrder(m_up, m_down);
    setTabOrder(m_down, m_field);
    setTabOrder(m_field, box);

    // The list owns its items. They are added before currentRowChanged is connected, so filling
    // the list runs no checks.
    for (const QString &text : texts)
        new QListWidgetItem(text, m_list);

    connect(m_add, &QPushButton::clicked, this, &SequencesDialog::addSequence);
    connect(m_remove, &QPushButton::clicked, this, &SequencesDialog::removeSequence);
    connect(m_up, &QPushButton::clicked, this, [this] { moveSequence(-1); });
    connect(m_down, &QPushButton::clicked, this, [this] { moveSequence(1); });
    connect(m_list, &QListWidget::currentRowChanged, this, &SequencesDialog::currentChanged);
    // textEdited comes from the user's edits alone, unlike textChanged, so loading a row into the
    // field does not write it back.
    connect(m_field, &QLineEdit::textEdited, this, &SequencesDialog::fieldEdited);
    connect(box, &QDialogButtonBox::accepted, this, &SequencesDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &SequencesDialog::reject);
    // The list's own keys; the buttons' mnemonics work from anywhere in the dialog.
    const auto listKey = [this](const QKeySequence &key, auto action) {
        // WidgetShortcut limits the key to when the list itself has the focus; in the field,
        // Delete still deletes a character.
        connect(new QShortcut(key, m_list, nullptr, nullptr, Qt::WidgetShortcut), &QShortcut::activated, this, action);
    };
    listKey(QKeySequence::Delete, [this] { removeSequence(); });
    listKey(QKeySequence(Qt::CTRL | Qt::Key_Up), [this] { moveSequence(-1); });
    listKey(QKeySequence(Qt::CTRL | Qt::Key_Down), [this] { moveSequence(1); });

    if (m_list->count() > 0)
        m_list->setCurrentRow(0);
    // Called outright for an empty list, where no row change would set the state of the buttons
    // and the field.
    currentChanged();
    m_list->setFocus(Qt::OtherFocusReason);
}

QStringList SequencesDialog::texts() const
{
    QStringList out;
    for (int row = 0; row < m_list->count(); ++row)
        out << m_list->item(row)->text();
    return out;
}

QString SequencesDialog::problem() const
{
    // The current row's problem alone; those of other rows show as icons and tooltips in the list.
    return m_problem->text();
}

// Gives one Check for each row, in row order: a problem, or the canonical text, or neither for a
// blank row. The names list also grows by one for each row, with a null string where a row has no
// usable name, so that an index into it is a row number.
QList<SequencesDialog::Check> SequencesDialog::checkAll() const
{
    QList<Check> checks;
    QStringList names;
    for (int row = 0; row < m_list->count(); ++row) {
        const QString text = m_list->item(row)->text();
        Check check;
        if (isBlankText(text)) {
            // A row just added, or emptied: nothing typed yet is nothing wrong (OK drops it).
            names << QString();
            checks << check;
            continue;
        }
        const SequenceResult result = ParseSequence(text.toStdString());
        if (!result.value) {
            check.problem = CoreText(result.error.message());
            // Puts the cursor where the parser stopped, turned from its column into a position in
            // the field.
            check.cursor = positionOfColumn(text, result.error.column);
        } else if (result.value->name.empty()) {
            // The parser accepts a sequence without a name, but one in the list needs it.
            check.problem = tr("needs a name before a colon, as in \"Pomodoro: Work 25m, Rest 5m\"");
            check.cursor = 0;
        } else {
            const QString name = QString::fromStdString(result.value->name);
            // As the store tells names apart: a user calls one up whatever its case.
            for (qsizetype other = 0; other < names.size(); ++other)
                if (!names.at(other).isNull()
                    && IsSameSequenceName(names.at(other).toStdString(), result.value->name)) {
                    // Only the later of two rows is marked: with "Work" in the first row and
                    // "work" in the third, the third is told of sequence 1. As the spelling
                    // differs there, the longer text explains why they clash. The name is filled
                    // in last, so that a "%1" inside it is not taken for a placeholder.
                    check.problem =
                        (names.at(other) != name ? tr("has the same name as sequence %1, \"%2\" (names are the same "
                                                      "whatever their case and the spaces around them)")
                                                 : tr("has the same name as sequence %1, \"%2\""))
                            .arg(other + 1)
                            .arg(names.at(other));
                    check.cursor = 0;
                    break;
                }
            // A row with a problem gets no canonical text.
            if (check.problem.isEmpty())
                check.canonical = QString::fromStdString(FormatSequence(*result.value));
            // A repeated name is recorded as well; since the search stops at its first match, a
            // third row with the name still points to the first.
            names << name;
            checks << check;
            continue;
        }
        // Reached by rows that did not parse or have no name: the null entry keeps the names in
        // step with the rows and is skipped in the comparison.
        names << QString();
        checks << check;
    }
    // With room for 3 and 5 rows, the rows at index 3 and 4 are marked. A row that already has a
    // problem keeps it, as that one says more, and blank rows are passed over because OK drops
    // them.
    if (m_list->count() > m_room)
        for (int row = m_room; row < m_list->count(); ++row)
            if (checks[row].problem.isEmpty() && !isBlankText(m_list->item(row)->text())) {
                // Three wordings: no room is taken by unusable stored values, one place is, or
                // several are. With a maximum of 20 and room for 18, the last applies, and the
                // difference of 2 is passed as the count for %n, which picks the plural form.
                checks[row].problem =
                    m_room == kMaxSequences
                        ? tr("is past the most sequences there can be (%1): remove one").arg(kMaxSequences)
                    : kMaxSequences - m_room == 1
                        ? tr("is past the most sequences there can be (%1: a stored one that cannot be "
                             "used keeps its place in the settings file): remove one")
                              .arg(m_room)
                        : tr("is past the most sequences there can be (%1: %n stored ones that cannot be "
                             "used keep their places in the settings file): remove one",
                             nullptr, int(kMaxSequences - m_room))
                              .arg(m_room);
                // Keeps to the rule that a row has either a problem or a canonical text.
                checks[row].canonical.clear();
            }
    return checks;
}

void SequencesDialog::showChecks()
{
    // The whole list is checked after each change, since an edit in one row can cause or clear a
    // repeated name in another.
    const QList<Check> checks = checkAll();
    const QIcon warning = m_mark->icon();
    for (int row = 0; row < m_list->count(); ++row) {
        QListWidgetItem *item = m_list->item(row);
        const QString &problem = checks.at(row).problem;
        item->setIcon(problem.isEmpty() ? QIcon() : warning);
        item->setToolTip(problem);
    }
    const int current = m_list->currentRow();
    // With no current row, currentRow() is -1 and the problem line is cleared.
    const QString problem = current >= 0 ? checks.value(current).problem : QString();
    m_problem->setText(problem);
    m_mark->setVisible(!problem.isEmpty());
    m_mark->setToolTip(problem);
    // What the field's mark says, a screen reader reads with the field.
    m_field->setAccessibleDescription(problem);

    const int count = m_list->count();
    // Blank rows count here too, so an unused new row takes up room until it is removed.
    m_add->setEnabled(count < m_room);
    m_remove->setEnabled(current >= 0);
    m_up->setEnabled(current > 0);
    m_down->setEnabled(current >= 0 && current + 1 < count);
    // Without a current row, typed text would have no item to go to.
    m_field->setEnabled(current >= 0);
}

void SequencesDialog::currentChanged()
{
    const QListWidgetItem *item = m_list->currentItem();
    // setText does not emit textEdited, so the item is not written again by fieldEdited.
    m_field->setText(item ? item->text() : QString());
    showChecks();
}

void SequencesDialog::fieldEdited(const QString &text)
{
    // The item takes the text before the checks run, because they read the list and not the field.
    if (QListWidgetItem *item = m_list->currentItem())
        item->setText(text);
    showChecks();
}

void SequencesDialog::addSequence()
{
    if (m_list->count() >= m_room)
        return;
    new QListWidgetItem(QString(), m_list);
    // Making the new row current runs currentChanged, which empties the field and runs the checks;
    // the focus then moves there for typing.
    m_list->setCurrentRow(m_list->count() - 1);
    m_field->setFocus(Qt::OtherFocusReason);
}

void SequencesDialog::removeSequence()
{
    const int row = m_list->currentRow();
    // The Delete key gets here even when the Remove button is disabled.
    if (row < 0)
        return;
    // takeItem hands the item over to the caller, so it has to be deleted here.
    delete m_list->takeItem(row);
    // The row that moves up into the gap becomes current, or the new last one: removing index 2 of
    // three rows selects min(2, 1) = 1.
    if (m_list->count() > 0)
        m_list->setCurrentRow(std::min(row, m_list->count() - 1));
    // Called outright because the current row's number may end as it was, or the list may now be
    // empty, and then no signal need refresh the field.
    currentChanged();
}

void SequencesDialog::moveSequence(int by)
{
    const int row = m_list->currentRow();
    const int to = row + by;
    // The shortcuts work at the ends of the list too, where the buttons are disabled: moving row 0
    // up gives -1 and does nothing.
    if (row < 0 || to < 0 || to >= m_list->count())
        return;
    // While the item is out of the list another row is current, so the moved one has to be made
    // current again at its new place.
    QListWidgetItem *item = m_list->takeItem(row);
    m_list->insertItem(to, item);
    m_list->setCurrentRow(to);
    // The order matters to the checks: of two rows with the same name the later is marked, and its
    // message gives the other's number.
    showChecks();
}

// Closes the dialog only when no row has a problem; otherwise it selects the first bad row and
// stays open. Blank rows are removed from the end backwards, so that a removal does not shift the
// rows still to be visited.
void SequencesDialog::accept()
{
    // A row added and left blank holds nothing to lose.
    for (int row = m_list->count() - 1; row >= 0; --row)
        if (isBlankText(m_list->item(row)->text()))
            delete m_list->takeItem(row);
    // Checked after the blank rows are gone, so that the row numbers and the room count only what
    // will be kept.
    const QList<Check> checks = checkAll();
    for (int row = 0; row < checks.size(); ++row) {
        if (checks.at(row).problem.isEmpty())
            continue;
        m_list->setCurrentRow(row);
        // Needed when the bad row was current already, as setCurrentRow then sends no signal. It
        // comes before the cursor is placed because setText moves the cursor to the end.
        currentChanged();
        m_field->setFocus(Qt::OtherFocusReason);
        // A negative cursor means that the problem has no place in the text, and the cursor stays
        // where it is.
        if (checks.at(row).cursor >= 0)
            m_field->setCursorPosition(checks.at(row).cursor);
        QApplication::beep();
        return;
    }
    // No row here is blank or has a problem, so each has a canonical text, and texts() returns
    // these once the dialog is closed.
    for (int row = 0; row < checks.size(); ++row)
        m_list->item(row)->setText(checks.at(row).canonical);
    QDialog::accept();
}
