// SPDX-License-Identifier: MIT
#include "TimerCaption.h"

#include <QEvent>
#include <QFontInfo>
#include <QFontMetrics>

#include <algorithm>
#include <cmath>

namespace {
// Below this, a line of text is hard to read at arm's length.
constexpr int kSmallestReadable = 11;
constexpr double kPartOfDisplay = 0.45;
constexpr int kPadding = 2; // off the window's edges
} // namespace

// Keeps a reference to the display, not a copy, so the display must stay alive as long as font or
// colour changes are followed.
TimerCaption::TimerCaption(QWidget &display, QWidget *parent) : QLabel(parent), m_display(display)
{
    setTextFormat(Qt::PlainText); // a timer's name or a phase's label is never markup
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setAutoFillBackground(true);
    setContentsMargins(kPadding, 0, kPadding, kPadding);
    // Copied once: the event filter follows only font and palette changes, not a later cursor.
    setCursor(display.cursor());
    // Later changes arrive through this filter; the font and colours already set send no event,
    // hence the two direct calls.
    display.installEventFilter(this);
    followFont();
    followColours();
}

int TimerCaption::PixelSizeFor(int displayPixels)
{
    // A display of 40 pixels gives 18; one of 20 gives 9, raised to 11; one of 8 gives 4, raised
    // only to 8.
    const int scaled = int(std::lround(displayPixels * kPartOfDisplay));
    return std::max(scaled, std::min(kSmallestReadable, displayPixels));
}

void TimerCaption::SetCaption(const QString &text)
{
    if (text == m_caption)
        return;
    m_caption = text;
    setAccessibleName(text);
    elide();
}

int TimerCaption::HeightForDisplay() const
{
    // Depends on the font and margins alone, so an empty caption yields the same height as a long
    // one.
    return QFontMetrics(font()).height() + contentsMargins().top() + contentsMargins().bottom();
}

void TimerCaption::followFont()
{
    QFont caption = m_display.font();
    // QFontInfo gives a pixel size even when the font was set in points, where QFont::pixelSize()
    // returns -1.
    caption.setPixelSize(PixelSizeFor(QFontInfo(m_display.font()).pixelSize()));
    setFont(caption);
    elide();
}

void TimerCaption::followColours()
{
    QPalette palette = this->palette();
    const QPalette shown = m_display.palette();
    palette.setColor(QPalette::WindowText, shown.color(QPalette::WindowText));
    // The display may paint its background with a role other than Window, so its actual role is
    // asked for.
    palette.setColor(QPalette::Window, shown.color(m_display.backgroundRole()));
    setPalette(palette);
}

void TimerCaption::elide()
{
    const QFontMetrics metrics(font());
    // A label narrower than its margins has a negative contents width; that counts as no room.
    const int room = std::max(0, contentsRect().width());
    const QString shown =
        metrics.horizontalAdvance(m_caption) <= room ? m_caption : metrics.elidedText(m_caption, Qt::ElideRight, room);
    // Only the label's text is cut. m_caption stays whole, so a wider label can show more again.
    setText(shown);
    setToolTip(shown == m_caption ? QString() : m_caption);
}

bool TimerCaption::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &m_display) {
        if (event->type() == QEvent::FontChange)
            followFont();
        else if (event->type() == QEvent::PaletteChange)
            followColours();
    }
    // The event is only observed, then passed on, so the display still handles its own change.
    return QLabel::eventFilter(watched, event);
}

void TimerCaption::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    elide();
}
