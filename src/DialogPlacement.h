// SPDX-License-Identifier: MIT
// Dialogs open whole on the screen and near the timer, at every scale: beside the timer's
// window where there is room, and with their contents scrolling where the screen is too
// small for them.
#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

// The frame a window is taken to get until the window manager has framed it: a title bar
// and thin borders.
inline constexpr QMargins AssumedFrame(4, 24, 4, 4);

// Where a dialog's frame of `size` goes near the timer's frame `timer` on a screen whose
// work area is `area`: below the timer with their left edges in line (where the settings
// dialog was drawn), else above it, to its right, to its left: the first side where it lies
// whole in the area. Where none is, as near as the area lets it, over the timer if need be;
// a dialog larger than the area has its top-left corner in it.
QRect PlaceNear(const QRect &timer, const QSize &size, const QRect &area);

// Moves a frame inside `area`. Where it is wider than the area its right end stays in it
// (the title bar's close button), where it is taller its top (the title bar).
QPoint KeepInside(const QRect &frame, const QRect &area);

// Before a dialog opens beside the timer's window `timer`: fits it onto the timer's screen,
// its contents scrolling where the screen is too small for it, and moves it near the timer;
// once the window manager has framed it, it is moved again by its real frame where that
// leaves the screen. A dialog the user moved since it was last placed stays where it was
// put, kept whole on the screen.
void OpenNear(QWidget &dialog, const QWidget &timer);
