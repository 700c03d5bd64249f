// SPDX-License-Identifier: MIT
// The floor for start-up and memory: a bare Qt Widgets program that shows what Tickaro's
// window shows at start-up (one bold label in a stay-on-top tool window titled "Tickaro",
// so that bench_startup finds it) and nothing else. bench/run.sh measures it beside the
// real program in the same run and prints the ratios.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QWidget>

int main(int argc, char *argv[])
{
    const QApplication app(argc, argv);
    QWidget window(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                                | Qt::WindowStaysOnTopHint);
    window.setWindowTitle(QStringLiteral("Tickaro"));
    QLabel label(QStringLiteral("00:00:00"), &window);
    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    font.setPixelSize(27);
    label.setFont(font);
    label.setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label.setLineWidth(1);
    label.setMargin(1);
    label.setAlignment(Qt::AlignCenter);
    label.adjustSize();
    window.setFixedSize(label.size());
    window.show();
    return QApplication::exec();
}
