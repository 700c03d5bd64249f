// SPDX-License-Identifier: MIT
// Global keys: their settings, the dialog's fields and what a key runs (offscreen), and the
// grabs on a real X server (the functions named x11*, run under tests/with_x_session.sh):
// a key acts while another client's window has the focus, with Num Lock on, and no more
// once cleared; a key another client holds, or another timer, is said.
#include "GlobalKeys.h"
#include "InLanguage.h"
#include "KeyFields.h"
#include "KeySymbols.h"
#include "LapRecorder.h"
#include "TestEnv.h"
#include "TestSupport.h"
#include "TimerAssembly.h"
#include "Unit1.h"
#include "Unit2.h"
#include "ui_Unit1.h"

#include <QDir>
#include <QGuiApplication>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

#include <memory>

namespace {
using Key = TimerOptions::Key;

QByteArray readLines(const QString &path)
{
    return readFile(path).replace("\r\n", "\n");
}

// Sends keys through the X server's test extension, as a keyboard would.
void xdotool(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    QVERIFY2(process.waitForFinished(10000), "xdotool did not finish");
    QCOMPARE(process.exitCode(), 0);
}

// Another X client: a window of its own that takes the focus, and keys it grabs.
class OtherClient {
public:
    // On the display's screen `number` (":N.1" is screen 1).
    explicit OtherClient(int number = 0) : m_connection(xcb_connect(nullptr, nullptr))
    {
        xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(m_connection));
        for (int i = 0; i < number && screens.rem > 1; ++i)
            xcb_screen_next(&screens);
        const xcb_screen_t *screen = screens.data;
        m_root = screen->root;
        m_window = xcb_generate_id(m_connection);
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_window, m_root, 600, 400, 200, 100, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
        xcb_map_window(m_connection, m_window);
        xcb_aux_sync();
    }
    ~OtherClient() { xcb_disconnect(m_connection); }
    OtherClient(const OtherClient &) = delete;
    OtherClient &operator=(const OtherClient &) = delete;

