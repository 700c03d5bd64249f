// SPDX-License-Identifier: MIT
#include "CommandLine.h"

#include "Duration.h"

#include <QSet>

namespace {

const QSet<QString> kPlainCommands = {QStringLiteral("start"), QStringLiteral("stop"), QStringLiteral("toggle"),
                                      QStringLiteral("reset"), QStringLiteral("lap"),  QStringLiteral("status"),
                                      QStringLiteral("show"),  QStringLiteral("quit")};
const QSet<QString> kCommandsWithDuration = {QStringLiteral("countdown"), QStringLiteral("add")};

// The toolkit's options that take a value (QGuiApplication and the X11 platform).
const QSet<QString> kToolkitOptionsWithValue = {
    QStringLiteral("-platform"),        QStringLiteral("-platformpluginpath"),
    QStringLiteral("-platformtheme"),   QStringLiteral("-plugin"),
    QStringLiteral("-qwindowgeometry"), QStringLiteral("-qwindowtitle"),
    QStringLiteral("-qwindowicon"),     QStringLiteral("-display"),
    QStringLiteral("-geometry"),        QStringLiteral("-style"),
    QStringLiteral("-stylesheet"),      QStringLiteral("-session"),
    QStringLiteral("-title"),           QStringLiteral("-name"),
    QStringLiteral("-qmljsdebugger")};

CommandLine failure(const QString &why)
{
    CommandLine line;
    line.action = CommandLine::Action::Error;
    line.error = why;
    return line;
}

} // namespace

bool IsValidTimerName(const QString &name)
{
    if (name.isEmpty() || name.size() > 32)
        return false;
    for (const QChar c : name)
        if (!(c.isDigit() || c == u'_' || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')))
            return false;
    return true;
}

CommandLine ParseCommandLine(const QStringList &arguments)
{
    CommandLine line;
    QStringList words;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            line.action = CommandLine::Action::Help;
            return line;
        }
        if (argument == QLatin1String("--version")) {
            line.action = CommandLine::Action::Version;
            return line;
        }
        if (argument == QLatin1String("--name") || argument.startsWith(QLatin1String("--name="))) {
            QString name;
            if (argument.contains(u'=')) {
                name = argument.mid(7);
            } else if (i + 1 < arguments.size()) {
                name = arguments.at(++i);
            } else {
                return failure(QStringLiteral("--name needs a name"));
            }
            if (!IsValidTimerName(name))
                return failure(
                    QStringLiteral("'%1' is not a timer name (letters, digits and _, at most 32)").arg(name));
            line.name = name;
            continue;
        }
        if (argument.startsWith(QLatin1String("--")))
            return failure(QStringLiteral("unknown option '%1'").arg(argument));
        if (argument.startsWith(u'-') && argument.size() > 1 && words.isEmpty()) {
            if (kToolkitOptionsWithValue.contains(argument))
                ++i;
            continue;
        }
        words.append(argument);
    }
    if (words.isEmpty())
        return line;

    const QString &command = words.first();
    if (kPlainCommands.contains(command)) {
        if (words.size() > 1)
            return failure(QStringLiteral("'%1' takes no argument").arg(command));
    } else if (kCommandsWithDuration.contains(command)) {
        if (words.size() < 2)
            return failure(QStringLiteral("'%1' needs a duration").arg(command));
        if (words.size() > 2)
            return failure(
                QStringLiteral("'%1' takes one duration; put a duration with blanks in quotes").arg(command));
        const DurationResult duration = ParseDuration(words.at(1).toStdString());
        if (!duration.ok)
            return failure(QString::fromStdString(duration.error));
        line.argument = words.at(1);
    } else {
        return failure(QStringLiteral("unknown command '%1'").arg(command));
    }
    line.action = CommandLine::Action::Command;
    line.command = command;
    return line;
}

QString UsageText()
{
    return QStringLiteral(
        "Usage: tickaro [--name NAME] [COMMAND [ARGUMENT]]\n"
        "Without a command, starts the timer, or shows it when it runs already.\n"
        "\n"
        "Commands, acting on the running timer:\n"
        "  start | stop | toggle | reset | lap   as the menu commands do\n"
        "  countdown DURATION                    count down from DURATION: set, reset to it, stopped\n"
        "  add DURATION                          add DURATION to a countdown, running or stopped\n"
        "  status                                print the shown time, a tab, and \"running\" or \"stopped\"\n"
        "  show                                  raise and activate the window\n"
        "  quit                                  close as Exit does\n"
        "start, toggle and countdown start the timer first when none runs.\n"
        "\n"
        "Options:\n"
        "  --name NAME    a separate timer with its own settings (letters, digits and _, at most 32)\n"
        "  --help         show this text\n"
        "  --version      show the version\n"
        "\n"
        "DURATION: 90 (seconds), 90s, 5m, 1h30m, \"1h 30m 15s\", 10:00, 1:30:00, 00:10:00.50; at most 99:59:59.99\n");
}
