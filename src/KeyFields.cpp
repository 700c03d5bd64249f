// SPDX-License-Identifier: MIT
#include "KeyFields.h"

#include "KeyCombination.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>

namespace {
// The captions of the actions, as the menu names them.
const char *const kCaptions[TimerOptions::kKeys] = {
    QT_TRANSLATE_NOOP("KeyFields", "Start/Stop:"), QT_TRANSLATE_NOOP("KeyFields", "Reset:"),
    QT_TRANSLATE_NOOP("KeyFields", "Lap:"),        QT_TRANSLATE_NOOP("KeyFields", "Add a Minute:"),
    QT_TRANSLATE_NOOP("KeyFields", "Skip:"),       QT_TRANSLATE_NOOP("KeyFields", "Show:")};
constexpr int kRow = 28;
constexpr int kButtonWidth = 170;

// The caption without its colon, as a language writes it ("Lap:", "Tour\u00a0:", "计次："),
// and the spaces before it.
QString actionName(TimerOptions::Key key)
{
    QString name = KeyFields::tr(kCaptions[std::size_t(key)]);
    if (name.endsWith(u':') || name.endsWith(u'\uff1a'))
        name.chop(1);
    return name.trimmed();
}

// Qt's field records up to four combinations and says what it got a second after the
// last: a global key is one combination, taken as soon as it is pressed.
class OneKeyEdit : public QKeySequenceEdit {
public:
    using QKeySequenceEdit::QKeySequenceEdit;
    std::function<void()> recorded;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        QKeySequenceEdit::keyPressEvent(event);
        const QKeySequence got = keySequence();
        if (got.isEmpty() || !recorded)
            return;
        // Ends the recording; the sequence is already this one, so nothing is emitted.
        setKeySequence(QKeySequence(got[0]));
        recorded();
    }
};
} // namespace

KeyFields::KeyFields(QGroupBox &box, int top) : QObject(&box)
{
    m_way = new QLabel(&box);
    m_way->setObjectName(QStringLiteral("LabelKeyWay"));
    m_way->setTextFormat(Qt::PlainText); // it may quote a path
    m_way->setGeometry(16, top, box.width() - 32, 20);
    m_wayButton = new QPushButton(&box);
    m_wayButton->setObjectName(QStringLiteral("BitBtnKeyWay"));
    m_wayButton->setGeometry(box.width() - 16 - kButtonWidth, top - 2, kButtonWidth, 24);
    m_wayButton->hide();
    connect(m_wayButton, &QPushButton::clicked, this, &KeyFields::WayButtonClicked);
    top += 22;
    for (std::size_t i = 0; i < TimerOptions::kKeys; ++i) {
        const int x = i % 2 == 0 ? 16 : 264;
        const int y = top + int(i / 2) * kRow;
        auto *label = new QLabel(tr(kCaptions[i]), &box);
        label->setGeometry(x, y, 96, 23);
        auto *field = new OneKeyEdit(&box);
        field->setObjectName(
            QStringLiteral("KeyEdit%1").arg(QString::fromLatin1(TimerOptions::KeySetting(Key(i))).mid(3)));
        field->setGeometry(x + 100, y, 132, 23);
        field->setClearButtonEnabled(true);
        field->setAccessibleName(tr("Global key for %1").arg(actionName(Key(i))));
        label->setBuddy(field);
        m_fields[i] = field;
        field->recorded = [this, i] { recorded(Key(i)); };
        // The clear button, and a recording that ended by the focus leaving.
        connect(field, &QKeySequenceEdit::keySequenceChanged, this, [this, i] { recorded(Key(i)); });
    }
    top += 3 * kRow;
    m_notes = new QLabel(&box);
    m_notes->setTextFormat(Qt::PlainText);
    m_notes->setObjectName(QStringLiteral("LabelKeyNotes"));
    m_notes->setWordWrap(true);
    m_notes->setGeometry(16, top, box.width() - 32, kHeight - 22 - 3 * kRow);
    m_notes->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    box.resize(box.width(), box.height() + kHeight);
}

QString KeyFields::Text(Key key) const
{
    return Field(key).keySequence().toString(QKeySequence::PortableText);
}

void KeyFields::SetText(Key key, const QString &text)
{
    const QScopedValueRollback loading(m_loading, true);
    m_refused[std::size_t(key)].clear();
    Field(key).setKeySequence(QKeySequence::fromString(text, QKeySequence::PortableText));
}

void KeyFields::recorded(Key key)
{
    if (m_loading)
        return;
    QKeySequenceEdit &field = Field(key);
    const QKeySequence sequence = field.keySequence();
    // One combination is one key: recording ends at the first, and the field gives up the
    // focus once the field's own key handling is over.
    if (!sequence.isEmpty()) {
        SetText(key, QKeySequence(sequence[0]).toString(QKeySequence::PortableText));
        QMetaObject::invokeMethod(&field, &QWidget::clearFocus, Qt::QueuedConnection);
    }
    // A key that can never be a global key is said beside the field and not kept.
    const GlobalKeyText read = ReadGlobalKey(Text(key));
    if (!read.problem.isEmpty())
        SetText(key, QString());
    m_refused[std::size_t(key)] = read.problem;
    Q_EMIT Changed(key);
}

void KeyFields::ShowNotes(const std::function<QString(Key)> &note, const QString &way, const QString &button)
{
    m_way->setText(way);
    // A long text in a narrow place is shown whole in its tooltip.
    m_way->setToolTip(way);
    m_wayButton->setText(button);
    m_wayButton->setVisible(!button.isEmpty());
    const QRect line = m_way->geometry();
    m_way->resize((button.isEmpty() ? m_wayButton->geometry().right() : m_wayButton->x() - 8) - line.x() + 1,
                  line.height());
    QStringList said;
    for (std::size_t i = 0; i < TimerOptions::kKeys; ++i) {
        QKeySequenceEdit &field = *m_fields[i];
        const QString why = !m_refused[i].isEmpty() ? m_refused[i] : note ? note(Key(i)) : QString();
        field.setToolTip(why);
        field.setAccessibleDescription(why);
        // The field whose key cannot be had is marked where the user looks at it.
        field.setStyleSheet(why.isEmpty() ? QString() : QStringLiteral("QLineEdit { color: #b00020; }"));
        if (!why.isEmpty())
            //: a global key's action, then what keeps its key from acting ("Lap: Ctrl+L is ...")
            said << tr("%1: %2").arg(actionName(Key(i)), why);
    }
    m_notes->setText(said.join(u'\n'));
}
