// SPDX-License-Identifier: MIT
// Global keys through the desktop portal, against a portal of the test's own on a private
// bus that follows the documented interface (org.freedesktop.portal.GlobalShortcuts,
// version 2): whether it is asked without blocking, the session and the shortcuts bound
// with the keys' preferred triggers, a press (Activated) running the action, a key
// cleared bound anew without it, and the portal refusing.
#include "GlobalKeys.h"
#include "InLanguage.h"
#include "KeyFields.h"
#include "LapRecorder.h"
#include "PortalShortcuts.h"
#include "TestEnv.h"
#include "TestSupport.h"
#include "TimerAssembly.h"
#include "Unit1.h"
#include "Unit2.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {
using Key = TimerOptions::Key;
const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kInterface = QStringLiteral("org.freedesktop.portal.GlobalShortcuts");

// The portal: answers each method with a Request path and then its Response signal, as
// xdg-desktop-portal does, and keeps what it was asked.
class TestPortal : public QDBusVirtualObject {
public:
    explicit TestPortal(const QDBusConnection &bus) : m_bus(bus) {}

    bool offered = true;
    unsigned version = 2;
    bool holdQuestion = false; // the version's answer waits for answerQuestion()
    unsigned bindAnswer = 0; // the Response code to BindShortcuts
    // A portal that answers out of shape: the version's answer, and the arguments of the
    // Response to a method (empty: as documented).
    QVariant versionAnswer;
    std::function<QVariantList(const QString &member, const QVariantList &documented)> responseShape;

    struct Bind {
        QString session;
        QList<PortalShortcut> shortcuts;
        QString parent;
    };
    QList<Bind> binds;
    QStringList sessions;
    QStringList closed;
    int lists = 0;
    int configures = 0;

    void answerQuestion() { m_bus.send(m_question.createReply(QVariant::fromValue(QDBusVariant(QVariant(version))))); }
    void activate(const QString &session, const QString &id)
    {
        QDBusMessage signal = QDBusMessage::createSignal(kPath, kInterface, QStringLiteral("Activated"));
        signal << QVariant::fromValue(QDBusObjectPath(session)) << id << qulonglong(12345) << QVariantMap();
        m_bus.send(signal);
    }
    QStringList ids(int bind) const
    {
        QStringList ids;
        for (const PortalShortcut &shortcut : binds.at(bind).shortcuts)
            ids << shortcut.id;
        return ids;
    }
    QStringList options(int bind, const QString &name) const
    {
        QStringList values;
        for (const PortalShortcut &shortcut : binds.at(bind).shortcuts)
            values << shortcut.options.value(name).toString();
        return values;
    }

    QString introspect(const QString &) const override { return {}; }
    bool handleMessage(const QDBusMessage &message, const QDBusConnection &) override
    {
        const QVariantList arguments = message.arguments();
        if (message.interface() == QLatin1String("org.freedesktop.DBus.Properties")) {
            if (!offered || arguments.value(0).toString() != kInterface) {
                m_bus.send(message.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs"),
                                                    QStringLiteral("No such interface")));
            } else if (holdQuestion) {
                message.setDelayedReply(true);
                m_question = message;
            } else {
                m_bus.send(message.createReply(
                    QVariant::fromValue(QDBusVariant(versionAnswer.isValid() ? versionAnswer : QVariant(version)))));
            }
            return true;
        }
        if (message.interface() == QLatin1String("org.freedesktop.portal.Session")) {
            closed << message.path();
            m_bus.send(message.createReply());
            return true;
        }
        if (message.interface() != kInterface || !offered)
            return false;
        const QVariantMap options = qdbus_cast<QVariantMap>(arguments.last());
        const QString member = message.member();
        if (member == QLatin1String("ConfigureShortcuts")) {
            ++configures;
            m_bus.send(message.createReply());
            return true;
        }
        QString sender = message.service().mid(1);
        sender.replace(u'.', u'_');
        const QString request = QStringLiteral("%1/request/%2/%3")
                                    .arg(kPath, sender, options.value(QStringLiteral("handle_token")).toString());
        m_bus.send(message.createReply(QVariant::fromValue(QDBusObjectPath(request))));
        unsigned code = 0;
        QVariantMap results;
        if (member == QLatin1String("CreateSession")) {
            const QString session =
                QStringLiteral("%1/session/%2/%3")
                    .arg(kPath, sender, options.value(QStringLiteral("session_handle_token")).toString());
            sessions << session;
            results.insert(QStringLiteral("session_handle"), session);
        } else if (member == QLatin1String("BindShortcuts")) {
            binds.append({arguments.at(0).value<QDBusObjectPath>().path(),
                          qdbus_cast<QList<PortalShortcut>>(arguments.at(1)), arguments.at(2).toString()});
            code = bindAnswer;
            results.insert(QStringLiteral("shortcuts"), QVariant::fromValue(given(binds.last().shortcuts)));
        } else if (member == QLatin1String("ListShortcuts")) {
            ++lists;
            for (const Bind &bind : std::as_const(binds))
                if (bind.session == arguments.at(0).value<QDBusObjectPath>().path())
                    results.insert(QStringLiteral("shortcuts"), QVariant::fromValue(given(bind.shortcuts)));
        }
        QDBusMessage response = QDBusMessage::createSignal(request, QStringLiteral("org.freedesktop.portal.Request"),
                                                           QStringLiteral("Response"));
        response << code << results;
        if (responseShape)
            response.setArguments(responseShape(member, response.arguments()));
        m_bus.send(response);
        return true;
    }

