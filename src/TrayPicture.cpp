// SPDX-License-Identifier: MIT
#include "TrayPicture.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPixmap>

#include <cmath>

namespace {
constexpr int kSizes[] = {16, 22, 32, 44, 64};

// The font's size for the digits to fill the disc inside the ring: as large as fits,
// so that two digits still read at 16 px.
QFont digitFont(const QString &digits, qreal width, qreal height)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setBold(true);
    font.setStyleStrategy(QFont::PreferAntialias);
    qreal pixels = height;
    for (int i = 0; i < 24 && pixels > 4; ++i, pixels *= 0.92) {
        font.setPixelSize(int(pixels));
        const QRectF ink = QFontMetricsF(font).tightBoundingRect(digits);
        if (ink.width() <= width && ink.height() <= height)
            break;
    }
    return font;
}
} // namespace

QRect RingingMarkRect(int size)
{
    const int mark = std::max(6, size * 3 / 10);
    return {size - mark, 0, mark, mark};
}

QImage DrawTrayPicture(const PanelFace &face, const QColor &colour, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    // A light disc under the digits, so that they read on dark and light panels alike.
    const qreal pen = std::max(1.5, size / 10.0);
    const QRectF outer(pen / 2, pen / 2, size - pen, size - pen);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 235));
    painter.drawEllipse(QRectF(0, 0, size, size));

    if (face.ringSteps >= 0) {
        // The track for the part gone, then the part left clockwise from the top.
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(QColor(200, 200, 200), pen, Qt::SolidLine, Qt::FlatCap));
        painter.drawEllipse(outer);
        if (face.ringSteps > 0) {
            painter.setPen(QPen(colour, pen, Qt::SolidLine, Qt::FlatCap));
            painter.drawArc(outer, 90 * 16, -face.ringSteps * 6 * 16);
        }
    }

    const QString digits = QString::fromStdString(face.digits);
    // As large as the picture allows, over the ring where they must: at 16 px two digits
    // inside the ring would be too small to tell apart.
    const QFont font = digitFont(digits, size - 2.0, size * 0.7);
    painter.setFont(font);
    painter.setPen(colour);
    const QRectF ink = QFontMetricsF(font).tightBoundingRect(digits);
    // Centred by the ink, not the line: digits have no descent.
    const QPointF at((size - ink.width()) / 2 - ink.left(), (size - ink.height()) / 2 - ink.top());
    painter.drawText(at, digits);

    if (face.ringing) {
        const QRect mark = RingingMarkRect(size);
        painter.setPen(QPen(Qt::white, std::max(1.0, size / 16.0)));
        painter.setBrush(QColor(230, 40, 20));
        painter.drawEllipse(QRectF(mark).adjusted(0.5, 0.5, -0.5, -0.5));
    }
    return image;
}

QIcon TrayIconFor(const PanelFace &face, const QColor &colour)
{
    QIcon icon;
    for (int size : kSizes)
        icon.addPixmap(QPixmap::fromImage(DrawTrayPicture(face, colour, size)));
    return icon;
}
