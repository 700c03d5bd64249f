// SPDX-License-Identifier: MIT
#include "RemoteControl.h"

#include "Application.h"
#include "CommandLine.h"
#include "Duration.h"
#include "LapRecorder.h"
#include "Platform.h"
#include "SequenceRunner.h"
#include "Unit1.h"
#include "Unit2.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusVariant>
#include <QVariantMap>

// Answers bus calls made to a running timer and signals changes of its state. handleMessage either
// keeps a call waiting or hands it to carryOut, which has dispatch work out an Answer, sends any
// due change signal and then replies; the command handlers only return an Answer and never send
// one. Register comes first, then Attach, then Ready: nothing is carried out until m_ready is set,
// and Ready sets it only with a window attached, which is why the handlers use m_form without
// testing it. The window's signals and the commands share one due flag, so that a change is
// announced once.
const QString Remote::ObjectPath = QStringLiteral("/io/github/tickaro/Tickaro");
const QString Remote::Interface = QStringLiteral("io.github.tickaro.Timer");
const QString Remote::ErrorFailed = QStringLiteral("io.github.tickaro.Error.Failed");
const QString Remote::ErrorInvalidArgument = QStringLiteral("io.github.tickaro.Error.InvalidArgument");
const QString Remote::ErrorNotSaved = QStringLiteral("io.github.tickaro.Error.NotSaved");

namespace {

const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");
// These three are the keys of the map that values() builds, and they must match the property names
// written out in introspect().
const QString kRunning = QStringLiteral("Running");
const QString kText = QStringLiteral("Text");
const QString kPhase = QStringLiteral("Phase");

// Calls kept while the program starts; more are turned away, so that a flood of them
// cannot grow without bound.
constexpr std::size_t kMaxWaiting = 64;

// Completes one of the bus's standard error names, which general bus clients know: "UnknownMethod"
// becomes "org.freedesktop.DBus.Error.UnknownMethod". The timer's own errors are the Remote::Error
// constants instead.
QString busError(const char *name)
{
    return QStringLiteral("org.freedesktop.DBus.Error.") + QLatin1String(name);
}

} // namespace

// An empty name gives the base alone, and "tea" gives "io.github.tickaro.Tickaro.tea". The name is
// not checked here, so it must already be fit for use as part of a bus name.
QString Remote::ServiceName(const QString &timerName)
{
    const QString base = QStringLiteral("io.github.tickaro.Tickaro");
    return timerName.isEmpty() ? base : base + u'.' + timerName;
}

RemoteControl::RemoteControl(QObject *parent) : QDBusVirtualObject(parent)
{
    // One shot at a time, set for the oldest waiting call; turnAwayExpired starts it again for the
    // next one.
    m_expiry.setSingleShot(true);
    connect(&m_expiry, &QTimer::timeout, this, &RemoteControl::turnAwayExpired);
}

RemoteControl::~RemoteControl()
{
    // m_service is set only once both the object and the name are registered, and Register takes
    // the object back itself when the name is not won. Empty therefore means that there is nothing
    // to undo.
    if (m_service.isEmpty())
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.unregisterService(m_service);
    bus.unregisterObject(Remote::ObjectPath);
}

RemoteControl::Registration RemoteControl::Register(const QString &timerName)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return Registration::NoBus;
    // The toolkit holds back what comes in on a bus connection made in the main thread until
    // its event loop first runs, and then hands on newer messages before the held ones: a
    // caller's first calls were carried out after its later ones. Delivery is let go now,
    // while no caller can know this connection, so that none is ever held.
    QCoreApplication::processEvents();
    // The object goes on the connection before the name is asked for, so that whoever sees the
    // name appear finds something there to answer. SingleNode limits it to this exact path.
    if (!bus.registerVirtualObject(Remote::ObjectPath, this, QDBusConnection::SingleNode))
        return Registration::NoBus;
    const QString service = Remote::ServiceName(timerName);
    // Never queued and never handed over: the name is this timer's for as long as it runs.
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply = bus.interface()->registerService(
        service, QDBusConnectionInterface::DontQueueService, QDBusConnectionInterface::DontAllowReplacement);
    // An invalid reply means the request itself failed; a valid one with another value means the
    // name has an owner already. In both cases the object is taken off again.
    if (!reply.isValid() || reply.value() != QDBusConnectionInterface::ServiceRegistered) {
        bus.unregisterObject(Remote::ObjectPath);
        if (reply.isValid())
            return Registration::AlreadyRunning;
        // A bus that is there but will not give the name: a window without it could
        // neither be reached nor kept to one per name.
        m_refusal = QStringLiteral("the session bus refused the name %1: %2").arg(service, reply.error().message());
        return Registration::Refused;
    }
    // Set last, because the destructor and announce() read a filled m_service as proof that the
    // registration is complete.
    m_service = service;
    return Registration::Registered;
}

