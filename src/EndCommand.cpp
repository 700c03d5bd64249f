// SPDX-License-Identifier: MIT
// Starting the command at the end with posix_spawn and following it through a pidfd: a
// QProcess would kill a command still running when it is destroyed, at the program's exit.
#include "EndCommand.h"

#include "CommandLine.h"
#include "CounterTime.h"
#include "Notifier.h"
#include "SequenceRunner.h"
#include "SessionBus.h"
#include "Unit1.h"

#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <limits>
#include <string>
#include <utility>

#include <fcntl.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

const char *const kShell = "/bin/sh";
const char *const kVariables[] = {"TICKARO_EVENT=", "TICKARO_NAME=", "TICKARO_PHASE=", "TICKARO_TIME="};
// How often a command is looked at where the kernel gives no pidfd (before Linux 5.3).
constexpr int kPollMilliseconds = 200;

bool isOurs(const char *variable)
{
    return std::any_of(std::begin(kVariables), std::end(kVariables),
                       [variable](const char *name) { return std::strncmp(variable, name, std::strlen(name)) == 0; });
}

bool isOpen(int fd)
{
    return ::fcntl(fd, F_GETFD) != -1;
}

// The program's environment with the four variables of this end in place of any it had.
std::vector<std::string> environmentWith(const QStringList &variables)
{
    std::vector<std::string> out;
    // The address that keeps the window off a bus it would launch is the window's own: the
    // command gets the environment as it was.
    const std::string noBus = std::string("DBUS_SESSION_BUS_ADDRESS=") + kNoSessionBusAddress;
    for (char **entry = environ; entry && *entry; ++entry)
        if (!isOurs(*entry) && *entry != noBus)
            out.emplace_back(*entry);
    for (const QString &variable : variables)
        out.push_back(variable.toStdString());
    return out;
}

// How the command ended, as a line of the error output and as a sentence of the
// notification; both empty when it succeeded.
struct Failure {
    QString line;
    QString sentence;
};

Failure failureOf(int status, const QString &command)
{
    if (WIFEXITED(status)) {
        if (WEXITSTATUS(status) == 0)
            return {};
        return {
            EndCommand::tr("the command at the end exited with status %1: %2").arg(WEXITSTATUS(status)).arg(command),
            EndCommand::tr("It exited with status %1.").arg(WEXITSTATUS(status))};
    }
    if (WIFSIGNALED(status)) {
        const QString name = QString::fromLocal8Bit(::strsignal(WTERMSIG(status)));
        return {EndCommand::tr("the command at the end was ended by signal %1 (%2): %3")
                    .arg(WTERMSIG(status))
                    .arg(name, command),
                EndCommand::tr("It was ended by signal %1 (%2).").arg(WTERMSIG(status)).arg(name)};
    }
    return {EndCommand::tr("the command at the end ended with wait status %1: %2").arg(status).arg(command),
            EndCommand::tr("It ended with wait status %1.").arg(status)};
}

} // namespace

struct EndCommand::Child {
    pid_t pid = -1;
    QString command;
    int pidfd = -1;
    QSocketNotifier *exited = nullptr; // owned by the EndCommand
    QTimer *poll = nullptr; // owned by the EndCommand; where no pidfd could be had
    ~Child()
    {
        // Deleted later: this may run inside the notifier's own signal.
        if (exited) {
            exited->setEnabled(false);
            exited->deleteLater();
        }
        if (poll) {
            poll->stop();
            poll->deleteLater();
        }
        if (pidfd >= 0)
            ::close(pidfd);
    }
};

EndCommand::EndCommand(TForm1 &form, Notifier &notifier) : m_form(form), m_notifier(notifier)
{
    const auto startValue = [this] {
        return QString::fromLatin1(FormatTime(m_form.RevFromTime, m_form.GetDisplayType()));
    };
    connect(&form.Count(), &CountModel::ZeroReached, this, [this, startValue] {
        if (!m_form.SettingsLoaded())
            return;
        // A sequence's end is its last phase's, named as the phases are.
        QString phase;
        if (const Sequence *sequence = m_form.Runner().Current()) {
            if (const SequencePhase *last = PhaseAt(*sequence, m_form.Runner().Place()))
                phase = QString::fromStdString(last->label);
        }
        Run(Event::End, phase, startValue());
    });
    // Each phase end, also of many in one burst, with its own label and length.
    connect(&form.Count(), &CountModel::PhaseEnded, this, [this](const QString &label, qint64 length) {
        if (m_form.SettingsLoaded())
            Run(Event::Phase, label, QString::fromLatin1(FormatTime(FromHundredths(length), m_form.GetDisplayType())));
    });
    // Phase ends beyond those told one by one (a resume after days) are not run: said.
    connect(&form.Count(), &CountModel::PhaseEndsUntold, this, [this](qint64 count) {
        const QString command = m_form.Options().Text(TimerOptions::Field::EndCommand);
        if (m_form.SettingsLoaded() && !command.trimmed().isEmpty()) {
            m_refusedCommand = command;
            refuse(count);
        }
    });
    // The Test button runs what the field holds now, as a countdown's end would.
    connect(&form, &TForm1::EndCommandTestRequested, this,
            [this, startValue] { Run(Event::End, QString(), startValue()); });
}

EndCommand::~EndCommand() = default;