    void focus()
    {
        xcb_set_input_focus(m_connection, XCB_INPUT_FOCUS_POINTER_ROOT, m_window, XCB_CURRENT_TIME);
        xcb_aux_sync();
    }
    // As a program that holds a key does: Ctrl+Alt and the key, without lock variants.
    void grab(xcb_keysym_t symbol)
    {
        xcb_key_symbols_t *symbols = xcb_key_symbols_alloc(m_connection);
        xcb_keycode_t *codes = xcb_key_symbols_get_keycode(symbols, symbol);
        QVERIFY(codes && *codes != XCB_NO_SYMBOL);
        xcb_generic_error_t *error = xcb_request_check(
            m_connection, xcb_grab_key_checked(m_connection, 1, m_root, XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1, codes[0],
                                               XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
        QVERIFY(!error);
        std::free(codes);
        xcb_key_symbols_free(symbols);
    }

    // Whether some client holds Ctrl+Alt and the key: a grab of it is refused.
    bool held(xcb_keysym_t symbol)
    {
        xcb_key_symbols_t *symbols = xcb_key_symbols_alloc(m_connection);
        xcb_keycode_t *codes = xcb_key_symbols_get_keycode(symbols, symbol);
        const xcb_keycode_t code = codes ? codes[0] : 0;
        std::free(codes);
        xcb_key_symbols_free(symbols);
        const auto modifiers = std::uint16_t(XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1);
        xcb_generic_error_t *error =
            xcb_request_check(m_connection, xcb_grab_key_checked(m_connection, 1, m_root, modifiers, code,
                                                                 XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
        if (!error) {
            xcb_ungrab_key(m_connection, code, m_root, modifiers);
            xcb_aux_sync();
        }
        std::free(error);
        return error != nullptr;
    }

private:
    void xcb_aux_sync()
    {
        std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    }
    xcb_connection_t *m_connection;
    xcb_window_t m_root = 0;
    xcb_window_t m_window = 0;
};
} // namespace

class TestGlobalKeys : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<TimerAssembly> m_timer;
    TForm1 *m_form1 = nullptr;
    TForm2 *m_form2 = nullptr;

    void start(const QByteArray &ini = QByteArray(), const QString &name = QString())
    {
        if (!ini.isNull()) {
            QVERIFY(QDir().mkpath(m_env->configDir()));
            writeFile(
                m_env->configDir()
                    + (name.isEmpty() ? QStringLiteral("/Tickaro.ini") : QStringLiteral("/Tickaro-%1.ini").arg(name)),
                ini);
        }
        m_timer = std::make_unique<TimerAssembly>(
            TimerAssembly::Options{name, TimerAssembly::SettingsLoad::WithDialog, nullptr});
        m_form1 = &m_timer->Form();
        m_form2 = m_timer->Dialog();
    }
    // As the dialog's field does when the user records the key.
    void setKey(Key key, const QString &text)
    {
        m_form2->Keys().Field(key).setKeySequence(QKeySequence::fromString(text, QKeySequence::PortableText));
    }
    bool x11() const { return QGuiApplication::platformName() == QLatin1String("xcb"); }

private Q_SLOTS:
    void init() { m_env = std::make_unique<TestEnv>(); }
    void cleanup()
    {
        m_timer.reset();
        m_env.reset();
    }

    // A stored key: what the dialog shows, whether it is said as unusable, and what a save
    // writes (the stored bytes while unchanged).
    void storedKey_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("said");
        QTest::newRow("portable text") << QByteArray("Ctrl+Alt+S") << "Ctrl+Alt+S" << false;
        QTest::newRow("other case") << QByteArray("ctrl+alt+s") << "Ctrl+Alt+S" << false;
        QTest::newRow("function key alone") << QByteArray("F9") << "F9" << false;
        QTest::newRow("super and shift") << QByteArray("Meta+Shift+F2") << "Meta+Shift+F2" << false;
        QTest::newRow("empty") << QByteArray("") << "" << false;
        QTest::newRow("a letter alone") << QByteArray("S") << "" << true;
        QTest::newRow("two combinations") << QByteArray("Ctrl+X, Ctrl+S") << "" << true;
        QTest::newRow("no key") << QByteArray("Ctrl+Alt+") << "" << true;
        QTest::newRow("not a key") << QByteArray("Ctrl+Banana") << "" << true;
        QTest::newRow("only modifiers") << QByteArray("Ctrl+Alt") << "" << true;
        QTest::newRow("not UTF-8") << QByteArray("Ctrl+\xff") << "" << true;
    }
    void storedKey()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, shown);
        QFETCH(bool, said);
        BoxAnswerer boxes;
        start("[Extras]\nKeyLap=" + stored + "\n");
        QCOMPARE(m_form1->Options().KeyText(Key::Lap), shown);
        QCOMPARE(boxes.texts.size(), said ? 1 : 0);
        if (said)
            QVERIFY2(boxes.texts.first().startsWith(QStringLiteral("The stored KeyLap cannot be a global key: ")),
                     qPrintable(boxes.texts.first()));
        m_form1->SaveSettings(m_form1->IniFileName);
        QVERIFY(readLines(m_form1->IniFileName).contains("\nKeyLap=" + stored + "\n"));
        // Cancel loads the file again: said once.
        m_form1->LoadSettings(m_form1->IniFileName);
        QCOMPARE(boxes.texts.size(), said ? 1 : 0);
    }

    // A key as the desktop portal and GNOME's settings write it: xkbcommon's symbol names.
    void desktopTexts_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("portal");
        QTest::addColumn<QString>("gnome");
        QTest::newRow("letter") << "Ctrl+Alt+S"
                                << "CTRL+ALT+s"
                                << "<Control><Alt>s";
        QTest::newRow("shift and super") << "Meta+Shift+F2"
                                         << "SHIFT+LOGO+F2"
                                         << "<Shift><Super>F2";
        QTest::newRow("page up") << "Ctrl+Alt+PgUp"
                                 << "CTRL+ALT+Page_Up"
                                 << "<Control><Alt>Page_Up";
        QTest::newRow("punctuation") << "Ctrl+Alt+,"
                                     << "CTRL+ALT+comma"
                                     << "<Control><Alt>comma";
        QTest::newRow("digit") << "Alt+Shift+1"
                               << "SHIFT+ALT+1"
                               << "<Shift><Alt>1";
        QTest::newRow("media key") << "Media Play"
                                   << "XF86AudioPlay"
                                   << "XF86AudioPlay";
        QTest::newRow("latin-1 letter") << "Ctrl+Alt+\u00c4"
                                        << "CTRL+ALT+adiaeresis"
                                        << "<Control><Alt>adiaeresis";
        QTest::newRow("no symbol") << "Ctrl+Alt+Help"
                                   << ""
                                   << "";
    }
    void desktopTexts()
    {
        QFETCH(QString, key);
        QFETCH(QString, portal);
        QFETCH(QString, gnome);
        const QKeyCombination combination = QKeySequence::fromString(key, QKeySequence::PortableText)[0];
        QCOMPARE(PortalTrigger(combination), portal);
        QCOMPARE(GnomeAccelerator(combination), gnome);
    }

    // No key set: the file gets none of them; a key set and cleared again stays in the
    // file, empty, as the other extras do.
    void writtenOnlyOnceChanged()
    {
        start();
        m_form1->SaveSettings(m_form1->IniFileName);
        QVERIFY(!readLines(m_form1->IniFileName).contains("Key"));
        setKey(Key::AddMinute, QStringLiteral("Ctrl+Alt+M"));
        m_form1->SaveSettings(m_form1->IniFileName);
        QVERIFY(readLines(m_form1->IniFileName).contains("\n[Extras]\nKeyAddMinute=Ctrl+Alt+M\n"));
        setKey(Key::AddMinute, QString());
        m_form1->SaveSettings(m_form1->IniFileName);
        QVERIFY(readLines(m_form1->IniFileName).contains("\nKeyAddMinute=\n"));
        // A named timer's keys are its own.
        m_timer.reset();
        start("[Extras]\nKeyShow=Ctrl+Alt+W\n", QStringLiteral("work"));
        QCOMPARE(m_form1->Options().KeyText(Key::Show), QStringLiteral("Ctrl+Alt+W"));
        QCOMPARE(m_form1->Options().KeyText(Key::AddMinute), QString());
    }

    // Cancel puts the keys back as they were when the dialog opened, and the grabs follow.
    void cancelPutsTheKeysBack()
    {
        start("[Extras]\nKeyLap=Ctrl+Alt+K\n");
        m_form1->show();
        QSignalSpy changed(m_form1, &TForm1::KeysChanged);
        bool ran = false;
        QTimer::singleShot(0, m_form2, [&] {
            ran = true;
            setKey(Key::Lap, QStringLiteral("Ctrl+Alt+J"));
            setKey(Key::Reset, QStringLiteral("Ctrl+Alt+R"));
            QCOMPARE(m_form1->Options().KeyText(Key::Lap), QStringLiteral("Ctrl+Alt+J"));
            m_form2->reject();
        });
        m_form1->NTimerSettingClick();
        QVERIFY(ran);
        QCOMPARE(m_form1->Options().KeyText(Key::Lap), QStringLiteral("Ctrl+Alt+K"));
        QCOMPARE(m_form1->Options().KeyText(Key::Reset), QString());
        QCOMPARE(changed.size(), 3); // the two edits, and Cancel's reload
        QVERIFY(!readLines(m_form1->IniFileName).contains("Ctrl+Alt+J"));
    }

    // The user records a key: one combination ends the recording; a key that can never be a
    // global key is said beside the field and not kept; one key for two actions is said.
    void recordingInTheDialog()
    {
        start();
        m_form2->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form2));
        QKeySequenceEdit &lap = m_form2->Keys().Field(Key::Lap);
        lap.setFocus();
        QTest::keyClick(&lap, Qt::Key_L, Qt::ControlModifier | Qt::AltModifier);
        QCOMPARE(m_form1->Options().KeyText(Key::Lap), QStringLiteral("Ctrl+Alt+L"));
        QTRY_VERIFY(!lap.hasFocus()); // recording ended at the first combination
        QKeySequenceEdit &reset = m_form2->Keys().Field(Key::Reset);
        reset.setFocus();
        QTest::keyClick(&reset, Qt::Key_R);
        QCOMPARE(m_form1->Options().KeyText(Key::Reset), QString());
        QVERIFY2(m_form2->Keys().Notes().text().contains(
                     QStringLiteral("Reset: R alone would be taken from the typing of every program")),
                 qPrintable(m_form2->Keys().Notes().text()));
        setKey(Key::Show, QStringLiteral("Ctrl+Alt+L"));
        QCOMPARE(m_timer->Keys().Note(Key::Show), QStringLiteral("Ctrl+Alt+L is already the key of Lap"));
        QVERIFY(m_form2->Keys().Notes().text().contains(QStringLiteral("Show: Ctrl+Alt+L is already the key of Lap")));
        QCOMPARE(m_form2->Keys().Way().text(), m_timer->Keys().WayText());
        if (!x11())
            QCOMPARE(m_timer->Keys().WayText(),
                     QStringLiteral("Global keys are not available in this session: they need the desktop portal, X11 "
                                    "or XWayland."));
    }

    // The notes name a key as the user's language does, in the words of Qt's own catalogue
    // ("Strg" in German), as the fields and the menus do; the settings file keeps the text it
    // holds, which every language reads.
    void notesNameKeysInTheUsersLanguage_data()
    {
        QTest::addColumn<QByteArray>("language");
        QTest::addColumn<QString>("taken");
        QTest::addColumn<QString>("said"); // after the action's name, in the language's punctuation
        QTest::addColumn<QString>("alone");
        QTest::newRow("English") << QByteArray("en") << "Ctrl+Shift+L is already the key of Lap"
                                 << "Show: Ctrl+Shift+L is already the key of Lap"
                                 << "Shift+R alone would be taken";
        QTest::newRow("German") << QByteArray("de") << "Strg+Umschalt+L ist schon das Kürzel für Runde"
                                << "Anzeigen: Strg+Umschalt+L ist schon"
                                << "Umschalt+R allein würde";
        QTest::newRow("French") << QByteArray("fr") << "Ctrl+Maj+L est déjà le raccourci de Tour"
                                << "Afficher\u00a0: Ctrl+Maj+L est déjà"
                                << "Maj+R seul serait";
        QTest::newRow("Spanish") << QByteArray("es") << "Control+Mayúsculas+L ya es el atajo de Vuelta"
                                 << "Mostrar: Control+Mayúsculas+L ya es"
                                 << "Mayúsculas+R solo se";
        QTest::newRow("Chinese") << QByteArray("zh_CN") << "Ctrl+Shift+L 已经是“计次”的快捷键"
                                 << "显示：Ctrl+Shift+L 已经是"
                                 << "单独的 Shift+R";
    }
    void notesNameKeysInTheUsersLanguage()
    {
        QFETCH(QByteArray, language);
        QFETCH(QString, taken);
        QFETCH(QString, said);
        QFETCH(QString, alone);
        const InLanguage inLanguage(language);
        start("[Extras]\nKeyLap=Ctrl+Shift+L\nKeyShow=ctrl+shift+l\n");
        QCOMPARE(m_timer->Keys().Note(Key::Show), taken);
        m_form2->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form2));
        QKeySequenceEdit &reset = m_form2->Keys().Field(Key::Reset);
        reset.setFocus();
        QTest::keyClick(&reset, Qt::Key_R, Qt::ShiftModifier);
        const QString notes = m_form2->Keys().Notes().text();
        QVERIFY2(notes.contains(alone) && notes.contains(said), qPrintable(notes));
        m_form2->hide();
        m_form1->SaveSettings(m_form1->IniFileName);
        const QByteArray saved = readLines(m_form1->IniFileName);
        QVERIFY2(saved.contains("\nKeyLap=Ctrl+Shift+L\n") && saved.contains("\nKeyShow=ctrl+shift+l\n"),
                 saved.constData());
    }

    // What a key runs: the menu's action; nothing while that is greyed; refused, as the
    // bus refuses, while the settings are being edited, but Show.
    void firesTheMenusAction()
    {
        start();
        m_form1->show();
        GlobalKeys &keys = m_timer->Keys();
        keys.Fire(Key::StartStop);
        QVERIFY(m_form1->IsRunning());
        keys.Fire(Key::Lap);
        QCOMPARE(int(m_timer->Laps().Laps().Entries().size()), 1);
        keys.Fire(Key::Skip); // no sequence: greyed
        QVERIFY(m_form1->IsRunning());
        m_form2->show();
        keys.Fire(Key::StartStop);
        QVERIFY(m_form1->IsRunning());
        m_form2->hide();
        keys.Fire(Key::StartStop);
        QVERIFY(!m_form1->IsRunning());
        keys.Fire(Key::Reset);
        QCOMPARE(int(m_timer->Laps().Laps().Entries().size()), 0);
        m_form1->showMinimized();
        keys.Fire(Key::Show);
        QVERIFY(!(m_form1->windowState() & Qt::WindowMinimized));
    }

    // On a real X server: the key acts while another client's window has the focus, also
    // with Num Lock on; a key field that records takes the key itself; a cleared key no
    // longer acts.
    void x11KeyActsEverywhere()
    {
        if (!x11())
            QSKIP("needs an X server (tests/with_x_session.sh)");
        start();
        m_form1->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form1));
        OtherClient other;
        other.focus();
        setKey(Key::StartStop, QStringLiteral("Ctrl+Alt+S"));
        QCOMPARE(m_timer->Keys().Note(Key::StartStop), QString());
        QTRY_VERIFY(!m_form1->isActiveWindow());
        xdotool({QStringLiteral("key"), QStringLiteral("ctrl+alt+s")});
        QTRY_VERIFY(m_form1->IsRunning());
        xdotool({QStringLiteral("key"), QStringLiteral("Num_Lock")});
        xdotool({QStringLiteral("key"), QStringLiteral("ctrl+alt+s")});
        QTRY_VERIFY(!m_form1->IsRunning());
        xdotool({QStringLiteral("key"), QStringLiteral("Num_Lock")});
        // Held down, the keyboard repeats it: it acts once.
        xdotool({QStringLiteral("keydown"), QStringLiteral("ctrl+alt+s")});
        QTest::qWait(800);
        xdotool({QStringLiteral("keyup"), QStringLiteral("ctrl+alt+s")});
        QTRY_VERIFY(m_form1->IsRunning());
        QTest::qWait(300);
        QVERIFY(m_form1->IsRunning());
        // Cleared: the key goes back to the program that has the focus.
        setKey(Key::StartStop, QString());
        xdotool({QStringLiteral("key"), QStringLiteral("ctrl+alt+s")});
        QTest::qWait(500);
        QVERIFY(m_form1->IsRunning());
    }

    // A display of two screens: the key acts while a window of the second has the focus
    // (its press goes to that screen's root).
    void x11KeyOnTheSecondScreen()
    {
        if (!x11())
            QSKIP("needs an X server (tests/with_x_session.sh)");
        if (xcb_setup_roots_length(
                xcb_get_setup(qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection()))
            < 2)
            QSKIP("needs a display of two screens (TICKARO_X_SECOND_SCREEN)");
        start("[Extras]\nKeyStartStop=Ctrl+Alt+S\n");
        OtherClient other(1);
        other.focus();
        xdotool({QStringLiteral("key"), QStringLiteral("ctrl+alt+s")});
        QTRY_VERIFY(m_form1->IsRunning());
    }

    // Another keyboard layout puts the key at another code: it still acts.
    void x11KeyAfterLayoutChange()
    {
        if (!x11())
            QSKIP("needs an X server (tests/with_x_session.sh)");
        start("[Extras]\nKeyStartStop=Ctrl+Alt+Z\n");
        const auto back = qScopeGuard([] { QProcess::execute(QStringLiteral("setxkbmap"), {QStringLiteral("us")}); });
        QCOMPARE(QProcess::execute(QStringLiteral("setxkbmap"), {QStringLiteral("de")}), 0); // Z and Y change places
        QTest::qWait(300);
        OtherClient other;
        other.focus();
        xdotool({QStringLiteral("key"), QStringLiteral("ctrl+alt+z")});
        QTRY_VERIFY(m_form1->IsRunning());
    }

    // A key another client holds is said beside the key; the others still act.
    void x11KeyTakenByAnotherClient()
    {
        if (!x11())
            QSKIP("needs an X server (tests/with_x_session.sh)");
        OtherClient other;
        other.grab('t');
        start("[Extras]\nKeyReset=Ctrl+Alt+T\nKeyStartStop=Ctrl+Alt+G\n");
        QCOMPARE(m_timer->Keys().Note(Key::Reset), QStringLiteral("Ctrl+Alt+T is taken by another program"));
        m_form2->show();
        QVERIFY(
            m_form2->Keys().Notes().text().contains(QStringLiteral("Reset: Ctrl+Alt+T is taken by another program")));
        m_form2->hide();
        other.focus();
        xdotool({QStringLiteral("key"), QStringLiteral("ctrl+alt+g")});
        QTRY_VERIFY(m_form1->IsRunning());
    }

    // One key cannot be given to two timers: the second is told which timer holds it (the
    // other timer's settings give it the key), on stderr and beside the key.
    void x11KeyHeldByAnotherTimer()
    {
        if (!x11())
            QSKIP("needs an X server (tests/with_x_session.sh)");
        const QByteArray binary = qgetenv("TICKARO_BINARY");
        if (binary.isEmpty())
            QSKIP("TICKARO_BINARY names the program");
        start("[Extras]\nKeyLap=Ctrl+Alt+L\n");
        QCOMPARE(m_timer->Keys().Note(Key::Lap), QString());
        writeFile(m_env->configDir() + QStringLiteral("/Tickaro-work.ini"),
                  "[Extras]\nKeyLap=Ctrl+Alt+L\nKeyReset=Ctrl+Alt+R\n");
        QProcess work;
        work.start(QString::fromLocal8Bit(binary), {QStringLiteral("--name"), QStringLiteral("work")});
        QVERIFY(work.waitForStarted());
        const auto end = qScopeGuard([&work] {
            work.kill();
            work.waitForFinished();
        });
        QByteArray said;
        const QByteArray told = "tickaro: the global key for Lap: Ctrl+Alt+L is held by the default timer\n";
        QTRY_VERIFY_WITH_TIMEOUT((said += work.readAllStandardError(), said.contains(told)), 15000);
        OtherClient probe;
        QTRY_VERIFY_WITH_TIMEOUT(probe.held('r'), 15000); // the other timer has its Reset key
        setKey(Key::Reset, QStringLiteral("Ctrl+Alt+R"));
        QCOMPARE(m_timer->Keys().Note(Key::Reset), QStringLiteral("Ctrl+Alt+R is held by the timer \u201cwork\u201d"));
        work.terminate();
        QVERIFY(work.waitForFinished(10000));
        // Gone, it leaves the key free.
        setKey(Key::Reset, QString());
        setKey(Key::Reset, QStringLiteral("Ctrl+Alt+R"));
        QCOMPARE(m_timer->Keys().Note(Key::Reset), QString());
    }
};

QTEST_MAIN(TestGlobalKeys)
#include "tst_globalkeys.moc"
