// SPDX-License-Identifier: MIT
// The program's icon as every window carries it: the scalable icon drawn at build time at
// each size a window's icon is handed to the window system in (data/RenderIcon.cpp), read
// from the bundled pixels each time a picture is asked for. Nothing is kept: a window's
// icon is drawn once, when the window is made, and the pixels it comes from are the
// program's own pages.
#pragma once

#include <QIconEngine>

class WindowIconEngine : public QIconEngine {
public:
    QIconEngine *clone() const override;
    QString key() const override;
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode = QIcon::Normal, QIcon::State state = QIcon::Off) override;

private:
    // The bundled side nearest above `size` (the largest when none is).
    static int sideFor(const QSize &size);
};
