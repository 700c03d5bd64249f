// SPDX-License-Identifier: MIT
#include "KeyCombination.h"

#include <QCoreApplication>
#include <QKeySequence>

namespace {

// Turns a settings text into one global key or a reason why it cannot be one, and a key into the
// text the user reads. ReadGlobalKey parses the portable text, refuses anything but one known
// combination, then asks GlobalKeyProblem, which looks first for a missing main key and then for a
// key that plain typing needs. No state is kept between calls; a refusal comes back as translated
// text beside Qt::Key_unknown.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(GlobalKeys)
};

bool isModifierKey(int key)
{
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta
           || key == Qt::Key_AltGr || key == Qt::Key_Super_L || key == Qt::Key_Super_R;
}

// Keys that typing and moving about in any program use.
bool isTypingKey(int key)
{
    // Qt's codes for these keys are the Latin-1 characters themselves, so Qt::Key_A (0x41) and
    // Qt::Key_Space (0x20) are caught here. Function keys lie outside the range and the list
    // below, so F5 alone is allowed.
    if (key >= 0x20 && key <= 0xff)
        return true;
    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Backspace:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Delete:
    case Qt::Key_Insert:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return true;
    default:
        return false;
    }
}
} // namespace

QString ShownKeyText(QKeyCombination key)
{
    return QKeySequence(key).toString(QKeySequence::NativeText);
}

QString GlobalKeyProblem(QKeyCombination key)
{
    const int code = key.key();
    if (code == Qt::Key_unknown || code == 0 || isModifierKey(code))
        return Text::tr("a key is needed, not only Ctrl, Alt, Shift or Super");
    // Shift is masked out because it only changes what is typed: Shift+A is refused like A, while
    // Shift+F5 passes since F5 is no typing key.
    const Qt::KeyboardModifiers chords =
        key.keyboardModifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (chords == Qt::NoModifier && isTypingKey(code))
        return Text::tr("%1 alone would be taken from the typing of every program; add Ctrl, Alt or Super")
            .arg(ShownKeyText(key));
    return {};
}

GlobalKeyText ReadGlobalKey(const QString &text)
{
    if (text.trimmed().isEmpty())
        return {};
    // A sequence may hold several combinations: "Ctrl+A, Ctrl+B" counts 2 and is refused below.
    const QKeySequence sequence = QKeySequence::fromString(text, QKeySequence::PortableText);
    // U+FFFD: bytes that were not UTF-8, no key of any keyboard.
    if (sequence.count() != 1 || sequence[0].key() == Qt::Key_unknown || sequence[0].key() == 0xfffd)
        return {QKeyCombination(Qt::Key_unknown), text, Text::tr("\"%1\" is not one key combination").arg(text)};
    const QKeyCombination key = sequence[0];
    const QString problem = GlobalKeyProblem(key);
    if (!problem.isEmpty())
        return {QKeyCombination(Qt::Key_unknown), text, problem};
    return {key, QKeySequence(key).toString(QKeySequence::PortableText), {}};
}
