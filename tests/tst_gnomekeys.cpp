// SPDX-License-Identifier: MIT
// Global keys as GNOME's own custom shortcuts, read back through the real `gsettings` tool
// with GNOME's schemas installed, on a private bus with a dconf service of the test's own
// (its database in a temporary directory): the offer in the dialog, the entries made with
// the program's commands and GNOME's key text, changed and removed with the keys, never
// doubled, the user's other entries kept; and how a command is quoted for GNOME.
#include "GlobalKeys.h"
#include "GnomeShortcuts.h"
#include "KeyFields.h"
#include "PortalShortcuts.h"
#include "TestEnv.h"
#include "TestSupport.h"
#include "TimerAssembly.h"
#include "Unit1.h"
#include "Unit2.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <glib.h>

#include <memory>

namespace {
using Key = TimerOptions::Key;
const QString kList = QStringLiteral("org.gnome.settings-daemon.plugins.media-keys");
const QString kEntry = QStringLiteral("org.gnome.settings-daemon.plugins.media-keys.custom-keybinding");
const QString kBase = QStringLiteral("/org/gnome/settings-daemon/plugins/media-keys/custom-keybindings/");

// A string as `gsettings get` prints it (GVariant's text form).
QString printed(const QString &text)
{
    GVariant *value = g_variant_ref_sink(g_variant_new_string(text.toUtf8().constData()));
    gchar *shown = g_variant_print(value, FALSE);
    const QString result = QString::fromUtf8(shown);
    g_free(shown);
    g_variant_unref(value);
    return result;
}

QString printedList(const QStringList &paths)
{
    if (paths.isEmpty())
        return QStringLiteral("@as []");
    QStringList items;
    for (const QString &path : paths)
        items << printed(path);
    return u'[' + items.join(QStringLiteral(", ")) + u']';
}
} // namespace