// Only the window's address is kept, so the window must outlive every command carried out. Signals
// that arrive before Ready() are dropped by scheduleAnnouncement.
void RemoteControl::Attach(TForm1 &form)
{
    m_form = &form;
    connect(&form, &TForm1::RunningChanged, this, &RemoteControl::scheduleAnnouncement);
    connect(&form, &TForm1::CountReset, this, &RemoteControl::scheduleAnnouncement);
    connect(&form, &TForm1::AlarmRaised, this, &RemoteControl::scheduleAnnouncement);
    connect(&form.Count(), &CountModel::Adjusted, this, &RemoteControl::scheduleAnnouncement);
    connect(&form.Runner(), &SequenceRunner::Changed, this, &RemoteControl::scheduleAnnouncement);
}

void RemoteControl::Ready()
{
    // values() below reads from the window. Without one m_ready stays false and calls go on
    // waiting until they expire.
    if (!m_form)
        return;
    m_ready = true;
    m_announced = values(); // what start-up did is where changes start from
    m_announcementDue = false;
    // Queued, so that Ready() returns to its caller before any command runs. A call that comes in
    // between finds m_waiting filled and joins its end, which keeps the order.
    QMetaObject::invokeMethod(this, &RemoteControl::carryOutWaiting, Qt::QueuedConnection);
}

void RemoteControl::Fail(const QString &why)
{
    // Never left empty, since handleMessage takes an empty m_failure to mean that start-up has not
    // failed.
    m_failure = why.isEmpty() ? QStringLiteral("the timer could not start") : why;
    while (!m_waiting.empty()) {
        reply(m_waiting.front().call, failed(m_failure));
        m_waiting.pop_front();
    }
}

// Describes the interface to clients but enforces nothing: dispatch checks names and signatures by
// itself. A method changed here must be changed in kMethods and in command() too, and a property
// in values().
QString RemoteControl::introspect(const QString &) const
{
    return QStringLiteral(R"(  <interface name="io.github.tickaro.Timer">
    <property name="Running" type="b" access="read"/>
    <property name="Text" type="s" access="read"/>
    <property name="Phase" type="s" access="read"/>
    <method name="Start"/>
    <method name="Stop"/>
    <method name="Toggle"/>
    <method name="Reset"/>
    <method name="Lap"/>
    <method name="Countdown"><arg name="duration" type="s" direction="in"/></method>
    <method name="Add"><arg name="duration" type="s" direction="in"/></method>
    <method name="Sequence"><arg name="sequence" type="s" direction="in"/></method>
    <method name="Next"/>
    <method name="Show"/>
    <method name="Quit"/>
  </interface>
)");
}

