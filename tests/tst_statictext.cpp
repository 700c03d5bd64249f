// SPDX-License-Identifier: MIT
// The static text control on Qt's offscreen platform, whose screen hands back what the
// window's backing store really holds: after a run of partial repaints it must show exactly
// what one whole repaint of the last text shows.
#include "StaticText.h"

#include <QAccessible>
#include <QPaintEvent>
#include <QScreen>
#include <QTest>

namespace {
// Reads the pixels back through the screen instead of rendering the widget again, since a fresh
// rendering would cover the leftovers being looked for. Both grabs get the same format, so they
// compare pixel by pixel.
QImage shown(QWidget &window)
{
    return window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

int differingPixels(const QImage &a, const QImage &b)
{
    // Sizes are checked first because the loop uses one pair of coordinates for both images. On a
    // mismatch the whole area of the first counts as different, so 10 by 4 gives 40.
    if (a.size() != b.size())
        return a.width() * a.height();
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x)
            count += a.pixel(x, y) != b.pixel(x, y);
    }
    return count;
}

// Collects the areas the control is asked to paint.
class PaintRecorder : public QObject {
public:
    // Grows by union and is never cleared, so it holds everything painted since the filter was
    // installed.
    QRegion painted;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted |= static_cast<QPaintEvent *>(event)->region();
        // Returning false passes the event on, so the control still paints while being watched.
        return false;
    }
};
} // namespace

// Qt Test runs each private slot as a test, except that the one ending in _data supplies the rows
// for its namesake. The helper below is no slot and so is not run by itself.
class TestStaticText : public QObject {
    Q_OBJECT
private:
    // The time display's make-up: a sunken panel, one pixel of margin, centred.
    static void makeDisplay(StaticText &text, const QFont &font, const QString &first)
    {
        text.setFrameShape(QFrame::Panel);
        text.setFrameShadow(QFrame::Sunken);
        text.setMargin(1);
        text.setAlignment(Qt::AlignCenter);
        text.setFont(font);
        text.setText(first);
        // Comes last because the size is worked out from the frame, margin, font and text set
        // above.
        text.adjustSize();
    }

private Q_SLOTS:
    void partialRepaintsLeaveNoTrace_data()
    {
        QTest::addColumn<QFont>("font");
        QTest::addColumn<QStringList>("texts");
        QFont display(QStringLiteral("Liberation Sans"));
        display.setBold(true);
        // A size in pixels keeps the text independent of the screen's resolution.
        display.setPixelSize(27);
        QFont italic(QStringLiteral("Liberation Serif"));
        italic.setItalic(true);
        italic.setPixelSize(48);

        // The steps range from one changed digit to many: from 59.99 to 01:00.00 five digits
        // change at once while the separators stay.
        const QStringList hundredths = {QStringLiteral("00:00:59.97"), QStringLiteral("00:00:59.98"),
                                        QStringLiteral("00:00:59.99"), QStringLiteral("00:01:00.00"),
                                        QStringLiteral("00:01:00.01"), QStringLiteral("11:11:11.11"),
                                        QStringLiteral("00:01:00.02")};
        QTest::newRow("hundredths, display font") << display << hundredths;
        // Italic ink leans over the neighbouring characters.
        QTest::newRow("hundredths, italic") << italic << hundredths;
        QTest::newRow("milliseconds") << display
                                      << QStringList{QStringLiteral("00h 00m 09s 990ms"),
                                                     QStringLiteral("00h 00m 10s 000ms"),
                                                     QStringLiteral("-1h -1m -1s -10ms")};
        // Characters of other widths move what follows them.
        QTest::newRow("advances change") << display
                                         << QStringList{QStringLiteral("iii:ii"), QStringLiteral("iWi:ii"),
                                                        QStringLiteral("iWi:iW"), QStringLiteral("WWW:WW")};
        // The lengths go from 8 to 11 to 5 characters. As the text is centred, its start moves
        // too, and the shorter text must clear ink at both ends.
        QTest::newRow("length changes") << display
                                        << QStringList{QStringLiteral("00:00:00"), QStringLiteral("00h 00m 00s"),
                                                       QStringLiteral("00:00")};
        // Text beyond ASCII is laid out as a whole.
        QTest::newRow("beyond ASCII") << italic
                                      << QStringList{QStringLiteral("00:00"), QStringLiteral("Zeit 00:01 ü"),
                                                     QStringLiteral("Zeit 00:02 ü"), QStringLiteral("00:03")};
    }