private:
    // As a portal answers: each shortcut with the trigger it gave it.
    static QList<PortalShortcut> given(const QList<PortalShortcut> &asked)
    {
        QList<PortalShortcut> given;
        for (const PortalShortcut &shortcut : asked)
            given.append({shortcut.id,
                          {{QStringLiteral("description"), shortcut.options.value(QStringLiteral("description"))},
                           {QStringLiteral("trigger_description"),
                            shortcut.options.value(QStringLiteral("preferred_trigger"))}}});
        return given;
    }

    QDBusConnection m_bus;
    QDBusMessage m_question;
};
} // namespace
using PortalShape = std::function<QVariantList(const QString &, const QVariantList &)>;
Q_DECLARE_METATYPE(PortalShape)

class TestPortalKeys : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<QDBusConnection> m_portalBus;
    std::unique_ptr<TestPortal> m_portal;
    std::unique_ptr<TimerAssembly> m_timer;
    TForm1 *m_form1 = nullptr;
    TForm2 *m_form2 = nullptr;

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
    }
    void setKey(Key key, const QString &text)
    {
        m_form2->Keys().Field(key).setKeySequence(QKeySequence::fromString(text, QKeySequence::PortableText));
    }
    PortalShortcuts::Status state() const { return m_timer->Keys().Portal().State(); }