// True tells the toolkit that the message is taken care of, also when its answer comes later or is
// a refusal; false leaves it to the toolkit.
bool RemoteControl::handleMessage(const QDBusMessage &message, const QDBusConnection &)
{
    // Introspection is the toolkit's, around the interface given by introspect().
    if (message.type() != QDBusMessage::MethodCallMessage
        || message.interface() == QLatin1String("org.freedesktop.DBus.Introspectable"))
        return false;
    // Tested before the queue, so that a call arriving after Fail() is answered at once and does
    // not wait for a start that will not come.
    if (!m_failure.isEmpty()) {
        reply(message, failed(m_failure));
        return true;
    }
    // In order: a call that comes while earlier ones wait, waits behind them.
    if (!m_ready || !m_waiting.empty()) {
        // With 64 calls waiting, the 65th is answered with an error at once and those before it
        // keep their places.
        if (m_waiting.size() >= kMaxWaiting) {
            reply(message, failed(QStringLiteral("the timer is still starting; too many commands wait for it")));
            return true;
        }
        // Each call gets the same wait, so deadlines expire in order of arrival and only the front
        // of the queue needs watching. That holds as long as ReadyWait is not changed while calls
        // wait.
        m_waiting.push_back({message, QDeadlineTimer(ReadyWait.count())});
        // A timer already running is set for an older call and must not be pushed back by a newer
        // one.
        if (!m_expiry.isActive())
            m_expiry.start(ReadyWait);
        return true;
    }
    carryOut(message);
    return true;
}

void RemoteControl::carryOutWaiting()
{
    while (m_ready && !m_waiting.empty()) {
        // Copied and taken off the queue before it is carried out: pop_front destroys the entry,
        // and the command may run code that alters the queue.
        const QDBusMessage call = m_waiting.front().call;
        m_waiting.pop_front();
        carryOut(call);
    }
    m_expiry.stop();
}

// With the usual wait of 4000 ms and calls at 0 and 1000 ms, this runs at about 4000 ms, turns
// away the first, stops at the second and sets the timer for the 1000 ms or so that it has left.
void RemoteControl::turnAwayExpired()
{
    // Start-up is held up, most likely by a message in its window that waits for the
    // user; the caller is told so before it gives up waiting.
    while (!m_waiting.empty() && m_waiting.front().deadline.hasExpired()) {
        reply(m_waiting.front().call,
              failed(QStringLiteral("the timer has not finished starting; a message in its window may be waiting "
                                    "for an answer")));
        m_waiting.pop_front();
    }
    // The lower bound of 0 keeps a negative interval from reaching the timer; a deadline that
    // never expires reports -1 as its remaining time.
    if (!m_waiting.empty())
        m_expiry.start(int(std::max<qint64>(m_waiting.front().deadline.remainingTime(), 0)));
}

void RemoteControl::carryOut(const QDBusMessage &call)
{
    // Signals the window emits while the command runs only mark an announcement as due and queue
    // it. The direct call below sends it and clears the mark, so the queued one then finds nothing
    // to do.
    const Answer answer = dispatch(call);
    // A command's changes are signalled before its answer goes out.
    announce();
    reply(call, answer);
}

void RemoteControl::reply(const QDBusMessage &call, const Answer &answer)
{
    // A caller may mark its call as wanting no reply. The command has been carried out all the
    // same, and an error is then dropped as well.
    if (!call.isReplyRequired())
        return;
    QDBusConnection::sessionBus().send(answer.error.isEmpty() ? call.createReply(answer.values)
                                                              : call.createErrorReply(answer.error, answer.text));
}

RemoteControl::Answer RemoteControl::failed(const QString &why)
{
    return {{}, Remote::ErrorFailed, why};
}

RemoteControl::Answer RemoteControl::invalid(const QString &why)
{
    return {{}, Remote::ErrorInvalidArgument, why};
}

