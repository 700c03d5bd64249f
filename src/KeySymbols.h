// SPDX-License-Identifier: MIT
// A key combination as the desktop's own keyboard names it: the X key symbol that the
// grabs look up, and the texts of the desktop portal ("CTRL+ALT+s") and of GNOME's
// shortcuts ("<Control><Alt>s"), both built on the symbol's name in xkbcommon.
#pragma once

#include <QKeyCombination>
#include <QString>

#include <cstdint>

// Qt's key to the X key symbol (0 when the keyboard has no symbol for it).
std::uint32_t KeySymbol(int key);
// The desktop portal's trigger text: modifiers CTRL, ALT, SHIFT, LOGO and the symbol's
// name, joined by "+". Empty when the key has no symbol.
QString PortalTrigger(QKeyCombination key);
// GTK's accelerator text, as GNOME's settings store a binding. Empty when the key has no symbol.
QString GnomeAccelerator(QKeyCombination key);