void EndCommand::Run(Event event, const QString &phase, const QString &startValue)
{
    const QString command = m_form.Options().Text(TimerOptions::Field::EndCommand);
    if (command.trimmed().isEmpty())
        return;
    // Handed over as variables, never pasted into the command: a label is the user's text,
    // and the shell would run what it holds.
    const QStringList variables{
        QLatin1String(kVariables[0]) + (event == Event::End ? QStringLiteral("end") : QStringLiteral("phase")),
        QLatin1String(kVariables[1]) + m_form.TimerName(),
        QLatin1String(kVariables[2]) + phase,
        QLatin1String(kVariables[3]) + startValue,
    };
    QMetaObject::invokeMethod(
        this, [this, command, variables] { start(command, variables); }, Qt::QueuedConnection);
}

void EndCommand::start(const QString &command, const QStringList &variables)
{
    if (Running() >= kMaxRunning) {
        m_refusedCommand = command;
        refuse(1);
        return;
    }
    const std::string text = command.toStdString();
    const std::vector<std::string> environment = environmentWith(variables);
    std::vector<char *> envp;
    envp.reserve(environment.size() + 1);
    for (const std::string &entry : environment)
        envp.push_back(const_cast<char *>(entry.c_str()));
    envp.push_back(nullptr);
    char *argv[] = {const_cast<char *>("sh"), const_cast<char *>("-c"), const_cast<char *>(text.c_str()), nullptr};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Nothing to read; both of its outputs go where the program's errors go (the terminal,
    // the session's log), straight through, so no output of any length is held here.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    if (isOpen(STDERR_FILENO)) {
        posix_spawn_file_actions_adddup2(&actions, STDERR_FILENO, STDOUT_FILENO);
    } else {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    }
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 34))
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
#endif
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    sigset_t defaults;
    sigemptyset(&defaults);
    for (const int number : {SIGPIPE, SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGCHLD})
        sigaddset(&defaults, number);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    // A group of its own: Ctrl+C in the terminal that closes the program leaves it running.
    posix_spawnattr_setpgroup(&attributes, 0);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP);

    pid_t pid = -1;
    const int error = posix_spawn(&pid, kShell, &actions, &attributes, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    if (error != 0) {
        const QString why = QString::fromLocal8Bit(std::strerror(error));
        SayError(tr("the command at the end could not start: %1: %2").arg(why, command));
        fail(tr("The command at the end could not start"), QStringLiteral("%1: %2.").arg(QLatin1String(kShell), why));
        return;
    }
    auto child = std::make_unique<Child>();
    child->pid = pid;
    child->command = command;
    Child *watched = child.get();
    m_children.push_back(std::move(child));
    watch(watched->pid);
}

void EndCommand::refuse(qint64 ends)
{
    // The ends of one burst of ticks come in one pass of the event loop: said after it.
    if (std::exchange(m_refused, m_refused + ends) == 0)
        QMetaObject::invokeMethod(this, &EndCommand::sayRefused, Qt::QueuedConnection);
}

void EndCommand::sayRefused()
{
    const qint64 ends = std::exchange(m_refused, 0);
    if (ends <= 0)
        return;
    if (ends == 1) {
        SayError(tr("the command at the end was not run: %n commands of earlier ends are still running: %1", nullptr,
                    kMaxRunning)
                     .arg(m_refusedCommand));
        fail(tr("The command at the end did not run"),
             tr("%n commands of earlier ends are still running.", nullptr, int(kMaxRunning)));
        return;
    }
    // Two numbers: each in a text of its own, so that each takes its plural.
    const int counted = int(std::min<qint64>(ends, std::numeric_limits<int>::max()));
    SayError(tr("the command at the end was not run for %n ends: %1: %2", nullptr, counted)
                 .arg(tr("%n commands of earlier ends are still running", nullptr, kMaxRunning), m_refusedCommand));
    fail(tr("The command at the end did not run for %n ends", nullptr, counted),
         tr("%n commands of earlier ends are still running.", nullptr, int(kMaxRunning)));
}

void EndCommand::watch(pid_t pid)
{
    Child *child = m_children.back().get();
    const auto check = [this, child] {
        int status = 0;
        if (::waitpid(child->pid, &status, WNOHANG) == child->pid)
            reap(child, status);
    };
    child->pidfd = int(::syscall(SYS_pidfd_open, pid, 0));
    if (child->pidfd >= 0) {
        child->exited = new QSocketNotifier(child->pidfd, QSocketNotifier::Read, this);
        connect(child->exited, &QSocketNotifier::activated, this, check);
    } else {
        child->poll = new QTimer(this);
        connect(child->poll, &QTimer::timeout, this, check);
        child->poll->start(kPollMilliseconds);
    }
    // It may have ended already.
    check();
}

void EndCommand::reap(Child *child, int status)
{
    const auto found = std::find_if(m_children.begin(), m_children.end(),
                                    [child](const std::unique_ptr<Child> &c) { return c.get() == child; });
    if (found == m_children.end())
        return;
    const std::unique_ptr<Child> ended = std::move(*found);
    m_children.erase(found);
    const Failure failure = failureOf(status, ended->command);
    if (failure.line.isEmpty()) {
        Q_EMIT Finished(QString());
        return;
    }
    SayError(failure.line);
    fail(tr("The command at the end failed"), failure.sentence);
}

void EndCommand::fail(const QString &summary, const QString &body)
{
    // The summary and the body, never the command: a server may read the body as markup.
    m_notifier.ShowProblem(summary, body);
    Q_EMIT Finished(summary + QStringLiteral(": ") + body);
}