// Checks run from the outside in: interface, method name, signature, length of the argument. Only
// a call that passes them all reaches command(), which can therefore read its argument as a string
// without testing for it.
RemoteControl::Answer RemoteControl::dispatch(const QDBusMessage &call)
{
    if (call.interface() == kProperties)
        return properties(call);
    // The bus lets a caller leave the interface out; the method name alone then decides.
    if (!call.interface().isEmpty() && call.interface() != Remote::Interface)
        return {{}, busError("UnknownInterface"), QStringLiteral("no interface '%1' here").arg(call.interface())};
    const QString &member = call.member();
    const bool takesDuration = member == QLatin1String("Countdown") || member == QLatin1String("Add");
    const bool takesSequence = member == QLatin1String("Sequence");
    // Compared exactly with the call's own signature, so Add with a number or Start with any
    // argument is refused before an argument is read.
    const QString signature = takesDuration || takesSequence ? QStringLiteral("s") : QString();
    static const QStringList kMethods = {
        QStringLiteral("Start"), QStringLiteral("Stop"),      QStringLiteral("Toggle"), QStringLiteral("Reset"),
        QStringLiteral("Lap"),   QStringLiteral("Countdown"), QStringLiteral("Add"),    QStringLiteral("Sequence"),
        QStringLiteral("Next"),  QStringLiteral("Show"),      QStringLiteral("Quit")};
    // command() treats whatever name it does not test for as Quit. A method added to kMethods
    // without a branch there would close the timer.
    if (!kMethods.contains(member))
        return {{}, busError("UnknownMethod"), QStringLiteral("no method '%1' here").arg(member)};
    if (call.signature() != signature)
        return {{},
                busError("InvalidArgs"),
                takesDuration   ? QStringLiteral("%1 takes one string, the duration").arg(member)
                : takesSequence ? QStringLiteral("%1 takes one string, a stored name or a sequence").arg(member)
                                : QStringLiteral("%1 takes no arguments").arg(member)};
    const QVariantList arguments = call.arguments();
    // Done before any parsing, so an overlong text goes no further than this. Methods without
    // arguments skip it.
    if (!arguments.isEmpty())
        if (const QString why = ArgumentTooLong(arguments.first().toString(), QStringLiteral("the argument"));
            !why.isEmpty())
            return invalid(why);
    return command(member, arguments);
}

// Answers Get, GetAll and Set of the standard properties interface. The first argument names the
// interface whose properties are meant; an empty one is accepted as this object's own.
RemoteControl::Answer RemoteControl::properties(const QDBusMessage &call)
{
    const QString &member = call.member();
    const QVariantList arguments = call.arguments();
    const QString interface = arguments.value(0).toString();
    const bool ours = interface.isEmpty() || interface == Remote::Interface;
    const QString noInterface = QStringLiteral("no interface '%1' here").arg(Excerpt(interface));
    if (member == QLatin1String("GetAll") && call.signature() == QLatin1String("s")) {
        if (!ours)
            return {{}, busError("UnknownInterface"), noInterface};
        return done({values()});
    }
    // Set is recognised although nothing can be set, so that a client learns that Running is
    // read-only, or that the property does not exist, and not that the method is unknown.
    if ((member == QLatin1String("Get") && call.signature() == QLatin1String("ss"))
        || (member == QLatin1String("Set") && call.signature() == QLatin1String("ssv"))) {
        if (!ours)
            return {{}, busError("UnknownInterface"), noInterface};
        const QString name = arguments.value(1).toString();
        const QVariantMap all = values();
        if (!all.contains(name))
            return {{}, busError("UnknownProperty"), QStringLiteral("no property '%1' here").arg(Excerpt(name))};
        if (member == QLatin1String("Set"))
            return {{}, busError("PropertyReadOnly"), QStringLiteral("%1 is read-only").arg(Excerpt(name))};
        // Get has to answer with a variant. Without the QDBusVariant wrapper the reply would carry
        // a bare boolean or string.
        return done({QVariant::fromValue(QDBusVariant(all.value(name)))});
    }
    return {{}, busError("UnknownMethod"), QStringLiteral("no method '%1' with these arguments here").arg(member)};
}

// Read afresh from the window at each call, which is why Ready() and announce() can compare two
// results to find a change.
QVariantMap RemoteControl::values() const
{
    return {{kRunning, m_form->IsRunning()}, {kText, m_form->ShownText()}, {kPhase, m_form->PhaseCaption()}};
}

QString RemoteControl::busy() const
{
    // Form2 may be null, in which case no dialog is open.
    if (Form2 && Form2->isVisible())
        return QStringLiteral("the timer's settings are being edited; close the dialog first");
    return {};
}

