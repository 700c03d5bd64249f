// SPDX-License-Identifier: MIT
// What a screen reader is told about the main window, its time display and its progress strip.
#pragma once

#include <QString>

class QWidget;
class TForm1;

namespace Accessibility {

// Installs, once, the interfaces through which assistive technology meets the program's
// own widgets. Called by each of those widgets before it can be asked for.
void Install();

// The display's name as it is at this instant, "Time 00:00:05, stopped": the time it
// shows and the state its colour shows ("stopped", "counting", "warning", "over").
QString DisplayName(const TForm1 &form);

// Tells assistive technology that the display's name changed. Only at the moments that
// matter (start, stop, reset, warning, over, alarm), never at a tick: the name itself is
// computed when asked.
void AnnounceDisplay(QWidget *display);

} // namespace Accessibility
