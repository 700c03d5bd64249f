// SPDX-License-Identifier: MIT
// The real window on a real X server at 100 %, 150 % and 200 % scaling: the display is
// drawn whole inside its window, its text scaled with it. With TICKARO_SCREENSHOTS set
// to a directory, the window and the settings dialog are saved there as PNG.
#include "Application.h"
#include "TestEnv.h"
#include "Unit1.h"
#include "Unit2.h"
#include "ui_Unit1.h"

#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTest>

namespace {

// The bounding box of the display's text: pixels near the text's grey, away from the
// outer frame ring.
QRect textBox(const QImage &image)
{
    QRect box;
    const int ring = qMax(2, image.width() / 60);
    for (int y = ring; y < image.height() - ring; ++y)
        for (int x = ring; x < image.width() - ring; ++x) {
            const QColor c = image.pixelColor(x, y);
            if (qAbs(c.red() - 128) < 40 && qAbs(c.green() - 128) < 40 && qAbs(c.blue() - 128) < 40)
                box |= QRect(x, y, 1, 1);
        }
    return box;
}

} // namespace

class TestHiDpi : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void displayFitsAtEveryScale_data()
    {
        QTest::addColumn<QByteArray>("scale");
        QTest::newRow("100 %") << QByteArray("1");
        QTest::newRow("150 %") << QByteArray("1.5");
        QTest::newRow("200 %") << QByteArray("2");
    }
    void displayFitsAtEveryScale()
    {
        // The scale is fixed when the application starts, so each scale runs in a child.
        QFETCH(QByteArray, scale);
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::fromLatin1(scale));
        environment.insert(QStringLiteral("TICKARO_HIDPI_CHILD"), QStringLiteral("1"));
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("checkCurrentScale")});
        QVERIFY(child.waitForFinished(120000));
        QCOMPARE(child.exitCode(), 0);
    }

    void checkCurrentScale()
    {
        if (qEnvironmentVariableIsEmpty("TICKARO_HIDPI_CHILD"))
            QSKIP("runs in the child of displayFitsAtEveryScale");
        TestEnv env;
        TForm1 form1;
        TForm2 form2;
        form1.SetDisplayType(4); // the widest text
        form1.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form1));
        QTest::qWait(300);
        const qreal scale = form1.devicePixelRatioF();
        const QPixmap shot = form1.screen()->grabWindow(form1.winId());
        const QImage image = shot.toImage();
        QVERIFY(!image.isNull());
        const QRect text = textBox(image);
        QVERIFY2(!text.isEmpty(), "no text found in the window");
        // Whole inside: the text keeps clear of every edge, and it has the width of
        // the text the display shows, scaled.
        QVERIFY2(text.left() > 2 && text.top() > 2 && text.right() < image.width() - 3
                     && text.bottom() < image.height() - 3,
                 qPrintable(QStringLiteral("text %1,%2 %3x%4 in %5x%6")
                                .arg(text.x())
                                .arg(text.y())
                                .arg(text.width())
                                .arg(text.height())
                                .arg(image.width())
                                .arg(image.height())));
        const int expectedWidth =
            qRound(form1.ui->StaticText1->fontMetrics().horizontalAdvance(form1.ui->StaticText1->text()) * scale);
        QVERIFY2(qAbs(text.width() - expectedWidth) <= expectedWidth / 10 + 2,
                 qPrintable(QStringLiteral("%1 vs %2").arg(text.width()).arg(expectedWidth)));

        const QString directory = qEnvironmentVariable("TICKARO_SCREENSHOTS");
        if (!directory.isEmpty()) {
            QDir().mkpath(directory);
            const QString suffix = QString::number(qRound(scale * 100));
            QVERIFY(shot.save(directory + QStringLiteral("/window-") + suffix + QStringLiteral(".png")));
            // The screen's pixels are taken: the display, on top, goes first; and at 200 % the
            // dialog's own place would put half of it off the screen.
            form1.hide();
            form2.move(0, 0);
            form2.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form2));
            QTest::qWait(300);
            QVERIFY(form2.screen()
                        ->grabWindow(form2.winId())
                        .save(directory + QStringLiteral("/settings-") + suffix + QStringLiteral(".png")));
        }
    }
};

// The program's own application object, so the forms get the program's fonts.
int main(int argc, char *argv[])
{
    TApplication app(argc, argv);
    TestHiDpi test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_hidpi.moc"