    void partialRepaintsLeaveNoTrace()
    {
        QFETCH(QFont, font);
        QFETCH(QStringList, texts);

        QWidget window;
        auto *text = new StaticText(&window);
        makeDisplay(*text, font, texts.first());
        // Room for the widest text, so that nothing is cut where the texts differ.
        QSize size = text->size();
        for (const QString &each : std::as_const(texts)) {
            text->setText(each);
            size = size.expandedTo(text->sizeHint());
        }
        // Back to the first text, so that the first showing paints the start of the sequence and
        // not its end.
        text->setText(texts.first());
        text->resize(size);
        window.resize(size);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        for (const QString &each : std::as_const(texts)) {
            text->setText(each);
            // Delivers the pending paint before the next text is set. Without it the updates would
            // merge and the texts in between would never be drawn.
            QCoreApplication::processEvents();
            QCOMPARE(text->text(), each);
        }
        // Must be grabbed before the repaint below, which paints the whole control at once and
        // would wipe out any leftovers.
        const QImage afterSteps = shown(window);
        text->repaint();
        const QImage whole = shown(window);
        // Two null images would count as having no differing pixels, so an empty grab has to fail
        // here.
        QVERIFY(!whole.isNull());
        const int stale = differingPixels(afterSteps, whole);
        // The images are saved before the check, because a failing QVERIFY2 leaves the function.
        if (stale != 0) {
            afterSteps.save(QDir::temp().filePath(QStringLiteral("statictext-steps.png")));
            whole.save(QDir::temp().filePath(QStringLiteral("statictext-whole.png")));
        }
        QVERIFY2(stale == 0, qPrintable(QStringLiteral("%1 pixels differ from a whole repaint of \"%2\" "
                                                       "(images in the temporary directory)")
                                            .arg(stale)
                                            .arg(texts.last())));
    }

    void aTickRepaintsOnlyWhatChanged()
    {
        QFont font(QStringLiteral("Liberation Sans"));
        font.setBold(true);
        font.setPixelSize(27);
        QWidget window;
        auto *text = new StaticText(&window);
        makeDisplay(*text, font, QStringLiteral("00:00:00.00"));
        window.resize(text->size());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        PaintRecorder recorder;
        // Installed only once the window is exposed, so that the full first paint is not meant to
        // count.
        text->installEventFilter(&recorder);

        text->setText(QStringLiteral("00:00:00.00")); // the same text: nothing to do
        QCoreApplication::processEvents();
        // The region must still be empty here, which also means that what is recorded next belongs
        // to the tick alone.
        QVERIFY(recorder.painted.isEmpty());

        text->setText(QStringLiteral("00:00:00.01"));
        QCoreApplication::processEvents();
        const QRect painted = recorder.painted.boundingRect();
        QVERIFY(!painted.isEmpty());
        // One of eleven characters changes, so a fifth of the width leaves room for about two. The
        // division is between integers: a width of 164 gives 32, and 31 is the widest area that
        // passes.
        QVERIFY2(painted.width() < text->width() / 5,
                 qPrintable(QStringLiteral("painted %1 px of %2").arg(painted.width()).arg(text->width())));
        QVERIFY(text->contentsRect().contains(painted)); // the frame is left alone
        QCOMPARE(text->sizeHint(), text->size()); // nor did the size change
    }

    void screenReadersMeetStaticText()
    {
        StaticText text;
        text.setText(QStringLiteral("00:00:00"));
        // Qt keeps ownership of the interface, so it is not deleted here.
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(&text);
        QVERIFY(accessible);
        QCOMPARE(accessible->role(), QAccessible::StaticText);
        QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("00:00:00"));
        text.setAccessibleName(QStringLiteral("Time"));
        // The same interface is asked again: a name set explicitly must take the place of the
        // displayed text, which served as the name until now.
        QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Time"));
    }
};

// Creates the QApplication that widgets need before running the tests. The moc file is included
// below because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestStaticText)
#include "tst_statictext.moc"
