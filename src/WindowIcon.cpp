// SPDX-License-Identifier: MIT
#include "WindowIcon.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QResource>

#include <algorithm>

namespace {
// The sizes drawn at build time (src/CMakeLists.txt), smallest first.
constexpr int kSides[] = {TICKARO_WINDOW_ICON_SIZES};

// The pixels bundled for `side`, uncompressed (RGBA, 8 bits each); null when missing.
QImage bundled(int side)
{
    const QResource pixels(QStringLiteral(":/app/program-%1.rgba").arg(side));
    if (pixels.compressionAlgorithm() != QResource::NoCompression || pixels.size() != qint64(side) * side * 4)
        return {};
    return QImage(pixels.data(), side, side, side * 4, QImage::Format_RGBA8888);
}
} // namespace

QIconEngine *WindowIconEngine::clone() const
{
    return new WindowIconEngine;
}

QString WindowIconEngine::key() const
{
    return QStringLiteral("TickaroWindowIcon");
}

int WindowIconEngine::sideFor(const QSize &size)
{
    const int wanted = std::max(size.width(), size.height());
    for (const int side : kSides)
        if (side >= wanted)
            return side;
    return std::end(kSides)[-1];
}

QSize WindowIconEngine::actualSize(const QSize &size, QIcon::Mode, QIcon::State)
{
    // Never larger than asked, as QIcon's own engines.
    const int side = std::min({sideFor(size), size.width(), size.height()});
    return QSize(side, side);
}

QPixmap WindowIconEngine::pixmap(const QSize &size, QIcon::Mode, QIcon::State)
{
    if (size.isEmpty())
        return {};
    const int side = sideFor(size);
    // QPixmap copies the pixels: the image is only a view of the resource.
    QImage image = bundled(side);
    if (image.isNull())
        return {};
    if (QSize(side, side) != size)
        image = image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return QPixmap::fromImage(image);
}

void WindowIconEngine::paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state)
{
    const qreal ratio = painter->device() != nullptr ? painter->device()->devicePixelRatioF() : 1.0;
    QPixmap picture = pixmap(rect.size() * ratio, mode, state);
    picture.setDevicePixelRatio(ratio);
    painter->drawPixmap(rect.topLeft(), picture);
}

QList<QSize> WindowIconEngine::availableSizes(QIcon::Mode, QIcon::State)
{
    QList<QSize> sizes;
    for (const int side : kSides)
        sizes.append(QSize(side, side));
    return sizes;
}