private Q_SLOTS:
    void initTestCase()
    {
        qDBusRegisterMetaType<PortalShortcut>();
        qDBusRegisterMetaType<QList<PortalShortcut>>();
        QVERIFY2(QDBusConnection::sessionBus().isConnected(), "needs a session bus (dbus-run-session)");
    }
    void init()
    {
        m_env = std::make_unique<TestEnv>();
        // A connection of the portal's own, as a portal is another program on the bus.
        m_portalBus = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("portal")));
        m_portal = std::make_unique<TestPortal>(*m_portalBus);
        QVERIFY(m_portalBus->registerVirtualObject(kPath, m_portal.get(), QDBusConnection::SubPath));
        QVERIFY(m_portalBus->registerService(kService));
    }
    void cleanup()
    {
        m_timer.reset();
        m_portalBus->unregisterService(kService);
        m_portalBus->unregisterObject(kPath, QDBusConnection::UnregisterTree);
        m_portal.reset();
        m_portalBus.reset();
        QDBusConnection::disconnectFromBus(QStringLiteral("portal"));
        m_env.reset();
    }

    // The question is not waited for: the window shows while the portal has not answered,
    // and no other way is taken meanwhile.
    void askedWithoutBlocking()
    {
        m_portal->holdQuestion = true;
        start("[Extras]\nKeyStartStop=Ctrl+Alt+S\n");
        m_form1->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form1));
        QTest::qWait(100);
        QCOMPARE(m_timer->Keys().InUse(), GlobalKeys::Way::Asking);
        QVERIFY(m_portal->sessions.isEmpty());
        m_portal->answerQuestion();
        QTRY_COMPARE(state(), PortalShortcuts::Status::Bound);
        QCOMPARE(m_timer->Keys().InUse(), GlobalKeys::Way::Portal);
    }

    // The keys bound in a session with their preferred triggers; a press runs the action,
    // only for the session bound now; a key cleared: a new session without it.
    void bindsTheKeysAndActs()
    {
        start("[Extras]\nKeyStartStop=Ctrl+Alt+S\nKeyLap=Ctrl+Shift+L\nKeyShow=Ctrl+Alt+Help\n");
        m_form1->show();
        QTRY_COMPARE(state(), PortalShortcuts::Status::Bound);
        QCOMPARE(m_portal->binds.size(), 1);
        QCOMPARE(m_portal->binds.at(0).session, m_portal->sessions.at(0));
        QCOMPARE(m_portal->ids(0), QStringList({QStringLiteral("StartStop"), QStringLiteral("Lap")}));
        QCOMPARE(m_portal->options(0, QStringLiteral("preferred_trigger")),
                 QStringList({QStringLiteral("CTRL+ALT+s"), QStringLiteral("SHIFT+CTRL+l")}));
        QCOMPARE(m_portal->options(0, QStringLiteral("description")),
                 QStringList({QStringLiteral("Start/Stop"), QStringLiteral("Lap")}));
        QCOMPARE(m_portal->lists, 1);
        QCOMPARE(m_timer->Keys().WayText(),
                 QStringLiteral("Global keys work in every program, through the desktop portal."));
        // Help has no name in the shortcuts' notation: said, not sent.
        QCOMPARE(m_timer->Keys().Note(Key::Show), QStringLiteral("Ctrl+Alt+Help has no name the desktop portal knows"));

        const QString first = m_portal->sessions.at(0);
        m_portal->activate(first, QStringLiteral("StartStop"));
        QTRY_VERIFY(m_form1->IsRunning());
        m_portal->activate(first, QStringLiteral("Lap"));
        QTRY_COMPARE(int(m_timer->Laps().Laps().Entries().size()), 1);
        m_portal->activate(first, QStringLiteral("Quit")); // not ours
        m_portal->activate(QStringLiteral("/org/freedesktop/portal/desktop/session/x/other"),
                           QStringLiteral("StartStop"));

        // Cancel's reload gives the same keys: not bound again.
        m_form1->LoadSettings(m_form1->IniFileName);
        setKey(Key::Lap, QString());
        QTRY_COMPARE(m_portal->binds.size(), 2);
        QCOMPARE(m_portal->closed, QStringList(first));
        QCOMPARE(m_portal->ids(1), QStringList(QStringLiteral("StartStop")));
        QTRY_COMPARE(state(), PortalShortcuts::Status::Bound);
        QVERIFY(m_form1->IsRunning()); // the presses for another session or id did nothing
        m_portal->activate(first, QStringLiteral("StartStop"));
        QTest::qWait(100);
        QVERIFY(m_form1->IsRunning());
        m_portal->activate(m_portal->sessions.at(1), QStringLiteral("StartStop"));
        QTRY_VERIFY(!m_form1->IsRunning());

        // The portal's own dialog, from the settings dialog.
        m_form2->show();
        QPushButton &button = m_form2->Keys().WayButton();
        QVERIFY(button.isVisible());
        button.click();
        QTRY_COMPARE(m_portal->configures, 1);
        // Every key cleared: the session is closed, none is made.
        setKey(Key::StartStop, QString());
        QTRY_COMPARE(m_portal->closed.size(), 2);
        QCOMPARE(m_portal->sessions.size(), 2);
    }

    // In the user's language the note names the key as the language does, the portal is
    // asked for the action in the language's words, and its trigger stays the portal's
    // notation.
    void boundInTheUsersLanguage()
    {
        const InLanguage inLanguage("de");
        start("[Extras]\nKeyStartStop=Ctrl+Alt+S\nKeyLap=Ctrl+Shift+L\nKeyShow=Ctrl+Alt+Help\n");
        m_form1->show();
        QTRY_COMPARE(state(), PortalShortcuts::Status::Bound);
        QCOMPARE(m_portal->options(0, QStringLiteral("preferred_trigger")),
                 QStringList({QStringLiteral("CTRL+ALT+s"), QStringLiteral("SHIFT+CTRL+l")}));
        QCOMPARE(m_portal->options(0, QStringLiteral("description")),
                 QStringList({QStringLiteral("Start/Stopp"), QStringLiteral("Runde")}));
        QCOMPARE(m_timer->Keys().Note(Key::Show),
                 QStringLiteral("Strg+Alt+Hilfe hat keinen Namen, den das Desktop-Portal kennt"));
    }

    // The portal's program ends and starts again: its sessions are gone, the keys are bound
    // anew, and the new session's press acts.
    void portalStartedAgain()
    {
        start("[Extras]\nKeyStartStop=Ctrl+Alt+S\n");
        QTRY_COMPARE(state(), PortalShortcuts::Status::Bound);
        QVERIFY(m_portalBus->unregisterService(kService));
        QTRY_COMPARE(state(), PortalShortcuts::Status::Refused);
        QCOMPARE(m_timer->Keys().WayText(),
                 QStringLiteral("The desktop portal has not bound the global keys: the desktop portal has stopped."));
        QVERIFY(m_portalBus->registerService(kService));
        QTRY_COMPARE(m_portal->binds.size(), 2);
        QTRY_COMPARE(state(), PortalShortcuts::Status::Bound);
        QCOMPARE(m_portal->closed, QStringList()); // its own sessions were not asked to close
        m_portal->activate(m_portal->sessions.at(1), QStringLiteral("StartStop"));
        QTRY_VERIFY(m_form1->IsRunning());
    }

    // A named timer's shortcuts are its own for the portal, which keeps them by program and id.
    void aNamedTimersOwnShortcuts()
    {
        start("[Extras]\nKeyReset=Meta+F5\n", QStringLiteral("tea"));
        QTRY_COMPARE(state(), PortalShortcuts::Status::Bound);
        QCOMPARE(m_portal->ids(0), QStringList(QStringLiteral("tea-Reset")));
        QCOMPARE(m_portal->options(0, QStringLiteral("description")),
                 QStringList(QStringLiteral("Reset (timer \u201ctea\u201d)")));
        QCOMPARE(m_portal->options(0, QStringLiteral("preferred_trigger")), QStringList(QStringLiteral("LOGO+F5")));
    }

    // The portal says no (the user cancelled its dialog, or it refused): said in the
    // dialog; a changed key asks again.
    void portalRefuses_data()
    {
        QTest::addColumn<unsigned>("code");
        QTest::addColumn<QString>("said");
        QTest::newRow("cancelled") << 1u
                                   << "The desktop portal has not bound the global keys: the desktop's dialog was "
                                      "cancelled, so the keys are not bound.";
        QTest::newRow("refused") << 2u
                                 << "The desktop portal has not bound the global keys: the desktop portal refused the "
                                    "keys.";
    }
    void portalRefuses()
    {
        QFETCH(unsigned, code);
        QFETCH(QString, said);
        m_portal->bindAnswer = code;
        start("[Extras]\nKeyStartStop=Ctrl+Alt+S\n");
        QTRY_COMPARE(state(), PortalShortcuts::Status::Refused);
        QCOMPARE(m_timer->Keys().WayText(), said);
        m_form2->show();
        QCOMPARE(m_form2->Keys().Way().text(), said);
        QVERIFY(!m_form2->Keys().WayButton().isVisible());
        QTRY_COMPARE(m_portal->closed, m_portal->sessions); // the refused session is not kept
        m_portal->bindAnswer = 0;
        setKey(Key::Lap, QStringLiteral("Ctrl+Alt+L"));
        QTRY_COMPARE(state(), PortalShortcuts::Status::Bound);
        QCOMPARE(m_portal->binds.size(), 2);
    }

    // A portal that answers out of shape is never taken at its word, and never ends or
    // holds up the timer: a version that is no number is no portal; a Response whose code
    // is no number, or whose results are no dictionary, is a refusal; shortcuts of another
    // shape, or far too many, give no triggers. The count works throughout.
    void portalOutOfShape_data()
    {
        using Shape = PortalShape;
        QTest::addColumn<QVariant>("version");
        QTest::addColumn<Shape>("shape");
        QTest::addColumn<int>("status");
        const auto at = [](const char *method, const std::function<QVariantList(const QVariantList &)> &change) {
            return Shape([method, change](const QString &member, const QVariantList &documented) {
                return member == QLatin1String(method) ? change(documented) : documented;
            });
        };
        const auto absent = int(PortalShortcuts::Status::Absent);
        const auto refused = int(PortalShortcuts::Status::Refused);
        const auto bound = int(PortalShortcuts::Status::Bound);
        QTest::newRow("version as a text") << QVariant(QStringLiteral("two")) << Shape() << absent;
        QTest::newRow("version as the text 2") << QVariant(QStringLiteral("2")) << Shape() << absent;
        QTest::newRow("version as a list") << QVariant(QStringList{QStringLiteral("2")}) << Shape() << absent;
        QTest::newRow("code as a text") << QVariant() << at("CreateSession", [](QVariantList a) {
            a[0] = QStringLiteral("0");
            return a;
        }) << refused;
        QTest::newRow("code alone") << QVariant()
                                    << at("CreateSession", [](QVariantList a) { return QVariantList{a.at(0)}; })
                                    << refused;
        QTest::newRow("results as a list of texts") << QVariant() << at("CreateSession", [](QVariantList a) {
            a[1] = QStringList{QStringLiteral("session_handle"), QStringLiteral("/x")};
            return a;
        }) << refused;
        QTest::newRow("session handle as a number") << QVariant() << at("CreateSession", [](QVariantList a) {
            a[1] = QVariantMap{{QStringLiteral("session_handle"), 42}};
            return a;
        }) << refused;
        QTest::newRow("shortcuts as texts") << QVariant() << at("BindShortcuts", [](QVariantList a) {
            a[1] = QVariantMap{{QStringLiteral("shortcuts"), QStringList{QStringLiteral("StartStop")}}};
            return a;
        }) << bound;
        QTest::newRow("100,000 shortcuts") << QVariant() << at("ListShortcuts", [](QVariantList a) {
            QList<PortalShortcut> many;
            for (int i = 0; i < 100000; ++i)
                many.append(
                    {QStringLiteral("StartStop"), {{QStringLiteral("trigger_description"), QString(100, u'x')}}});
            a[1] = QVariantMap{{QStringLiteral("shortcuts"), QVariant::fromValue(many)}};
            return a;
        }) << bound;
    }
    void portalOutOfShape()
    {
        using Shape = PortalShape;
        QFETCH(QVariant, version);
        QFETCH(Shape, shape);
        QFETCH(int, status);
        m_portal->versionAnswer = version;
        m_portal->responseShape = shape;
        start("[Extras]\nKeyStartStop=Ctrl+Alt+S\n");
        QTRY_COMPARE(int(state()), status);
        QCOMPARE(m_timer->Keys().InUse() == GlobalKeys::Way::Portal, status != int(PortalShortcuts::Status::Absent));
        if (status == int(PortalShortcuts::Status::Bound))
            QVERIFY(m_timer->Keys().Portal().Triggers().size() <= 1);
        // The count is not held up by any of it.
        m_form1->StartStopCommand();
        QVERIFY(m_form1->IsRunning());
        m_form1->StopCommand();
    }

    // A portal without global shortcuts (Debian 12's), or version 1 without the dialog.
    void portalWithout_data()
    {
        QTest::addColumn<bool>("offered");
        QTest::addColumn<unsigned>("version");
        QTest::newRow("no interface") << false << 0u;
        QTest::newRow("version 1") << true << 1u;
    }
    void portalWithout()
    {
        QFETCH(bool, offered);
        QFETCH(unsigned, version);
        m_portal->offered = offered;
        m_portal->version = version;
        start("[Extras]\nKeyStartStop=Ctrl+Alt+S\n");
        m_form2->show();
        if (!offered) {
            QTRY_COMPARE(state(), PortalShortcuts::Status::Absent);
            QCOMPARE(m_timer->Keys().InUse(), GlobalKeys::Way::None); // offscreen: no X11 either
            QCOMPARE(m_form2->Keys().Way().text(), m_timer->Keys().WayText());
            QVERIFY(m_portal->sessions.isEmpty());
            return;
        }
        QTRY_COMPARE(state(), PortalShortcuts::Status::Bound);
        QVERIFY(!m_form2->Keys().WayButton().isVisible());
    }
};

QTEST_MAIN(TestPortalKeys)
#include "tst_portalkeys.moc"
