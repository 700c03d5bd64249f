// SPDX-License-Identifier: MIT
#include "ProgressStrip.h"

#include "Accessibility.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

// Draws a countdown's remaining share as two adjoining rectangles: the setters store a value and
// ask for a repaint, and paintEvent() has to fill the whole widget because WA_OpaquePaintEvent
// keeps Qt from clearing it first.
ProgressStrip::ProgressStrip(QWidget *parent) : QWidget(parent)
{
    Accessibility::Install();
    setAccessibleName(tr("Time left"));
    setFixedHeight(Height);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

int ProgressStrip::filledWidth() const
{
    return int(std::lround(m_fraction * width()));
}

void ProgressStrip::SetFraction(double fraction)
{
    const int before = filledWidth();
    m_fraction = std::clamp(fraction, 0.0, 1.0);
    // At width 200, going from 0.500 to 0.501 gives 100 pixels both times, so no repaint is asked
    // for.
    if (filledWidth() != before)
        update();
}

void ProgressStrip::SetColour(const QColor &colour)
{
    if (colour == m_colour)
        return;
    m_colour = colour;
    update();
}

void ProgressStrip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int filled = filledWidth();
    painter.fillRect(QRect(0, 0, filled, height()), m_colour);
    painter.fillRect(QRect(filled, 0, width() - filled, height()), palette().color(QPalette::Window));
}
