// SPDX-License-Identifier: MIT
#include "KeySymbols.h"

#include <QStringList>

#include <xkbcommon/xkbcommon.h>

#include <array>

// Maps Qt key codes to X key symbols by ranges first and a table after, and builds the two desktop
// texts from the result. PortalTrigger and GnomeAccelerator both get the key's name through
// symbolName, which calls KeySymbol and asks xkbcommon, then put the held modifiers before it from
// one shared table. A symbol of 0 becomes an empty name and then an empty text, so modifiers are
// not written without a key.
std::uint32_t KeySymbol(int key)
{
    // Qt codes letters as capitals, whatever Shift does: Qt::Key_S (0x53) becomes 0x73, "s". Shift
    // is carried by the combination's modifiers instead.
    if (key >= 0x20 && key <= 0x7e)
        return key >= 'A' && key <= 'Z' ? std::uint32_t(key - 'A' + 'a') : std::uint32_t(key);
    // Latin-1's letters by their small form, as the keyboard's map names them; beyond
    // Latin-1 the symbol is the character's code with the Unicode flag.
    if (key >= 0xa0 && key <= 0xff)
        return key >= 0xc0 && key <= 0xde && key != 0xd7 ? std::uint32_t(key + 0x20) : std::uint32_t(key);
    // Cyrillic U+0416 is lowered to U+0436 and gives 0x01000436. Qt's own special keys start at
    // 0x01000000, above this range, and go on to the cases below.
    if (key > 0xff && key <= 0x10ffff && QChar::isPrint(char32_t(key)))
        return 0x01000000u | std::uint32_t(QChar::toLower(char32_t(key)));
    // Both numberings are consecutive, so an offset is enough: F12 is 0xffbe + 11 = 0xffc9.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F35)
        return 0xffbe + std::uint32_t(key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Escape:
        return 0xff1b;
    case Qt::Key_Tab:
        return 0xff09;
    case Qt::Key_Backspace:
        return 0xff08;
    case Qt::Key_Return:
        return 0xff0d;
    // Qt reports the keypad's Enter as Key_Enter, which has a symbol apart from Return's.
    case Qt::Key_Enter:
        return 0xff8d;
    case Qt::Key_Insert:
        return 0xff63;
    case Qt::Key_Delete:
        return 0xffff;
    case Qt::Key_Pause:
        return 0xff13;
    case Qt::Key_Print:
        return 0xff61;
    case Qt::Key_Home:
        return 0xff50;
    case Qt::Key_Left:
        return 0xff51;
    case Qt::Key_Up:
        return 0xff52;
    case Qt::Key_Right:
        return 0xff53;
    case Qt::Key_Down:
        return 0xff54;
    case Qt::Key_PageUp:
        return 0xff55;
    case Qt::Key_PageDown:
        return 0xff56;
    case Qt::Key_End:
        return 0xff57;
    case Qt::Key_ScrollLock:
        return 0xff14;
    case Qt::Key_MediaPlay:
        return 0x1008ff14;
    case Qt::Key_MediaStop:
        return 0x1008ff15;
    case Qt::Key_MediaPrevious:
        return 0x1008ff16;
    case Qt::Key_MediaNext:
        return 0x1008ff17;
    case Qt::Key_MediaPause:
        return 0x1008ff31;
    default:
        return 0;
    }
}

namespace {
QString symbolName(int key)
{
    const std::uint32_t symbol = KeySymbol(key);
    if (symbol == 0)
        return {};
    // xkbcommon names these by their older alias (Prior, Next); GTK writes the names people read.
    if (symbol == 0xff55)
        return QStringLiteral("Page_Up");
    if (symbol == 0xff56)
        return QStringLiteral("Page_Down");
    // xkbcommon writes a NUL-terminated name here and returns a negative number for an invalid
    // symbol, which also ends as an empty name.
    std::array<char, 64> name{};
    if (xkb_keysym_get_name(symbol, name.data(), name.size()) <= 0)
        return {};
    return QString::fromLatin1(name.data());
}

// One row holds both spellings of a modifier, so the two texts list modifiers in the same order,
// the rows' order and not that of pressing: Ctrl+Shift+S gives "SHIFT+CTRL+s" and
// "<Shift><Control>s".
struct Modifier {
    Qt::KeyboardModifier qt;
    const char *portal;
    const char *gnome;
};
// In the order GTK writes an accelerator.
constexpr Modifier kModifiers[] = {{Qt::ShiftModifier, "SHIFT", "<Shift>"},
                                   {Qt::ControlModifier, "CTRL", "<Control>"},
                                   {Qt::AltModifier, "ALT", "<Alt>"},
                                   {Qt::MetaModifier, "LOGO", "<Super>"}};
} // namespace

QString PortalTrigger(QKeyCombination key)
{
    const QString name = symbolName(key.key());
    if (name.isEmpty())
        return {};
    QStringList parts;
    for (const Modifier &modifier : kModifiers)
        if (key.keyboardModifiers() & modifier.qt)
            parts << QLatin1String(modifier.portal);
    // The key comes last. The plus key is named "plus", so the "+" joining the parts stays
    // unambiguous.
    parts << name;
    return parts.join(u'+');
}

QString GnomeAccelerator(QKeyCombination key)
{
    const QString name = symbolName(key.key());
    if (name.isEmpty())
        return {};
    QString text;
    for (const Modifier &modifier : kModifiers)
        if (key.keyboardModifiers() & modifier.qt)
            text += QLatin1String(modifier.gnome);
    // The angle brackets already part the modifiers, so no separator is added: Super+PageUp gives
    // "<Super>Page_Up".
    return text + name;
}
