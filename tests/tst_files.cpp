// SPDX-License-Identifier: MIT
// What stands at the name of each file the program reads or writes, on the real forms and
// features: a FIFO, a link, a directory, a file of mode 000 or 444, one over the size bound.
// Nothing hangs or is read through a link; the settings file is said and kept, the
// snapshot and the state files are replaced by name (a state file set aside first), a
// write-protected file is read and never written; files are made 0600 under umask 000.
#include "CountKeeper.h"
#include "IniFile.h"
#include "LapRecorder.h"
#include "Permissions.h"
#include "TestEnv.h"
#include "TestSupport.h"
#include "TimerAssembly.h"
#include "Unit1.h"
#include "Unit2.h"
#include "WindowPlacement.h"
#include "ui_Unit1.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>

#include <memory>
#include <optional>

#include <sys/stat.h>
#include <unistd.h>

namespace {

enum class Kind { Fifo, Link, Directory, Mode000, Mode444, Oversize };

const QByteArray kElsewhere = "#!/bin/sh\necho not a profile\n";

QByteArray bytes(const QString &path)
{
    return QFile::encodeName(path);
}

// The type and mode of what stands at the name, without following a link.
std::optional<mode_t> modeAt(const QString &path)
{
    struct stat st {};
    if (::lstat(bytes(path).constData(), &st) != 0)
        return std::nullopt;
    return st.st_mode;
}

mode_t typeOf(Kind kind)
{
    switch (kind) {
    case Kind::Fifo:
        return S_IFIFO;
    case Kind::Link:
        return S_IFLNK;
    case Kind::Directory:
        return S_IFDIR;
    default:
        return S_IFREG;
    }
}

// Why the program does not read it, as it says so.
QString problemOf(Kind kind, std::size_t bound)
{
    switch (kind) {
    case Kind::Fifo:
        return QStringLiteral("It is a FIFO");
    case Kind::Link:
        return QStringLiteral("It is a symbolic link");
    case Kind::Directory:
        return QStringLiteral("It is a directory");
    case Kind::Mode000:
        return QStringLiteral("It cannot be read (Permission denied)");
    case Kind::Oversize:
        return QStringLiteral("It is larger than %1 bytes").arg(bound);
    case Kind::Mode444:
        break;
    }
    return {};
}

const std::pair<const char *, Kind> kKinds[] = {
    {"FIFO", Kind::Fifo},        {"link to another file", Kind::Link}, {"directory", Kind::Directory},
    {"mode 000", Kind::Mode000}, {"mode 444", Kind::Mode444},          {"over the size bound", Kind::Oversize}};

} // namespace
Q_DECLARE_METATYPE(Kind)

class TestFiles : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<TimerAssembly> m_timer;

    QString elsewhere() const { return m_env->path() + QStringLiteral("/elsewhere.txt"); }
    QString iniPath() const { return m_env->configDir() + QStringLiteral("/Tickaro.ini"); }
    QString statePath(const QString &name) const { return m_env->stateDir() + u'/' + name; }

    // Puts the kind at the path; a file kind holds contents (the oversized one past bound).
    void plant(const QString &path, Kind kind, const QByteArray &contents, std::size_t bound)
    {
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        writeFile(elsewhere(), kElsewhere);
        switch (kind) {
        case Kind::Fifo:
            QCOMPARE(::mkfifo(bytes(path).constData(), 0600), 0);
            break;
        case Kind::Link:
            QVERIFY(QFile::link(elsewhere(), path));
            break;
        case Kind::Directory:
            QVERIFY(QDir().mkpath(path));
            writeFile(path + QStringLiteral("/inside"), contents);
            break;
        case Kind::Mode000:
        case Kind::Mode444:
            writeFile(path, contents);
            ::chmod(bytes(path).constData(), kind == Kind::Mode000 ? 0 : 0444);
            break;
        case Kind::Oversize: {
            QByteArray big = contents;
            while (std::size_t(big.size()) <= bound)
                big += contents;
            writeFile(path, big);
            ::chmod(bytes(path).constData(), 0600);
            break;
        }
        }
    }
    // What was planted is there as it was, and what a link points to is untouched.
    void verifyKept(const QString &path, Kind kind, const QByteArray &contents)
    {
        const std::optional<mode_t> mode = modeAt(path);
        QVERIFY2(mode, qPrintable(path));
        QCOMPARE(*mode & S_IFMT, typeOf(kind));
        if (kind == Kind::Mode000 || kind == Kind::Mode444) {
            QCOMPARE(*mode & 07777, mode_t(kind == Kind::Mode000 ? 0 : 0444));
            ::chmod(bytes(path).constData(), 0600);
            QCOMPARE(readFile(path), contents);
        }
        QCOMPARE(readFile(elsewhere()), kElsewhere);
    }
    // Replaced by a file of the program's own, private.
    void verifyReplaced(const QString &path)
    {
        const std::optional<mode_t> mode = modeAt(path);
        QVERIFY2(mode, qPrintable(path));
        QCOMPARE(*mode & S_IFMT, mode_t(S_IFREG));
        QCOMPARE(*mode & 07777, mode_t(0600));
        QCOMPARE(readFile(elsewhere()), kElsewhere);
    }

    // The window and every feature that keeps a file, as the program puts them together.
    void start()
    {
        m_timer = std::make_unique<TimerAssembly>(
            TimerAssembly::Options{QString(), TimerAssembly::SettingsLoad::WithDialog, nullptr});
        m_timer->Start();
    }
    TForm1 &form() const { return m_timer->Form(); }
    QByteArray countFile() const
    {
        const ClockReading now = CountKeeper::ReadClocks();
        return "[Count]\nFormat=1\nDirection=up\nValue=0,0,1,0\nStartTime=0,0,0,0\nWallClock="
               + QByteArray::number(qint64(now.wallNs)) + "\nBootClock=" + QByteArray::number(qint64(now.bootNs))
               + "\nBootId=" + QByteArray::fromStdString(now.bootId) + '\n';
    }

