// SPDX-License-Identifier: MIT
// The real window on a real X server at 100 %, 150 % and 200 % scaling: the display is
// drawn whole inside its window, its text scaled with it; on a small screen every window
// opens whole on it. With TICKARO_SCREENSHOTS set to a directory, the window and the
// dialogs are saved there as PNG.
#include "Application.h"
#include "LapRecorder.h"
#include "LapWindow.h"
#include "StateStore.h"
#include "TestEnv.h"
#include "Unit1.h"
#include "Unit2.h"
#include "WindowPlacement.h"
#include "ui_Unit1.h"

#include <QDir>
#include <QImage>
#include <QMessageBox>
#include <QPixmap>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>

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

// Runs this program's test function `function` in a child at `scale`: the scale is fixed
// when the application starts.
void runChild(const QByteArray &scale, const char *function)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::fromLatin1(scale));
    environment.insert(QStringLiteral("TICKARO_HIDPI_CHILD"), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(function)});
    QVERIFY(child.waitForFinished(120000));
    QCOMPARE(child.exitCode(), 0);
}

QString describe(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// How far apart two rectangles are; 0 when they touch or overlap.
int gapBetween(const QRect &a, const QRect &b)
{
    const int dx = std::max({0, b.left() - a.right(), a.left() - b.right()});
    const int dy = std::max({0, b.top() - a.bottom(), a.top() - b.bottom()});
    return std::max(dx, dy);
}

// The title the window manager shows, as the X server holds it.
QString shownTitle(const QWidget *window)
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"),
                {QStringLiteral("-id"), QString::number(window->winId()), QStringLiteral("_NET_WM_NAME")});
    if (!xprop.waitForFinished(10000))
        return {};
    const QString line = QString::fromUtf8(xprop.readAllStandardOutput()).trimmed();
    const qsizetype quote = line.indexOf(u'"');
    return quote < 0 ? line : line.mid(quote + 1).chopped(1);
}

bool framed(const QWidget *window)
{
    return window->isVisible() && window->frameGeometry() != window->geometry();
}

