// SPDX-License-Identifier: MIT
// The static text control: a framed, centred caption that sizes itself to its text. The
// time display changes its caption up to a hundred times a second, so the caption is drawn
// from glyphs laid out once per character, and a change repaints only the characters that
// changed instead of laying out and sending the whole caption again.
#pragma once

#include <QFrame>
#include <QHash>
#include <QList>
#include <QStaticText>
#include <QString>

class StaticText : public QFrame {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(Qt::Alignment alignment READ alignment WRITE setAlignment)
    Q_PROPERTY(int margin READ margin WRITE setMargin)
public:
    explicit StaticText(QWidget *parent = nullptr);

    QString text() const { return m_text; }
    // Setting the text already shown changes nothing and repaints nothing.
    void setText(const QString &text);
    Qt::Alignment alignment() const { return m_alignment; }
    void setAlignment(Qt::Alignment alignment);
    int margin() const { return m_margin; }
    void setMargin(int margin);

    QSize sizeHint() const override;

Q_SIGNALS:
    // The shown text changed: what follows the display follows this, never the tick.
    void textChanged(const QString &text);

public:
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    struct Glyph {
        QStaticText text;
        qreal advance = 0;
        QRectF ink; // from the baseline origin
    };
    // Characters drawn one by one: printable ASCII, where a character is one glyph. Any
    // other text is laid out as a whole, as a label would.
    static bool isSimple(const QString &text);
    // The cached glyph, laid out on first use; valid until the next look-up adds one.
    const Glyph &glyph(QChar c) const;
    // The font's line metrics, the offset of each character and the text's width, for the
    // current text and font. Done when first needed after a change of the font, so that
    // the fonts a window passes through while it is being built are never loaded.
    void layOut() const;
    void ensureLaidOut() const
    {
        if (m_stale)
            layOut();
    }
    // Where the line starts: the left end of the text and the baseline.
    QPointF origin() const;
    // The pixels the character at index covers, for a line starting at origin.
    QRect inkRect(QPointF origin, int index, QChar c) const;

    QString m_text;
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignVCenter;
    int m_margin = 0;
    // The layout of m_text in the current font, a cache.
    mutable bool m_stale = true;
    mutable bool m_simple = true;
    mutable QList<qreal> m_offsets;
    mutable qreal m_width = 0;
    // Room on each side for ink that reaches past the advances (italic, some large faces).
    mutable qreal m_pad = 0;
    mutable qreal m_ascent = 0;
    mutable qreal m_lineHeight = 0;
    mutable QHash<char16_t, Glyph> m_glyphs;
};