private Q_SLOTS:
    void init() { m_env = std::make_unique<TestEnv>(); }
    void cleanup()
    {
        m_timer.reset();
        m_env.reset();
    }

    // Tickaro.ini: one that cannot be read is said at start-up, the defaults are used, and
    // it is never replaced; a write-protected one is used and never written.
    void settingsFile_data()
    {
        QTest::addColumn<Kind>("kind");
        for (const auto &[name, kind] : kKinds)
            QTest::newRow(name) << kind;
    }
    void settingsFile()
    {
        QFETCH(Kind, kind);
        // The file as the program saves it, with the user's choices.
        QByteArray saved;
        {
            QVERIFY(QDir().mkpath(m_env->configDir()));
            writeFile(iniPath(), "[General]\nTransparency=40\n");
            start();
            QVERIFY(form().close());
            saved = readFile(iniPath());
            cleanup();
            init();
        }
        plant(iniPath(), kind, saved, kMaxProfileBytes);
        const QString problem = problemOf(kind, kMaxProfileBytes);
        const PermissionsApply permissions;
        {
            BoxAnswerer boxes;
            start();
            QTest::qWait(20);
            if (problem.isEmpty())
                QCOMPARE(boxes.texts, QStringList());
            else
                QCOMPARE(boxes.texts, QStringList{QStringLiteral("The settings file %1 is not used. %2. Tickaro starts "
                                                                 "with its defaults and leaves the file as it is.")
                                                      .arg(iniPath(), problem)});
        }
        QCOMPARE(form().ui->NT40->isChecked(), problem.isEmpty());
        {
            // A change: said for the write-protected file, which was read; the other was
            // said at start-up already.
            BoxAnswerer boxes;
            form().ui->NT60->trigger();
            if (problem.isEmpty())
                QCOMPARE(
                    boxes.texts,
                    QStringList{QStringLiteral("Unable to write to %1. The file is write-protected.").arg(iniPath())});
            else
                QCOMPARE(boxes.texts, QStringList());
        }
        {
            BoxAnswerer boxes({QMessageBox::Ok, QMessageBox::Yes});
            QVERIFY(form().close());
            const QString why = problem.isEmpty() ? QStringLiteral("The file is write-protected")
                                                  : problem + QStringLiteral(", so it is left as it is");
            QCOMPARE(boxes.texts.value(0), QStringLiteral("Unable to write to %1. %2.").arg(iniPath(), why));
        }
        verifyKept(iniPath(), kind, saved);
    }

    // A write-protected settings file that already holds the settings is no failure.
    void writeProtectedUnchanged()
    {
        QVERIFY(QDir().mkpath(m_env->configDir()));
        writeFile(iniPath(), "[General]\nTransparency=40\n");
        start();
        QVERIFY(form().close());
        const QByteArray saved = readFile(iniPath());
        QVERIFY(!saved.isEmpty());
        cleanup();
        init();
        QVERIFY(QDir().mkpath(m_env->configDir()));
        writeFile(iniPath(), saved);
        ::chmod(bytes(iniPath()).constData(), 0444);
        BoxAnswerer boxes;
        start();
        QVERIFY(form().ui->NT40->isChecked());
        QVERIFY(form().close());
        QCOMPARE(boxes.texts, QStringList());
        QCOMPARE(readFile(iniPath()), saved);
    }

    // Tickaro.tmp is the program's own: whatever stands there is replaced by the snapshot
    // as the dialog opens, but a directory (which cannot be) and a file without write
    // permission.
    void snapshotFile_data()
    {
        QTest::addColumn<Kind>("kind");
        for (const auto &[name, kind] : kKinds)
            QTest::newRow(name) << kind;
    }
    void snapshotFile()
    {
        QFETCH(Kind, kind);
        QVERIFY(QDir().mkpath(m_env->configDir()));
        writeFile(iniPath(), "[General]\nTransparency=40\n");
        const QString tmp = m_env->configDir() + QStringLiteral("/Tickaro.tmp");
        plant(tmp, kind, "[General]\nTransparency=70\n", kMaxProfileBytes);
        const PermissionsApply permissions;
        start();
        bool opened = false;
        QTimer watch;
        connect(&watch, &QTimer::timeout, this, [this, &opened] {
            if (QApplication::activeModalWidget() == m_timer->Dialog()) {
                opened = true;
                m_timer->Dialog()->reject(); // Cancel: the settings as the snapshot has them
            }
        });
        watch.start(5);
        BoxAnswerer boxes;
        form().ui->NTimerSetting->trigger();
        // A file without any write permission is the user's "do not write", 000 as 444.
        if (kind == Kind::Directory || kind == Kind::Mode444 || kind == Kind::Mode000) {
            const QString why = kind == Kind::Directory ? QStringLiteral("Is a directory")
                                                        : QStringLiteral("The file is write-protected");
            QCOMPARE(boxes.texts, QStringList{QStringLiteral("Unable to write to %1. %2.").arg(tmp, why)});
            QVERIFY(!opened);
            verifyKept(tmp, kind, "[General]\nTransparency=70\n");
            return;
        }
        QCOMPARE(boxes.texts, QStringList());
        QVERIFY(opened);
        QVERIFY(form().ui->NT40->isChecked()); // put back from the snapshot just written
        verifyReplaced(tmp);
    }

    // Cancel with a snapshot that went away or was replaced while the dialog was open:
    // it says so and keeps the settings, instead of putting the defaults in their place.
    void snapshotGoneAtCancel_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("problem");
        QTest::newRow("removed") << QStringLiteral("removed") << QStringLiteral("It is not there");
        QTest::newRow("a link") << QStringLiteral("link") << QStringLiteral("It is a symbolic link");
        QTest::newRow("a FIFO") << QStringLiteral("fifo") << QStringLiteral("It is a FIFO");
    }
    void snapshotGoneAtCancel()
    {
        QFETCH(QString, what);
        QFETCH(QString, problem);
        QVERIFY(QDir().mkpath(m_env->configDir()));
        writeFile(iniPath(), "[General]\nTransparency=40\n[Setting]\nRevCount=1\nRevTime=00200000\n");
        writeFile(elsewhere(), kElsewhere);
        start();
        const QString tmp = form().TmpFileName;
        QTimer watch;
        connect(&watch, &QTimer::timeout, this, [&] {
            if (QApplication::activeModalWidget() != m_timer->Dialog())
                return;
            watch.stop();
            QFile::remove(tmp);
            if (what == u"link")
                QFile::link(elsewhere(), tmp);
            else if (what == u"fifo")
                ::mkfifo(bytes(tmp).constData(), 0600);
            m_timer->Dialog()->reject();
        });
        watch.start(5);
        BoxAnswerer boxes;
        form().ui->NTimerSetting->trigger();
        QTRY_COMPARE(boxes.texts,
                     QStringList{QStringLiteral("The settings could not be put back from %1. %2.").arg(tmp, problem)});
        QVERIFY(form().ui->NT40->isChecked());
        QCOMPARE(form().CurTime.Minutes, 20); // the countdown as it was, not the default
        QCOMPARE(readFile(elsewhere()), kElsewhere);
    }

    // The state files: one that cannot be read is set aside as it stands (a link as a
    // link) and the program starts fresh; what it writes next is a private file of its
    // own in that place. A write-protected one is read, and never written (said once).
    void stateFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Kind>("kind");
        for (const char *name : {"count.ini", "window.ini", "recent.ini", "laps.txt"}) {
            for (const auto &[what, kind] : kKinds)
                QTest::newRow(qPrintable(QString::fromLatin1(name) + QStringLiteral(": ") + QString::fromLatin1(what)))
                    << QString::fromLatin1(name) << kind;
        }
    }
    void stateFile()
    {
        QFETCH(QString, name);
        QFETCH(Kind, kind);
        QVERIFY(QDir().mkpath(m_env->configDir()));
        // A countdown that is no preset: its start is written to the recent times.
        writeFile(iniPath(), "[Setting]\nRevCount=1\nRevTime=00020000\n");
        const bool laps = name == u"laps.txt";
        const QByteArray contents = name == u"count.ini"    ? countFile()
                                    : name == u"window.ini" ? QByteArray("[Window]\nX=123\nY=145\n")
                                    : name == u"recent.ini" ? QByteArray("[Recent]\nTimes=00070000\n")
                                                            : QByteArray("100:100\n");
        plant(statePath(name), kind, contents, laps ? 200000 : kMaxProfileBytes);
        if (laps) // read when a count is continued
            writeFile(statePath(QStringLiteral("count.ini")), countFile());
        if (kind == Kind::Mode444)
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(QStringLiteral("^tickaro: Unable to write to %1\\. The file is "
                                                                   "write-protected; ")
                                                        .arg(QRegularExpression::escape(statePath(name)))));
        QTest::failOnWarning(QRegularExpression(QStringLiteral("^tickaro:")));
        const PermissionsApply permissions;
        start();
        if (kind == Kind::Mode444) { // read
            if (name == u"count.ini" || laps)
                QVERIFY(form().IsRunning());
            if (name == u"window.ini")
                QCOMPARE(form().pos(), QPoint(123, 145));
            if (laps)
                QCOMPARE(m_timer->Laps().Laps().Entries().size(), std::size_t(1));
        } else {
            verifyKept(statePath(name) + QStringLiteral(".broken"), kind, contents);
            QCOMPARE(form().IsRunning(), laps); // a count file set aside is no count
        }
        // Everything that writes a state file, once.
        if (!form().IsRunning())
            form().ControlTimer();
        m_timer->Laps().Lap();
        form().move(300, 200);
        m_timer->Placement().Save();
        if (kind == Kind::Mode444)
            verifyKept(statePath(name), kind, contents);
        else
            verifyReplaced(statePath(name));
    }

    // The laps' first line goes into a journal of the program's own, whatever was put at
    // its name while the count ran; that is set aside.
    void lapsPlantedWhileRunning_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::newRow("FIFO") << Kind::Fifo;
        QTest::newRow("link to another file") << Kind::Link;
        QTest::newRow("directory") << Kind::Directory;
    }
    void lapsPlantedWhileRunning()
    {
        QFETCH(Kind, kind);
        start();
        form().ControlTimer();
        const QString laps = statePath(QStringLiteral("laps.txt"));
        QVERIFY(!QFileInfo::exists(laps));
        plant(laps, kind, "100:100\n", 200000);
        m_timer->Laps().Lap();
        verifyReplaced(laps);
        verifyKept(laps + QStringLiteral(".broken"), kind, "100:100\n");
        QCOMPARE(readFile(laps).count('\n'), 1);
    }

    // Under umask 000, every file and directory the program makes is the user's alone.
    void privateUnderAnyUmask()
    {
        const mode_t old = ::umask(0);
        const auto restore = qScopeGuard([old] { ::umask(old); });
        QVERIFY(!QFileInfo::exists(m_env->configDir()));
        writeFile(elsewhere(), kElsewhere);
        start();
        form().ControlTimer();
        m_timer->Laps().Lap();
        form().move(300, 200);
        m_timer->Placement().Save();
        form().SaveSettings(form().TmpFileName);
        form().SaveChangedSettings();
        for (const QString &dir : {m_env->configDir(), m_env->stateDir()})
            QCOMPARE(*modeAt(dir) & 07777, mode_t(0700));
        for (const QString &file : {iniPath(), form().TmpFileName, statePath(QStringLiteral("count.ini")),
                                    statePath(QStringLiteral("window.ini")), statePath(QStringLiteral("laps.txt"))})
            verifyReplaced(file);
    }
};

QTEST_MAIN(TestFiles)
#include "tst_files.moc"