class TestGnomeKeys : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_dconfHome; // dconf's database, the same for the whole program
    QTemporaryDir m_runtime;
    QProcess m_dconf;
    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<TimerAssembly> m_timer;
    TForm1 *m_form1 = nullptr;
    TForm2 *m_form2 = nullptr;

    QString gsettings(const QStringList &arguments)
    {
        QProcess tool;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dconfHome.path());
        tool.setProcessEnvironment(environment);
        tool.start(QStringLiteral("gsettings"), arguments);
        if (!tool.waitForFinished(10000) || tool.exitCode() != 0)
            return QStringLiteral("(gsettings failed: %1)").arg(QString::fromLocal8Bit(tool.readAllStandardError()));
        return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
    }
    QString entry(const QString &path, const QString &key)
    {
        return gsettings({QStringLiteral("get"), kEntry + u':' + path, key});
    }
    QString list() { return gsettings({QStringLiteral("get"), kList, QStringLiteral("custom-keybindings")}); }
    // The entry's command as GNOME runs it: the words GLib's shell parser reads from it.
    QStringList command(const QString &path)
    {
        const QByteArray text = entry(path, QStringLiteral("command")).toUtf8();
        GVariant *value = g_variant_parse(G_VARIANT_TYPE_STRING, text.constData(), nullptr, nullptr, nullptr);
        if (!value)
            return {QStringLiteral("(not a string: %1)").arg(QString::fromUtf8(text))};
        gchar **words = nullptr;
        gint count = 0;
        QStringList read;
        if (g_shell_parse_argv(g_variant_get_string(value, nullptr), &count, &words, nullptr)) {
            for (gint i = 0; i < count; ++i)
                read << QString::fromUtf8(words[i]);
            g_strfreev(words);
        }
        g_variant_unref(value);
        return read;
    }
    QStringList runs(const QStringList &words) const { return QStringList(program()) + words; }

    void start(const QByteArray &ini, const QString &name = QString())
    {
        QVERIFY(QDir().mkpath(m_env->configDir()));
        writeFile(m_env->configDir()
                      + (name.isEmpty() ? QStringLiteral("/Tickaro.ini") : QStringLiteral("/Tickaro-%1.ini").arg(name)),
                  ini);
        m_timer = std::make_unique<TimerAssembly>(
            TimerAssembly::Options{name, TimerAssembly::SettingsLoad::WithDialog, nullptr});
        m_form1 = &m_timer->Form();
        m_form2 = m_timer->Dialog();
        // No portal on this bus: GNOME's shortcuts are the way once it has said so.
        QTRY_COMPARE(m_timer->Keys().InUse(), GlobalKeys::Way::Gnome);
    }
    void setKey(Key key, const QString &text)
    {
        m_form2->Keys().Field(key).setKeySequence(QKeySequence::fromString(text, QKeySequence::PortableText));
    }
    QString program() const { return QCoreApplication::applicationFilePath(); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(QDBusConnection::sessionBus().isConnected(), "needs a session bus (dbus-run-session)");
        // GLib reads these once: dconf's files stay here whatever each test's TestEnv sets.
        qputenv("XDG_CONFIG_HOME", m_dconfHome.path().toLocal8Bit());
        qputenv("XDG_RUNTIME_DIR", m_runtime.path().toLocal8Bit());
        qputenv("GSETTINGS_BACKEND", "dconf");
        qputenv("XDG_CURRENT_DESKTOP", "ubuntu:GNOME");
        QCOMPARE(QString::fromUtf8(g_get_user_config_dir()), m_dconfHome.path());
        m_dconf.start(QStringLiteral("/usr/libexec/dconf-service"), {});
        QVERIFY(m_dconf.waitForStarted());
        QTRY_VERIFY(QDBusConnection::sessionBus().interface()->isServiceRegistered(QStringLiteral("ca.desrt.dconf")));
        QVERIFY2(GnomeShortcuts::Offered(), "needs GNOME's schemas (gnome-settings-daemon-common)");
    }
    void cleanupTestCase()
    {
        m_dconf.terminate();
        m_dconf.waitForFinished();
    }
    void init()
    {
        m_env = std::make_unique<TestEnv>();
        // The user's own shortcut, which no timer touches.
        const QString mine = kBase + QStringLiteral("custom0/");
        gsettings({QStringLiteral("set"), kList, QStringLiteral("custom-keybindings"), printedList({mine})});
        gsettings({QStringLiteral("set"), kEntry + u':' + mine, QStringLiteral("name"), QStringLiteral("'Terminal'")});
        gsettings({QStringLiteral("set"), kEntry + u':' + mine, QStringLiteral("command"), QStringLiteral("'xterm'")});
        gsettings({QStringLiteral("set"), kEntry + u':' + mine, QStringLiteral("binding"),
                   QStringLiteral("'<Control><Alt>t'")});
    }
    void cleanup()
    {
        m_timer.reset();
        m_env.reset();
        for (const QString &key : {QStringLiteral("name"), QStringLiteral("command"), QStringLiteral("binding")})
            QCOMPARE(entry(kBase + QStringLiteral("custom0/"), key),
                     key == QLatin1String("name")      ? QStringLiteral("'Terminal'")
                     : key == QLatin1String("command") ? QStringLiteral("'xterm'")
                                                       : QStringLiteral("'<Control><Alt>t'"));
        gsettings({QStringLiteral("reset-recursively"), kList});
    }

    // Offered, not taken on its own; taken: an entry per key; a changed key changed in
    // place, a cleared one removed; the next start finds them and adds nothing.
    void entriesFollowTheKeys()
    {
        const QString mine = kBase + QStringLiteral("custom0/");
        const QString startStop = kBase + QStringLiteral("tickaro-startstop/");
        const QString lap = kBase + QStringLiteral("tickaro-lap/");
        start("[Extras]\nKeyStartStop=Ctrl+Alt+S\nKeyLap=Ctrl+Shift+L\n");
        m_form2->show();
        QCOMPARE(m_form2->Keys().Way().text(), QStringLiteral("GNOME can run these keys as shortcuts of its own:"));
        QPushButton &add = m_form2->Keys().WayButton();
        QVERIFY(add.isVisible());
        QCOMPARE(add.text(), QStringLiteral("&Add to GNOME"));
        QCOMPARE(list(), printedList({mine}));

        add.click();
        QCOMPARE(m_timer->Keys().WayText(),
                 QStringLiteral("Global keys are GNOME's own shortcuts, which run Tickaro's commands."));
        QVERIFY(!add.isVisible());
        QTRY_COMPARE(list(), printedList({mine, startStop, lap}));
        QCOMPARE(entry(startStop, QStringLiteral("name")), printed(QStringLiteral("Tickaro: Start/Stop")));
        QCOMPARE(command(startStop), runs({QStringLiteral("toggle")}));
        QCOMPARE(entry(startStop, QStringLiteral("binding")), printed(QStringLiteral("<Control><Alt>s")));
        QCOMPARE(command(lap), runs({QStringLiteral("lap")}));
        QCOMPARE(entry(lap, QStringLiteral("binding")), printed(QStringLiteral("<Shift><Control>l")));

        setKey(Key::Lap, QStringLiteral("Ctrl+Alt+L"));
        setKey(Key::AddMinute, QStringLiteral("Meta+F5"));
        const QString addMinute = kBase + QStringLiteral("tickaro-addminute/");
        QTRY_COMPARE(list(), printedList({mine, startStop, lap, addMinute}));
        QCOMPARE(entry(lap, QStringLiteral("binding")), printed(QStringLiteral("<Control><Alt>l")));
        QCOMPARE(command(addMinute), runs({QStringLiteral("add"), QStringLiteral("1m")}));
        QCOMPARE(entry(addMinute, QStringLiteral("binding")), printed(QStringLiteral("<Super>F5")));

        setKey(Key::Lap, QString());
        QTRY_COMPARE(list(), printedList({mine, startStop, addMinute}));
        QCOMPARE(entry(lap, QStringLiteral("command")), QStringLiteral("''"));
        QCOMPARE(entry(lap, QStringLiteral("binding")), QStringLiteral("''"));

        // Saved and started again: found, followed, nothing doubled.
        m_form1->SaveSettings(m_form1->IniFileName);
        m_timer.reset();
        start(readFile(m_env->configDir() + QStringLiteral("/Tickaro.ini")));
        QCOMPARE(m_timer->Keys().WayText(),
                 QStringLiteral("Global keys are GNOME's own shortcuts, which run Tickaro's commands."));
        QCOMPARE(list(), printedList({mine, startStop, addMinute}));
        setKey(Key::StartStop, QString());
        setKey(Key::AddMinute, QString());
        QTRY_COMPARE(list(), printedList({mine}));
    }

    // A named timer's entries are its own and run its commands; the default timer's stay.
    void aNamedTimersOwnEntries()
    {
        const QString mine = kBase + QStringLiteral("custom0/");
        start("[Extras]\nKeyStartStop=Ctrl+Alt+S\n");
        m_form2->Keys().WayButton().click();
        m_timer.reset();
        start("[Extras]\nKeyReset=Ctrl+Alt+R\n", QStringLiteral("tea"));
        QVERIFY(m_form2->Keys().WayButton().text() == QStringLiteral("&Add to GNOME")); // not taken for this one yet
        m_form2->Keys().WayButton().click();
        const QString reset = kBase + QStringLiteral("tickaro-tea-reset/");
        QTRY_COMPARE(list(), printedList({mine, kBase + QStringLiteral("tickaro-startstop/"), reset}));
        QCOMPARE(entry(reset, QStringLiteral("name")), printed(QStringLiteral("Tickaro (tea): Reset")));
        QCOMPARE(command(reset), runs({QStringLiteral("--name"), QStringLiteral("tea"), QStringLiteral("reset")}));
        setKey(Key::Reset, QString());
        QTRY_COMPARE(list(), printedList({mine, kBase + QStringLiteral("tickaro-startstop/")}));

        // A key GNOME has already (the user's own shortcut, another timer's) is said and not written.
        setKey(Key::Lap, QStringLiteral("Ctrl+Alt+T"));
        QCOMPARE(m_timer->Keys().Note(Key::Lap), QStringLiteral("Ctrl+Alt+T is GNOME's shortcut \u201cTerminal\u201d"));
        setKey(Key::StartStop, QStringLiteral("Ctrl+Alt+S"));
        QCOMPARE(m_timer->Keys().Note(Key::StartStop), QStringLiteral("Ctrl+Alt+S is held by the default timer"));
        QCOMPARE(list(), printedList({mine, kBase + QStringLiteral("tickaro-startstop/")}));
        setKey(Key::StartStop, QStringLiteral("Ctrl+Alt+Y"));
        QCOMPARE(m_timer->Keys().Note(Key::StartStop), QString());
        QTRY_COMPARE(list(), printedList({mine, kBase + QStringLiteral("tickaro-startstop/"),
                                          kBase + QStringLiteral("tickaro-tea-startstop/")}));
    }

    // What other programs left in GNOME's list: the entry written twice at a timer's path is
    // kept once; another's name of many lines is quoted short, on one line.
    void othersEntriesAsTheyCome()
    {
        const QString mine = kBase + QStringLiteral("custom0/");
        const QString show = kBase + QStringLiteral("tickaro-show/");
        const QString odd = QStringLiteral("/elsewhere/odd/");
        gsettings({QStringLiteral("set"), kEntry + u':' + odd, QStringLiteral("name"),
                   printed(QStringLiteral("Line one\nline two, and a great deal more after it"))});
        gsettings({QStringLiteral("set"), kEntry + u':' + odd, QStringLiteral("binding"),
                   QStringLiteral("'<Primary><alt>E'")});
        gsettings(
            {QStringLiteral("set"), kList, QStringLiteral("custom-keybindings"), printedList({show, mine, show, odd})});
        start("[Extras]\nKeyShow=Ctrl+Alt+W\n");
        QCOMPARE(m_timer->Keys().WayText(),
                 QStringLiteral("Global keys are GNOME's own shortcuts, which run Tickaro's commands."));
        QTRY_COMPARE(list(), printedList({show, mine, odd}));
        QCOMPARE(command(show), runs({QStringLiteral("show")}));
        setKey(Key::Lap, QStringLiteral("Ctrl+Alt+E"));
        QCOMPARE(
            m_timer->Keys().Note(Key::Lap),
            QStringLiteral("Ctrl+Alt+E is GNOME's shortcut \u201cLine one?line two, and a great deal more...\u201d"));
        gsettings({QStringLiteral("reset-recursively"), kEntry + u':' + odd});
    }

    // GNOME's list as another program may leave it: longer than any one keeps, with paths
    // that are not of dconf's form. The timer adds its entry after them and leaves every one
    // of them where it was.
    void aLongListOfOddPathsKeptWhole()
    {
        QStringList others;
        for (int i = 0; i < 1500; ++i)
            others << kBase + QStringLiteral("custom%1/").arg(i);
        others.insert(3, QStringLiteral("relative/"));
        others.insert(7, QStringLiteral("/no/slash/at/the/end"));
        others.insert(9, QStringLiteral("/two//slashes/"));
        others.insert(11, QString());
        QCOMPARE(gsettings({QStringLiteral("set"), kList, QStringLiteral("custom-keybindings"), printedList(others)}),
                 QString());
        start("[Extras]\nKeyStartStop=Ctrl+Alt+S\n");
        m_form2->show();
        m_form2->Keys().WayButton().click();
        const QString startStop = kBase + QStringLiteral("tickaro-startstop/");
        QTRY_COMPARE(list(), printedList(others + QStringList{startStop}));
        QCOMPARE(command(startStop), runs({QStringLiteral("toggle")}));
        // Found again past the thousandth entry, and changed in place.
        m_timer.reset();
        start("[Extras]\nKeyStartStop=Ctrl+Alt+Y\n");
        QTRY_COMPARE(entry(startStop, QStringLiteral("binding")), printed(QStringLiteral("<Control><Alt>y")));
        QCOMPARE(list(), printedList(others + QStringList{startStop}));
    }

    // dconf that cannot store the change (its database cannot be replaced): said in the
    // dialog, not taken as done, and GNOME's list as it was.
    void aRefusedWriteIsSaid()
    {
        const QString database = m_dconfHome.filePath(QStringLiteral("dconf/user"));
        const QString kept = database + QStringLiteral(".kept");
        QVERIFY(QFile::rename(database, kept));
        QVERIFY(QDir().mkpath(database)); // the service writes beside it and renames over it
        const auto restore = qScopeGuard([&] {
            QDir(database).removeRecursively();
            QFile::rename(kept, database);
        });
        const QString before = list();
        start("[Extras]\nKeyStartStop=Ctrl+Alt+S\n");
        m_form2->show();
        m_form2->Keys().WayButton().click();
        QTRY_COMPARE(m_timer->Keys().WayText(),
                     QStringLiteral("GNOME's shortcuts could not be written: GNOME's settings could not be written."));
        QCOMPARE(list(), before);
    }

    // How a command is written for GNOME, which reads it with GLib's shell parser: every
    // word comes back as it was, or the command is refused.
    void command_data()
    {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<bool>("written");
        QTest::newRow("plain") << QStringList{QStringLiteral("/usr/bin/tickaro"), QStringLiteral("toggle")} << true;
        QTest::newRow("blank") << QStringList{QStringLiteral("/opt/my timers/tickaro"), QStringLiteral("lap")} << true;
        QTest::newRow("quotes") << QStringList{QStringLiteral("/home/o'neil/\"x\"/tickaro"), QStringLiteral("show")}
                                << true;
        QTest::newRow("shell's signs") << QStringList{QStringLiteral("/tmp/$(rm -rf ~)/`id`;|&\\/tickaro"),
                                                      QStringLiteral("reset")}
                                       << true;
        QTest::newRow("newline") << QStringList{QStringLiteral("/tmp/a\nb/tickaro"), QStringLiteral("reset")} << false;
        QTest::newRow("not UTF-8") << QStringList{QStringLiteral("/tmp/\ufffd/tickaro"), QStringLiteral("reset")}
                                   << false;
    }
    void command()
    {
        QFETCH(QStringList, words);
        QFETCH(bool, written);
        QString why;
        const QString command = GnomeShortcuts::Command(words, &why);
        QCOMPARE(command.isEmpty(), !written);
        QCOMPARE(why.isEmpty(), written);
        if (!written)
            return;
        gchar **read = nullptr;
        gint count = 0;
        QVERIFY(g_shell_parse_argv(command.toUtf8().constData(), &count, &read, nullptr));
        QStringList back;
        for (gint i = 0; i < count; ++i)
            back << QString::fromUtf8(read[i]);
        g_strfreev(read);
        QCOMPARE(back, words);
    }
};

QTEST_MAIN(TestGnomeKeys)
#include "tst_gnomekeys.moc"