// Trouble that RunForCaller returns means the command failed and wins over everything else. Text
// in notSaved means the command took effect but was not stored: with the default wording the
// caller reads "done, but the settings could not be saved: " and the reason.
RemoteControl::Answer RemoteControl::act(const std::function<void()> &action, const QString &what)
{
    QString notSaved;
    const QString trouble = m_form->RunForCaller(action, &notSaved);
    if (!trouble.isEmpty())
        return failed(trouble);
    if (!notSaved.isEmpty())
        return {{},
                Remote::ErrorNotSaved,
                QStringLiteral("%1, but the settings could not be saved: %2")
                    .arg(what, TApplication::ExceptionText(notSaved))};
    return done();
}

RemoteControl::Answer RemoteControl::command(const QString &member, const QVariantList &arguments)
{
    // Ahead of the busy test, so that the window can be brought forward while the settings dialog
    // is open.
    if (member == QLatin1String("Show"))
        return show();
    const bool takesDuration = member == QLatin1String("Countdown") || member == QLatin1String("Add");
    DurationResult duration;
    // Parsed before the busy test too: a bad duration is reported as a bad argument whether or not
    // the dialog is open, and nothing has been changed by then.
    if (takesDuration) {
        const std::string text = arguments.value(0).toString().toStdString();
        duration = member == QLatin1String("Countdown") ? ParseCountdownStart(text) : ParseDuration(text);
        if (!duration.ok)
            return invalid(QString::fromStdString(duration.error));
    }
    if (const QString why = busy(); !why.isEmpty())
        return failed(why);
    TForm1 &form = *m_form;
    if (member == QLatin1String("Start"))
        return start();
    if (member == QLatin1String("Stop"))
        return act([&form] { form.StopCommand(); });
    if (member == QLatin1String("Toggle"))
        return act([&form] { form.StartStopCommand(); });
    if (member == QLatin1String("Reset"))
        return act([&form] { form.ResetCommand(); });
    if (member == QLatin1String("Lap"))
        return lap();
    if (member == QLatin1String("Countdown"))
        return act(
            [&form, value = duration.value] { form.SetCountdown(value); },
            QStringLiteral("the countdown is set to %1").arg(QString::fromStdString(FormatTime(duration.value, 3))));
    if (member == QLatin1String("Add"))
        return add(TotalHundredths(duration.value));
    if (member == QLatin1String("Sequence"))
        return sequence(arguments.value(0).toString());
    if (member == QLatin1String("Next"))
        return next();
    // The one name from kMethods that is left at this point is Quit.
    return quit();
}

// On a timer that runs already this only silences the alarm and is answered as done, so repeating
// it does no harm; Toggle is the command that goes through StartStopCommand instead.
RemoteControl::Answer RemoteControl::start()
{
    TForm1 &form = *m_form;
    return act([&form] {
        form.SilenceAlarm();
        if (!form.IsRunning())
            form.ControlTimer();
    });
}

RemoteControl::Answer RemoteControl::lap()
{
    if (!m_laps)
        return failed(QStringLiteral("this timer keeps no laps"));
    // Whether a lap was taken is judged by the number of entries before and after. If it has not
    // changed, the reasons are tried in turn: a full list, a stopped count and, failing both, a
    // count that ended during the command.
    const std::size_t before = m_laps->Laps().Entries().size();
    Answer answer = act([laps = m_laps] { laps->Lap(); });
    if (!answer.error.isEmpty() || m_laps->Laps().Entries().size() != before)
        return answer;
    if (m_laps->Laps().IsFull())
        return failed(QStringLiteral("the list of laps is full (%1 laps); reset to start a new one").arg(kMaxLaps));
    if (!m_form->IsRunning())
        return failed(QStringLiteral("the count is stopped; a lap is taken while it runs"));
    return failed(QStringLiteral("the count ended before the lap was taken"));
}