void saveScreen(const QWidget &on, const QString &name)
{
    const QString directory = qEnvironmentVariable("TICKARO_SCREENSHOTS");
    if (directory.isEmpty())
        return;
    QDir().mkpath(directory);
    on.screen()->grabWindow(0).save(directory + u'/' + name + QStringLiteral(".png"));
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

    // On a screen of 1280 x 800, at 100 % and at 200 % (a 640 x 400 screen to the program):
    // a display too wide for it keeps its close button on it and says so once; the settings
    // dialog, the Sequences dialog, the font dialog, About and the Laps window open whole on
    // the screen, the settings dialog's contents scrolling where it is too tall, its OK and
    // Cancel within reach, and the dialogs beside the timer in its corner.
    void windowsStayOnASmallScreen_data()
    {
        QTest::addColumn<QByteArray>("scale");
        QTest::newRow("100 %") << QByteArray("1");
        QTest::newRow("200 %") << QByteArray("2");
    }
    void windowsStayOnASmallScreen()
    {
        QFETCH(QByteArray, scale);
        runChild(scale, "checkSmallScreen");
    }

    void checkSmallScreen()
    {
        if (qEnvironmentVariableIsEmpty("TICKARO_HIDPI_CHILD"))
            QSKIP("runs in the child of windowsStayOnASmallScreen");
        TestEnv env;
        TForm1 form1;
        form1.UseTimerName(QStringLiteral("talk"));
        TForm2 form2;
        StateStore store(QStringLiteral("talk"));
        WindowPlacement placement(form1, store);
        LapRecorder laps(form1, QStringLiteral("talk"));
        placement.Restore();
        form1.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form1));
        QTRY_VERIFY(framed(&form1));
        const QRect area = form1.screen()->availableGeometry();
        const QString suffix = QString::number(qRound(form1.devicePixelRatioF() * 100));

        // 150 points in the widest display type: wider than the screen.
        form1.SetDisplayType(4);
        form1.FontDialog1Font.setPointSize(150);
        form1.ui->StaticText1->setFont(form1.FontDialog1Font);
        form1.FitWindowToText();
        QTRY_VERIFY2(form1.frameGeometry().right() <= area.right() && form1.frameGeometry().top() >= area.top(),
                     qPrintable(describe(form1.frameGeometry())));
        QVERIFY(form1.frameGeometry().width() > area.width());
        QTRY_COMPARE(form1.findChildren<QMessageBox *>().size(), 1);
        saveScreen(form1, QStringLiteral("too-wide-") + suffix);
        form1.SetDisplayType(3); // wider still than the screen: not said again
        QCoreApplication::processEvents();
        QCOMPARE(form1.findChildren<QMessageBox *>().size(), 1);
        qDeleteAll(form1.findChildren<QMessageBox *>());

        // Back to its first size, in the screen's bottom-right corner.
        form1.FontDialog1Font.setPointSize(16);
        form1.ui->StaticText1->setFont(form1.FontDialog1Font);
        form1.SetDisplayType(1);
        form1.move(area.right() - form1.frameGeometry().width() - 10,
                   area.bottom() - form1.frameGeometry().height() - 10);
        QTRY_VERIFY(area.contains(form1.frameGeometry()));
        QTest::qWait(200);

        struct Seen {
            QString title;
            QRect frame;
            bool okReachable = true;
            bool checked = false;
        };
        const auto inspect = [&](const QString &name, const QString &title, bool nearTimer,
                                 const std::function<void()> &open) {
            Seen seen;
            QTimer::singleShot(0, &form1, [&] {
                QWidget *dialog = QApplication::activeModalWidget();
                if (!dialog)
                    return;
                // Framed by the window manager, and where the program moves it once it knows
                // the frame; on a busy machine that takes a while.
                (void)QTest::qWaitFor([&] { return framed(dialog) && area.contains(dialog->frameGeometry()); }, 15000);
                seen.frame = dialog->frameGeometry();
                seen.title = shownTitle(dialog);
                // OK within reach: scrolled to where it can be seen, inside the dialog.
                const QList<QPushButton *> buttons = dialog->findChildren<QPushButton *>();
                for (QPushButton *button : buttons) {
                    const QString text = button->text().remove(u'&');
                    if (text != QStringLiteral("OK") && text != QStringLiteral("Cancel"))
                        continue;
                    if (auto *scroll = dialog->findChild<QScrollArea *>())
                        scroll->ensureWidgetVisible(button);
                    QCoreApplication::processEvents();
                    const QRect at(button->mapTo(dialog, QPoint()), button->size());
                    seen.okReachable = seen.okReachable && dialog->rect().contains(at) && button->isVisible();
                }
                saveScreen(*dialog, name + u'-' + suffix);
                seen.checked = true;
                dialog->close();
            });
            open();
            QVERIFY2(seen.checked, qPrintable(name));
            QVERIFY2(area.contains(seen.frame), qPrintable(name + u' ' + describe(seen.frame) + u' ' + describe(area)));
            QVERIFY2(seen.okReachable, qPrintable(name));
            if (!title.isNull())
                QCOMPARE(seen.title, title); // one kind of dash: nothing added after an em dash
            if (nearTimer)
                QVERIFY2(gapBetween(seen.frame, form1.frameGeometry()) <= 12,
                         qPrintable(name + u' ' + describe(seen.frame) + u' ' + describe(form1.frameGeometry())));
        };
        const QString settings = QString::fromUtf8("計時器設定 - talk");
        inspect(QStringLiteral("settings"), settings, true, [&] { form1.NTimerSettingClick(); });
        inspect(QStringLiteral("sequences"), QStringLiteral("Sequences - talk"), true,
                [&] { form1.NSequencesClick(); });
        inspect(QStringLiteral("font"), QStringLiteral("Select Font"), true, [&] { form1.NSetFontClick(); });
        inspect(QStringLiteral("about"), QStringLiteral("Tickaro"), false, [&] { form1.NAboutClick(); });
        // Opened again after the first time: still whole.
        inspect(QStringLiteral("settings-again"), settings, true, [&] { form1.NTimerSettingClick(); });
        // The sound file's dialog, Qt's own, whole on the screen too.
        inspect(QStringLiteral("sound-file"), QString(), false, [&] { form2.BitBtnOpenFileClick(); });

        form1.ControlTimer();
        laps.Lap();
        QVERIFY(laps.Window());
        QTRY_VERIFY_WITH_TIMEOUT(framed(laps.Window()), 15000);
        QTRY_VERIFY2_WITH_TIMEOUT(area.contains(laps.Window()->frameGeometry()),
                                  qPrintable(describe(laps.Window()->frameGeometry())), 15000);
        saveScreen(form1, QStringLiteral("laps-") + suffix);
        QCOMPARE(shownTitle(laps.Window()), QStringLiteral("Laps - talk"));
        inspect(QStringLiteral("laps-save"), QString(), false, [&] { laps.Window()->SaveAs(); });
        QCOMPARE(shownTitle(&form1), QStringLiteral("talk - Tickaro"));
        form1.ControlTimer();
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
