// SPDX-License-Identifier: MIT
// The program's arguments as the command line reads them (options, the toolkit's own,
// "--", names, commands), and the escaping of what it echoes.
#include "CommandLine.h"

#include <QTest>

using Action = CommandLine::Action;
// Qt Test stores table cells by their meta type, so Action must be declared as one before
// parse_data can use it as a column.
Q_DECLARE_METATYPE(CommandLine::Action)

class TestCommandLine : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void parse_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Action>("action");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("error");
        // The line is split at single blanks, so no argument in a row can contain a blank itself.
        // An empty line becomes an empty list, because splitting it would give one empty argument.
        const auto row = [](const char *title, const QString &line, Action action, const QString &name = {},
                            const QString &command = {}, const QString &error = {}) {
            QTest::newRow(title) << (line.isEmpty() ? QStringList() : line.split(u' ')) << action << name << command
                                 << error;
        };
        row("nothing", {}, Action::Run);
        row("a name alone", QStringLiteral("--name talk"), Action::Run, QStringLiteral("talk"));
        row("a name with =", QStringLiteral("stop --name=talk"), Action::Command, QStringLiteral("talk"),
            QStringLiteral("stop"));
        // The command column stays empty: a request for help does not pass on the start that
        // follows it.
        row("-h", QStringLiteral("-h start"), Action::Help);
        row("--version", QStringLiteral("--version"), Action::Version);
        // The toolkit's options pass, with their values, before or after the command.
        row("toolkit options", QStringLiteral("-platform xcb -display :1 -style=fusion -reverse status"),
            Action::Command, {}, QStringLiteral("status"));
        row("a toolkit option after the command", QStringLiteral("status -sync"), Action::Command, {},
            QStringLiteral("status"));
        // Here -v is taken as the title, while the same -v on its own is an unknown option further
        // down.
        row("a toolkit value that looks like an option", QStringLiteral("-qwindowtitle -v"), Action::Run);
        row("-- ends the options", QStringLiteral("-- --name"), Action::Error, {}, {},
            QStringLiteral("unknown command '--name'"));
        row("-- before a command", QStringLiteral("--name a -- quit"), Action::Command, QStringLiteral("a"),
            QStringLiteral("quit"));
        row("-v", QStringLiteral("-v"), Action::Error, {}, {}, QStringLiteral("unknown option '-v'"));
        row("-x after the command", QStringLiteral("status -x"), Action::Error, {}, {},
            QStringLiteral("unknown option '-x'"));
        row("-style without = or value", QStringLiteral("-style"), Action::Error, {}, {},
            QStringLiteral("-style needs a value"));
        // Without = this one counts as unknown, unlike -style above, which is known and reports
        // its missing value.
        row("-qmljsdebugger without =", QStringLiteral("-qmljsdebugger"), Action::Error, {}, {},
            QStringLiteral("unknown option '-qmljsdebugger'"));
        row("a lone dash is a word", QStringLiteral("-"), Action::Error, {}, {}, QStringLiteral("unknown command '-'"));
        row("a duration", QStringLiteral("countdown 25m"), Action::Command, {}, QStringLiteral("countdown"));
        // A sequence is read by the timer, which knows the stored names.
        row("a sequence in words", QStringLiteral("sequence Work 25m, Rest 5m x4"), Action::Command, {},
            QStringLiteral("sequence"));
        row("a sequence without one", QStringLiteral("sequence"), Action::Error, {}, {},
            QStringLiteral("'sequence' needs a stored name or a sequence (\"Work 25m, Rest 5m x4\")"));
        row("next", QStringLiteral("next"), Action::Command, {}, QStringLiteral("next"));
        row("next takes nothing", QStringLiteral("next 2"), Action::Error, {}, {},
            QStringLiteral("'next' takes no argument"));
        row("an underscore first", QStringLiteral("--name _1 start"), Action::Command, QStringLiteral("_1"),
            QStringLiteral("start"));
        row("a digit first", QStringLiteral("--name 9 start"), Action::Error, {}, {},
            QStringLiteral(
                "'9' is not a timer name (1 to 32 ASCII letters, digits and _, not beginning with a digit)"));
    }
    void parse()
    {
        QFETCH(QStringList, arguments);
        const CommandLine line = ParseCommandLine(arguments);
        QTEST(line.action, "action");
        QTEST(line.error, "error");
        if (line.action != Action::Error) {
            QTEST(line.name, "name");
            QTEST(line.command, "command");
        }
        // mid(1) drops the first word, so this comparison suits rows in which sequence comes
        // first, with no option before it.
        if (line.command == QLatin1String("sequence")) // the words as one text
            QCOMPARE(line.argument, arguments.mid(1).join(u' '));
    }

    void printable_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("plain") << QStringLiteral("'soon' is 5m") << QStringLiteral("'soon' is 5m");
        QTest::newRow("letters beyond ASCII") << QStringLiteral("Zeit für ⏱") << QStringLiteral("Zeit für ⏱");
        QTest::newRow("line and tab") << QStringLiteral("a\nb\tc\r") << QStringLiteral("a\\nb\\tc\\r");
        // Control characters without a letter form become \x and two hexadecimal digits, while [2J
        // is printable and stays.
        QTest::newRow("terminal escape") << QStringLiteral("\x1b[2J\x07\x7f") << QStringLiteral("\\x1b[2J\\x07\\x7f");
        QTest::newRow("invisible and reversing")
            << QStringLiteral("a\u200bb\u202ec\u0085") << QStringLiteral("a\\u200bb\\u202ec\\u0085");
    }
    void printable()
    {
        QFETCH(QString, text);
        QTEST(Printable(text), "shown");
    }
};

QTEST_APPLESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
