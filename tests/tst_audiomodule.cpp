// SPDX-License-Identifier: MIT
// Where the alarm's back end is loaded from: the module beside the running program, or the
// install's, and never one found through the current directory.
#include "AudioModule.h"
#include "PlayerEngine.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <cstdlib>

// Checks AudioModulePath against a table of program and install paths, then has NewPlayerEngine
// load a module for real, once in this process and once in a child with no /proc. The executable
// plays both parts: with TST_AUDIOMODULE_CHILD set, main loads an engine, prints the outcome and
// exits, and otherwise it runs the slots. neverFromTheCurrentDirectory starts that child in a
// directory holding a planted module, then judges it by its exit code, its printed line and
// whether a mark file appeared.
class TestAudioModule : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void modulePath_data();
    void modulePath();
    void loadsTheBuildsModule();
    void neverFromTheCurrentDirectory();
};

void TestAudioModule::modulePath_data()
{
    QTest::addColumn<QString>("program"); // "-": not known
    QTest::addColumn<QString>("installed");
    QTest::addColumn<QString>("relative");
    QTest::addColumn<QString>("expected"); // "-": none

    const QString rel = QStringLiteral("lib/tickaro/tickaro-audio.so");
    const QString inst = QStringLiteral("/usr/local/lib/tickaro/tickaro-audio.so");
    QTest::newRow("beside the program") << "/opt/t/bin/tickaro" << inst << rel << "/opt/t/lib/tickaro/tickaro-audio.so";
    QTest::newRow("program at the root") << "/tickaro" << inst << rel << "/lib/tickaro/tickaro-audio.so";
    QTest::newRow("program unknown: the install's") << "-" << inst << rel << inst;
    QTest::newRow("program relative: the install's") << "bin/tickaro" << inst << rel << inst;
    // The install path here has no leading slash, so it is turned down like a relative program
    // path, and nothing is left to load.
    QTest::newRow("neither known") << "-"
                                   << "usr/lib/tickaro/tickaro-audio.so" << rel << "-";
    QTest::newRow("neither, no install") << "-"
                                         << "" << rel << "-";
    // A relative part that is itself absolute is the answer as it stands, not joined to /opt/t.
    QTest::newRow("absolute libdir") << "/opt/t/bin/tickaro" << inst << "/usr/lib64/tickaro/tickaro-audio.so"
                                     << "/usr/lib64/tickaro/tickaro-audio.so";
}

void TestAudioModule::modulePath()
{
    QFETCH(QString, program);
    QFETCH(QString, installed);
    QFETCH(QString, relative);
    QFETCH(QString, expected);
    // The table's "-" becomes nullopt, so an unknown program path stays distinct from an empty
    // one.
    const std::optional<std::string> given =
        program == QLatin1String("-") ? std::nullopt : std::optional<std::string>(program.toStdString());
    const std::optional<std::string> path = AudioModulePath(given, installed.toStdString(), relative.toStdString());
    QCOMPARE(path ? QString::fromStdString(*path) : QStringLiteral("-"), expected);
}

void TestAudioModule::loadsTheBuildsModule()
{
    // The test program sits one directory below the build's top, as the program does.
    std::string error;
    const std::unique_ptr<PlayerEngine> engine = NewPlayerEngine(error);
    QVERIFY2(engine, error.c_str());
}

void TestAudioModule::neverFromTheCurrentDirectory()
{
    // This program again, without /proc (a mount namespace of its own), in a directory
    // that holds a planted lib/tickaro/tickaro-audio.so.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    QSKIP("a sanitizer cannot start without /proc; the release build runs this (audio_module_no_proc)");
#endif
    // A missing unshare gives a negative result and a refused namespace a nonzero exit code, so
    // both lead to the skip.
    if (QProcess::execute(QStringLiteral("unshare"), {QStringLiteral("-rm"), QStringLiteral("true")}) != 0)
        QSKIP("no mount namespace can be had here (unshare -rm)");
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("lib/tickaro")));
    QVERIFY(
        QFile::copy(QStringLiteral(TST_PLANTED_MODULE), dir.filePath(QStringLiteral("lib/tickaro/tickaro-audio.so"))));
    const QString mark = dir.filePath(QStringLiteral("planted-ran"));

    QProcess child;
    child.setWorkingDirectory(dir.path());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TST_AUDIOMODULE_CHILD"), QStringLiteral("1"));
    env.insert(QStringLiteral("TST_PLANTED_MARK"), mark);
    child.setProcessEnvironment(env);
    // The tmpfs hides /proc inside the new mount namespace only. The argument after the script
    // becomes its $0, so the program's path needs no quoting inside the script. Because exec
    // replaces the shell, the exit code read below is the test program's own.
    child.start(QStringLiteral("unshare"),
                {QStringLiteral("-rm"), QStringLiteral("sh"), QStringLiteral("-c"),
                 QStringLiteral("mount -t tmpfs none /proc && exec \"$0\""), QCoreApplication::applicationFilePath()});
    QVERIFY(child.waitForFinished(30000));
    const QString said = QString::fromLocal8Bit(child.readAllStandardOutput());
    QCOMPARE(child.exitCode(), 0);
    QVERIFY2(!QFile::exists(mark), "the planted module was loaded");
    // The install's module where one is installed; else no engine, and why.
    QVERIFY2(said.startsWith(QLatin1String("engine"))
                 || said.startsWith(QLatin1String("no engine: The audio module cannot be")),
             qPrintable(said));
    // The leading space tells a relative path from an absolute one: "/usr/lib/tickaro" has a slash
    // before "lib" and passes.
    QVERIFY2(!said.contains(QLatin1String(" lib/tickaro")), qPrintable(said));
}

int main(int argc, char *argv[])
{
    // This comes before any test runs, so the child cannot start children of its own. It returns 0
    // with or without an engine, which leaves the printed line to tell the two apart.
    if (std::getenv("TST_AUDIOMODULE_CHILD")) {
        // What the program would load with no /proc to learn its own path from.
        std::string error;
        const std::unique_ptr<PlayerEngine> engine = NewPlayerEngine(error);
        std::printf("%s%s\n", engine ? "engine" : "no engine: ", error.c_str());
        return 0;
    }
    QCoreApplication app(argc, argv);
    TestAudioModule test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_audiomodule.moc"
