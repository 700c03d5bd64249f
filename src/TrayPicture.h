// SPDX-License-Identifier: MIT
// The tray icon's picture, drawn by the program: the minutes as digits, a ring for the part
// of a countdown left, the display's colour, and a mark while the alarm rings.
#pragma once

#include "PanelFace.h"

#include <QColor>
#include <QIcon>
#include <QImage>

// One size, square, on a transparent ground.
QImage DrawTrayPicture(const PanelFace &face, const QColor &colour, int size);

// The sizes panels ask for (16, 22, 32 px, and twice those), so that none is scaled.
QIcon TrayIconFor(const PanelFace &face, const QColor &colour);

// Where the ringing mark sits in a picture of that size, for its test.
QRect RingingMarkRect(int size);
