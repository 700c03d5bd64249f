// SPDX-License-Identifier: MIT
#include "StaticText.h"

#include "Accessibility.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {
// Smoothing can reach a pixel past the glyph's bounding box.
constexpr int kInkPad = 1;
} // namespace

StaticText::StaticText(QWidget *parent) : QFrame(parent)
{
    Accessibility::Install();
    // It paints its whole area itself: a change of a character repaints only this control,
    // not the window behind it as well (a hundred times a second with hundredths shown).
    setAttribute(Qt::WA_OpaquePaintEvent);
}

bool StaticText::isSimple(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() > 0x7e)
            return false;
    }
    return true;
}

const StaticText::Glyph &StaticText::glyph(QChar c) const
{
    auto it = m_glyphs.constFind(c.unicode());
    if (it == m_glyphs.cend()) {
        const QFontMetricsF metrics(font(), this);
        Glyph glyph;
        glyph.text = QStaticText(QString(c));
        glyph.text.setTextFormat(Qt::PlainText);
        glyph.advance = metrics.horizontalAdvance(c);
        glyph.ink = metrics.boundingRect(c);
        it = m_glyphs.insert(c.unicode(), glyph);
    }
    return *it;
}

void StaticText::layOut() const
{
    m_stale = false;
    const QFontMetricsF metrics(font(), this);
    m_ascent = metrics.ascent();
    m_lineHeight = metrics.height();
    m_simple = isSimple(m_text);
    m_offsets.clear();
    m_pad = 0;
    if (!m_simple) {
        m_width = metrics.horizontalAdvance(m_text);
        const QRectF ink = metrics.boundingRect(m_text);
        m_pad = std::max({qreal(0), -ink.left(), ink.right() - m_width});
        return;
    }
    // Every digit is measured too, so the room stays the same while the count runs.
    for (const QChar c : QStringLiteral("0123456789") + m_text) {
        const Glyph &g = glyph(c);
        m_pad = std::max({m_pad, -g.ink.left(), g.ink.right() - g.advance});
    }
    // Each character sits at the sum of the advances before it, without kerning, so a
    // digit that changes never moves its neighbours.
    qreal x = 0;
    for (const QChar c : std::as_const(m_text)) {
        m_offsets.append(x);
        x += glyph(c).advance;
    }
    m_width = x;
}

QPointF StaticText::origin() const
{
    const QRectF area = QRectF(contentsRect()).adjusted(m_margin, m_margin, -m_margin, -m_margin);
    const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), m_alignment);
    qreal x = area.left();
    if (align & Qt::AlignHCenter)
        x += (area.width() - m_width) / 2;
    else if (align & Qt::AlignRight)
        x = area.right() - m_width;
    qreal top = area.top();
    if (align & Qt::AlignVCenter)
        top += (area.height() - m_lineHeight) / 2;
    else if (align & Qt::AlignBottom)
        top = area.bottom() - m_lineHeight;
    // Whole pixels keep the glyphs as sharp as a label draws them.
    return {std::round(x), std::round(top) + m_ascent};
}

QRect StaticText::inkRect(QPointF origin, int index, QChar c) const
{
    const QPointF start = origin + QPointF(m_offsets.at(index), 0);
    return glyph(c).ink.translated(start).toAlignedRect().adjusted(-kInkPad, -kInkPad, kInkPad, kInkPad);
}

void StaticText::setText(const QString &text)
{
    if (text == m_text)
        return;
    const QString old = std::exchange(m_text, text);
    Q_EMIT textChanged(m_text);
    if (m_stale) {
        // Laid out when first needed, with this text.
        updateGeometry();
        update();
        return;
    }
    if (m_simple && isSimple(text) && text.size() == old.size()) {
        // Where every changed character keeps its advance, nothing else moves: only the
        // old and the new ink of the changed characters is repainted.
        const QPointF start = origin();
        QRect dirty;
        bool moved = false;
        for (qsizetype i = 0; i < text.size() && !moved; ++i) {
            if (old.at(i) == text.at(i))
                continue;
            // Read one advance before the next look-up: a new glyph may move the cache's entries.
            const qreal advance = glyph(old.at(i)).advance;
            moved = advance != glyph(text.at(i)).advance;
            dirty |= inkRect(start, int(i), old.at(i)) | inkRect(start, int(i), text.at(i));
        }
        if (!moved) {
            // Drawn at once: posting the repaint would cost the event loop a second turn,
            // and Qt two wake-up writes, at every change of a display that changes a
            // hundred times a second.
            repaint(dirty);
            return;
        }
    }
    const qreal width = m_width + 2 * m_pad;
    layOut();
    if (!qFuzzyCompare(m_width + 2 * m_pad + 1, width + 1))
        updateGeometry();
    update();
}

void StaticText::setAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    update();
}

void StaticText::setMargin(int margin)
{
    m_margin = margin;
    updateGeometry();
    update();
}

QSize StaticText::sizeHint() const
{
    ensureLaidOut();
    const int extra = 2 * m_margin;
    const QSize text(int(std::ceil(m_width + 2 * m_pad)), QFontMetrics(font(), this).height());
    const QMargins frame = contentsMargins();
    return text + QSize(extra + frame.left() + frame.right(), extra + frame.top() + frame.bottom());
}

QSize StaticText::minimumSizeHint() const
{
    return sizeHint();
}

void StaticText::paintEvent(QPaintEvent *event)
{
    ensureLaidOut();
    QPainter painter(this);
    painter.fillRect(event->rect(), palette().brush(backgroundRole()));
    if (!contentsRect().contains(event->rect()))
        drawFrame(&painter);
    painter.setPen(palette().color(foregroundRole()));
    if (!m_simple) {
        const QRect area = contentsRect().adjusted(m_margin, m_margin, -m_margin, -m_margin);
        painter.drawText(area, int(QStyle::visualAlignment(layoutDirection(), m_alignment)), m_text);
        return;
    }
    const QPointF start = origin();
    const qreal top = start.y() - m_ascent;
    for (qsizetype i = 0; i < m_text.size(); ++i) {
        const QChar c = m_text.at(i);
        if (event->rect().intersects(inkRect(start, int(i), c)))
            painter.drawStaticText(QPointF(start.x() + m_offsets.at(i), top), glyph(c).text);
    }
}

void StaticText::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange) {
        m_glyphs.clear();
        m_stale = true;
        updateGeometry();
        update();
    }
    QFrame::changeEvent(event);
}
