// SPDX-License-Identifier: MIT
// Build step: the program's scalable icon drawn at the sizes a window's icon is handed to
// the window system in, by the same SVG engine the program would use, as plain pixels
// (RGBA, 8 bits each, in that byte order on any machine). The program bundles them, so
// that showing its window loads no picture decoder: the SVG engine (QtSvg, its plug-in
// and the pages of the maths library its arcs touch) is 0.6 MB of resident memory, and
// Qt's reader of PNG files loads every image format plug-in, the SVG one among them, to
// ask whether it reads PNG better.
//
// Usage: tickaro_render_icon SVG OUTPUT_DIRECTORY SIZE...  (writes program-SIZE.rgba)
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s SVG OUTPUT_DIRECTORY SIZE...\n", argv[0]);
        return 2;
    }
    // A build machine has no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString svg = QString::fromLocal8Bit(argv[1]);
    const QDir output(QString::fromLocal8Bit(argv[2]));
    const QIcon icon(svg);
    for (int i = 3; i < argc; ++i) {
        bool number = false;
        const int side = QByteArray(argv[i]).toInt(&number);
        if (!number || side < 1 || side > 1024) {
            std::fprintf(stderr, "%s: '%s' is not a size from 1 to 1024\n", argv[0], argv[i]);
            return 2;
        }
        const QImage image = icon.pixmap(QSize(side, side), 1.0).toImage().convertToFormat(QImage::Format_RGBA8888);
        // Without the SVG engine (libqt6svg6) the icon draws nothing at all.
        if (image.size() != QSize(side, side)) {
            std::fprintf(stderr, "%s: %s cannot be drawn at %d px (is the SVG icon engine installed?)\n", argv[0],
                         argv[1], side);
            return 1;
        }
        const QString file = output.filePath(QStringLiteral("program-%1.rgba").arg(side));
        QFile out(file);
        bool written = out.open(QIODevice::WriteOnly | QIODevice::Truncate);
        for (int y = 0; written && y < side; ++y)
            written = out.write(reinterpret_cast<const char *>(image.constScanLine(y)), qint64(side) * 4) == side * 4;
        if (!written || !out.flush()) {
            std::fprintf(stderr, "%s: %s cannot be written\n", argv[0], qPrintable(file));
            return 1;
        }
    }
    return 0;
}
