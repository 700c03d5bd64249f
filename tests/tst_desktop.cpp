// SPDX-License-Identifier: MIT
// Desktop integration: the platform chosen in a Wayland session, and what assistive
// technology is told by the real forms.
#include "Platform.h"
#include "TestEnv.h"
#include "Unit1.h"
#include "Unit2.h"
#include "ui_Unit1.h"
#include "ui_Unit2.h"

#include <QAccessible>
#include <QTest>

#include <memory>

// Checks how the program fits into the desktop: which platform is picked for a session and whether
// the controls of the real forms have names for assistive technology. ChoosePlatform gets its
// inputs as plain values, so those rows need no particular session. The forms are built anew for
// each test row, inside a TestEnv.
class TestDesktop : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<TForm1> m_form1;
    std::unique_ptr<TForm2> m_form2;

private Q_SLOTS:
    // An empty result means that no platform is named. xcb is expected only where the session is
    // Wayland, an X11 display exists and the user has chosen nothing.
    void platform_data()
    {
        QTest::addColumn<QByteArray>("qtPlatform");
        QTest::addColumn<QByteArray>("waylandDisplay");
        QTest::addColumn<QByteArray>("sessionType");
        QTest::addColumn<QByteArray>("x11Display");
        QTest::addColumn<QByteArray>("chosen");
        QTest::newRow("X11 session") << QByteArray() << QByteArray() << QByteArray("x11") << QByteArray(":0")
                                     << QByteArray();
        QTest::newRow("Wayland with XWayland") << QByteArray() << QByteArray("wayland-0") << QByteArray("wayland")
                                               << QByteArray(":0") << QByteArray("xcb");
        // The session type is enough to recognise Wayland, even when no Wayland display is named.
        QTest::newRow("Wayland session type only")
            << QByteArray() << QByteArray() << QByteArray("wayland") << QByteArray(":1") << QByteArray("xcb");
        // xcb needs an X11 display to connect to, so without one it is not chosen.
        QTest::newRow("Wayland without XWayland")
            << QByteArray() << QByteArray("wayland-0") << QByteArray("wayland") << QByteArray() << QByteArray();
        QTest::newRow("the user's choice wins") << QByteArray("wayland") << QByteArray("wayland-0")
                                                << QByteArray("wayland") << QByteArray(":0") << QByteArray();
    }
    void platform()
    {
        QFETCH(QByteArray, qtPlatform);
        QFETCH(QByteArray, waylandDisplay);
        QFETCH(QByteArray, sessionType);
        QFETCH(QByteArray, x11Display);
        QFETCH(QByteArray, chosen);
        QCOMPARE(ChoosePlatform({qtPlatform, waylandDisplay, sessionType, x11Display}), chosen);
    }

    void init()
    {
        // The environment comes before the forms and the main window before the dialog; cleanup()
        // takes them down in the opposite order.
        m_env = std::make_unique<TestEnv>();
        m_form1 = std::make_unique<TForm1>();
        m_form2 = std::make_unique<TForm2>();
    }
    void cleanup()
    {
        m_form2.reset();
        m_form1.reset();
        m_env.reset();
    }

    void everyControlHasAName()
    {
        const QList<QAction *> actions = m_form1->actions();
        // A separator has no text of its own and is the one kind of action allowed to go without.
        for (const QAction *action : actions)
            QVERIFY2(!action->text().isEmpty() || action->isSeparator(), qPrintable(action->objectName()));
        const QList<QWidget *> widgets = m_form2->findChildren<QWidget *>();
        for (QWidget *widget : widgets) {
            // Widgets that never take the focus are left out, and so are the toolkit's inner ones,
            // whose names begin with qt_.
            if (widget->focusPolicy() == Qt::NoFocus || widget->objectName().startsWith(u"qt_"))
                continue;
            QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
            QVERIFY(accessible);
            QVERIFY2(!accessible->text(QAccessible::Name).isEmpty(), qPrintable(widget->objectName()));
        }
        // Fields and picture buttons say what they are, not only which group they sit in.
        QCOMPARE(m_form2->ui->MaskEditAlarmTime->accessibleName(), QStringLiteral("Alarm time"));
        QCOMPARE(m_form2->ui->MaskEditReverseFrom->accessibleName(), QStringLiteral("Reverse count start time"));
        QCOMPARE(m_form2->ui->BitBtnPlay->accessibleName(), QStringLiteral("Play the wave file"));
        QCOMPARE(m_form2->ui->BitBtnOpenFile->accessibleName(), QStringLiteral("Choose the wave file"));
    }
};

// Widgets need a QApplication, which this macro creates, unlike the one without an application
// object.
QTEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