RemoteControl::Answer RemoteControl::add(std::int64_t hundredths)
{
    TForm1 &form = *m_form;
    if (!form.Options().IsOn(TimerOptions::Flag::Reverse))
        return failed(QStringLiteral("the timer counts forward; only a countdown can be added to"));
    // CatchUp runs ahead of both readings, so that the count before and the count after the
    // addition are taken in the same way.
    const auto value = [&form] {
        form.CatchUp();
        return form.Count().Signed();
    };
    const std::int64_t before = value();
    Answer answer = act([&form, hundredths] {
        form.SilenceAlarm();
        form.AddToCountdown(hundredths);
    });
    // A positive addition that leaves the count where it was has met the upper limit, one
    // hundredth below kCountCycle. Adding zero also leaves it unchanged, but that counts as done.
    if (answer.error.isEmpty() && hundredths > 0 && value() == before)
        return failed(QStringLiteral("the countdown is at its top already (%1)")
                          .arg(QString::fromStdString(FormatTime(FromHundredths(kCountCycle - 1), 3))));
    return answer;
}

RemoteControl::Answer RemoteControl::sequence(const QString &nameOrText)
{
    TForm1 &form = *m_form;
    // Starts as true, so that if the action fails before StartSequence returns, the error from
    // act() is what the caller gets. Only a false from StartSequence itself turns into a bad
    // argument with its reason.
    bool started = true;
    QString why;
    const Answer answer = act([&form, &nameOrText, &started, &why] { started = form.StartSequence(nameOrText, &why); });
    return started ? answer : invalid(why);
}

RemoteControl::Answer RemoteControl::next()
{
    TForm1 &form = *m_form;
    // Tested before act(), so a refused Next leaves the alarm as it is.
    if (!form.Runner().Active())
        return failed(QStringLiteral("no sequence runs; next ends a phase of one"));
    return act([&form] {
        form.SilenceAlarm();
        form.Runner().Skip();
    });
}

// Does not go through act(), so the count and the settings are left alone.
RemoteControl::Answer RemoteControl::show()
{
    BringWindowBack(*m_form);
    return done();
}

RemoteControl::Answer RemoteControl::quit()
{
    TForm1 &form = *m_form;
    // Saved here, so that a failure is this command's answer; the close saves again and
    // asks its question only should that fail anew.
    const QString trouble = form.RunForCaller([&form] {
        if (form.SettingsLoaded() && form.Options().IsOn(TimerOptions::Flag::SaveWhenExit))
            form.SaveSettings(form.IniFileName);
    });
    if (!trouble.isEmpty()) {
        // Quit means quit, as a logout's SIGTERM does: a file that cannot be written now will
        // not be by a timer left open, and the caller is told what was not saved. The file
        // itself is left as it stands.
        QTimer::singleShot(0, &form, [&form] { form.CloseUnattended(); });
        return {{},
                Remote::ErrorNotSaved,
                QStringLiteral("the timer is closed, but its settings could not be saved: %1").arg(trouble)};
    }
    // After the answer has gone out: the program then ends.
    QTimer::singleShot(0, &form, [&form] { form.close(); });
    return done();
}

// The exchange marks the announcement as due and returns the earlier mark. When a stop and a reset
// come from one event, the first queues announce() and the second finds the mark set and leaves.
void RemoteControl::scheduleAnnouncement()
{
    // The signals of one event (a countdown's end stops and resets it) make one change.
    if (!m_ready || std::exchange(m_announcementDue, true))
        return;
    QMetaObject::invokeMethod(this, &RemoteControl::announce, Qt::QueuedConnection);
}

// Called directly by carryOut and from the event loop for other changes; whichever comes first
// clears the mark. Without a registered name there is nobody to tell.
void RemoteControl::announce()
{
    if (!std::exchange(m_announcementDue, false) || m_service.isEmpty())
        return;
    const QVariantMap now = values();
    // Changes that cancel each other out within one event send nothing.
    if (now == m_announced)
        return;
    m_announced = now;
    QDBusMessage signal =
        QDBusMessage::createSignal(Remote::ObjectPath, kProperties, QStringLiteral("PropertiesChanged"));
    // The signal carries the interface, the changed values and the names of properties that are
    // merely out of date. All three values are sent even if one differs, so the last list is
    // empty.
    signal << Remote::Interface << now << QStringList();
    QDBusConnection::sessionBus().send(signal);
}
