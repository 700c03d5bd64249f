// SPDX-License-Identifier: MIT
#include "TrayPicture.h"

#include "PanelShapes.h"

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

// Lays the colour over the image where the shape covers it (source over, premultiplied),
// pixel by pixel: see PanelShapes.h for why not with the painter.
void layShape(QImage &image, const RingShape &shape, const QColor &colour)
{
    const int first = std::max(0, int(std::floor(shape.cy - shape.outer)));
    const int last = std::min(image.height() - 1, int(std::ceil(shape.cy + shape.outer)));
    const int left = std::max(0, int(std::floor(shape.cx - shape.outer)));
    const int right = std::min(image.width() - 1, int(std::ceil(shape.cx + shape.outer)));
    const double alpha = colour.alphaF();
    const int red = colour.red(), green = colour.green(), blue = colour.blue();
    for (int y = first; y <= last; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = left; x <= right; ++x) {
            const double cover = PixelCoverage(shape, x, y) * alpha;
            if (cover <= 0)
                continue;
            const double keep = 1 - cover;
            const QRgb under = line[x];
            const auto mix = [cover, keep](int top, int bottom) { return int(top * cover + bottom * keep + 0.5); };
            line[x] = qRgba(mix(red, qRed(under)), mix(green, qGreen(under)), mix(blue, qBlue(under)),
                            mix(255, qAlpha(under)));
        }
    }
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
    const double centre = size / 2.0;

    // A light disc under the digits, so that they read on dark and light panels alike.
    layShape(image, {centre, centre, 0, centre, 1.0}, QColor(255, 255, 255, 235));

    if (face.ringSteps >= 0) {
        // The track for the part gone, then the part left clockwise from the top.
        const double pen = std::max(1.5, size / 10.0);
        layShape(image, {centre, centre, centre - pen, centre, 1.0}, QColor(200, 200, 200));
        layShape(image, {centre, centre, centre - pen, centre, face.ringSteps / 60.0}, colour);
    }

    // Glyphs are drawn from the font's cache, which the painter does not hand to its threads.
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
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
    painter.end();

    if (face.ringing) {
        // A red dot with a white edge.
        const QRectF mark = QRectF(RingingMarkRect(size)).adjusted(0.5, 0.5, -0.5, -0.5);
        const double radius = mark.width() / 2, edge = std::max(1.0, size / 16.0);
        const QPointF at = mark.center();
        layShape(image, {at.x(), at.y(), 0, radius, 1.0}, QColor(230, 40, 20));
        layShape(image, {at.x(), at.y(), radius - edge / 2, radius + edge / 2, 1.0}, Qt::white);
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
