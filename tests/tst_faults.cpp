// SPDX-License-Identifier: MIT
// Faults a user meets, through the real forms as main() builds them: a configuration
// directory that cannot be written, a full disk, a directory where the settings file goes,
// settings files as other editors leave them, a sound file that goes away after it was
// loaded, no audio device, and the sound output lost while the alarm plays. In each: a
// message where the user must know, nothing lost, no crash.
#include "Application.h"
#include "CountKeeper.h"
#include "MaskEdit.h"
#include "SoundFileMark.h"
#include "TestEnv.h"
#include "TestSupport.h"
#include "TimerAssembly.h"
#include "Unit1.h"
#include "Unit2.h"
#include "WindowPlacement.h"
#include "ui_Unit1.h"
#include "ui_Unit2.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <csignal>
#include <functional>
#include <memory>

#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Samples of the disk audio device's file (float32) that are not silence.
qsizetype soundingSamples(const QString &path)
{
    const QByteArray raw = readFile(path);
    const auto *samples = reinterpret_cast<const float *>(raw.constData());
    qsizetype n = 0;
    for (qsizetype i = 0; i < raw.size() / qsizetype(sizeof(float)); ++i)
        n += std::fabs(samples[i]) > 0.01f ? 1 : 0;
    return n;
}

QStringList entries(const QString &dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// Root is not stopped by permissions, and only root can make a small file system: with a
// mount namespace of its own, this process mounts tmpfs without touching the host's
// mounts, even when it crashes. Made before any thread starts.
bool privateMounts = false;
void makeMountsPrivate()
{
    if (::geteuid() != 0 || ::unshare(CLONE_NEWNS) != 0)
        return;
    privateMounts = ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

enum class SaveFault { ReadOnlyDirectory, DiskFull, DirectoryForFile };
// Leaves at the path what a row's sound file is (or nothing).
using SoundFileMaker = std::function<void(const QString &path)>;

const QByteArray kUserFile = "; mine\n[General]\nTransparency=40\nFontSize=24\n[Setting]\nRevCount=1\n"
                             "RevTime=00200000\nAutoSave=1\n";
} // namespace
Q_DECLARE_METATYPE(SaveFault)
Q_DECLARE_METATYPE(SoundFileMaker)

class TestFaults : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<TimerAssembly> m_timer;
    TForm1 *m_form1 = nullptr; // m_timer's
    TForm2 *m_form2 = nullptr;
    QString m_mount; // a tmpfs mounted by this test, unmounted at cleanup

    // Starts as the program does (TimerAssembly), the settings loaded by a dialog of the
    // test's: this file's contents when not null.
    void start(const QByteArray &ini = QByteArray())
    {
        if (!ini.isNull()) {
            QVERIFY(QDir().mkpath(m_env->configDir()));
            writeFile(m_env->configDir() + QStringLiteral("/Tickaro.ini"), ini);
        }
        m_timer = std::make_unique<TimerAssembly>(
            TimerAssembly::Options{QString(), TimerAssembly::SettingsLoad::WithDialog, nullptr});
        m_form1 = &m_timer->Form();
        m_form2 = m_timer->Dialog();
        m_form1->show();
    }
    bool mountTmpfs(const QString &dir, const char *options)
    {
        if (!privateMounts || !QDir().mkpath(dir))
            return false;
        if (::mount("tmpfs", QFile::encodeName(dir).constData(), "tmpfs", 0, options) != 0)
            return false;
        m_mount = dir;
        return true;
    }
    QString waveFile() const { return QDir(m_env->path()).filePath(QStringLiteral("alarm.wav")); }
    // The alarm as a tick raises it; waits until the sound has ended and the device closed.
    void soundAlarm()
    {
        m_form1->PlayAlarm();
        QCoreApplication::sendPostedEvents(); // the queued start of the sound
        QTRY_VERIFY_WITH_TIMEOUT(!m_form1->MediaPlayer1.IsPlaying(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!m_form1->MediaPlayer1.IsDeviceOpen(), 10000);
    }

private Q_SLOTS:
    void init() { m_env = std::make_unique<TestEnv>(); }
    void cleanup()
    {
        m_timer.reset();
        if (!m_mount.isEmpty())
            ::umount2(QFile::encodeName(std::exchange(m_mount, QString())).constData(), MNT_DETACH);
        m_env.reset();
        qputenv("SDL_AUDIODRIVER", "disk");
    }

    // The save at exit fails: the user is told, may stay, and nothing of the old file is
    // touched; once the cause is gone, the next exit saves what was changed meanwhile.
    void saveFailsThenSucceeds_data()
    {
        QTest::addColumn<SaveFault>("fault");
        QTest::newRow("read-only configuration directory") << SaveFault::ReadOnlyDirectory;
        QTest::newRow("disk full") << SaveFault::DiskFull;
        QTest::newRow("directory in place of the file at start") << SaveFault::DirectoryForFile;
    }
    void saveFailsThenSucceeds()
    {
        QFETCH(SaveFault, fault);
        const QString dir = m_env->configDir();
        const QString ini = QDir(dir).filePath(QStringLiteral("Tickaro.ini"));
        const QString filler = QDir(dir).filePath(QStringLiteral("filler"));
        std::function<void()> clearFault;
        QString reason; // the system's, after the described message
        switch (fault) {
        case SaveFault::ReadOnlyDirectory:
            reason = QStringLiteral("Read-only file system");
            if (mountTmpfs(dir, "size=1m")) {
                writeFile(ini, kUserFile);
                QCOMPARE(::mount(nullptr, QFile::encodeName(dir).constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr),
                         0);
                clearFault = [dir] {
                    ::mount(nullptr, QFile::encodeName(dir).constData(), nullptr, MS_REMOUNT, nullptr);
                };
            } else {
                if (::geteuid() == 0)
                    QSKIP("root without a mount namespace: nothing makes the directory read-only");
                QVERIFY(QDir().mkpath(dir));
                writeFile(ini, kUserFile);
                reason = QStringLiteral("Permission denied");
                ::chmod(QFile::encodeName(dir).constData(), 0555);
                clearFault = [dir] { ::chmod(QFile::encodeName(dir).constData(), 0755); };
            }
            break;
        case SaveFault::DiskFull:
            reason = QStringLiteral("No space left on device");
            if (mountTmpfs(dir, "size=64k")) {
                writeFile(ini, kUserFile);
                // Fill every block that is left.
                QFile fill(filler);
                QVERIFY(fill.open(QIODevice::WriteOnly));
                const QByteArray block(4096, 'f');
                while (fill.write(block) == block.size() && fill.flush()) {
                }
                fill.close();
                clearFault = [filler] { QFile::remove(filler); };
            } else {
                // Without tmpfs, a file size limit stands in for the full disk: the write of
                // the new file fails just as it does on a full one (EFBIG in place of ENOSPC).
                QVERIFY(QDir().mkpath(dir));
                writeFile(ini, kUserFile);
                reason = QStringLiteral("File too large");
                std::signal(SIGXFSZ, SIG_IGN);
                const rlimit small{64, RLIM_INFINITY};
                QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
                clearFault = [] {
                    const rlimit none{RLIM_INFINITY, RLIM_INFINITY};
                    ::setrlimit(RLIMIT_FSIZE, &none);
                };
            }
            break;
        case SaveFault::DirectoryForFile:
            reason = QStringLiteral("It is a directory, so it is left as it is");
            QVERIFY(QDir().mkpath(ini));
            writeFile(QDir(ini).filePath(QStringLiteral("inside")), kUserFile);
            clearFault = [ini] { QDir(ini).removeRecursively(); };
            break;
        }
        auto clear = qScopeGuard([&clearFault] { clearFault(); });

        {
            BoxAnswerer quiet;
            start();
            if (fault == SaveFault::DirectoryForFile) // said at once: the file is not read
                QCOMPARE(quiet.texts, QStringList{QStringLiteral("The settings file %1 is not used. It is a directory. "
                                                                 "Tickaro starts with its defaults and leaves the file "
                                                                 "as it is.")
                                                      .arg(ini)});
            else
                QCOMPARE(quiet.texts, QStringList()); // loading the file needs no writing
        }
        if (fault != SaveFault::DirectoryForFile) {
            QVERIFY(m_form1->ui->NT40->isChecked());
            QVERIFY(m_form2->ui->RadioBtnReverse->isChecked());
        }
        const QStringList before = entries(dir);
        const QByteArray beforeBytes = readFile(ini);

        const QString unable = QStringLiteral("Unable to write to %1. %2.").arg(ini, reason);
        {
            // A change is saved at once; its failure is said once, not at every change.
            BoxAnswerer boxes;
            m_form1->ui->NT60->trigger();
            m_form1->ui->NT70->trigger(); // a change the user wants kept
            if (fault == SaveFault::DirectoryForFile)
                QCOMPARE(boxes.texts, QStringList());
            else
                QCOMPARE(boxes.texts, QStringList{unable});
        }
        {
            BoxAnswerer boxes({QMessageBox::Ok, QMessageBox::No});
            QVERIFY(!m_form1->close());
            QCOMPARE(boxes.texts.value(0), unable);
            QCOMPARE(boxes.texts.size(), 2); // and the question whether to leave unsaved
        }
        QVERIFY(m_form1->isVisible());
        QCOMPARE(entries(dir), before); // no half-written or temporary file left
        QCOMPARE(readFile(ini), beforeBytes);
        if (fault == SaveFault::DirectoryForFile) {
            QCOMPARE(readFile(QDir(ini).filePath(QStringLiteral("inside"))), kUserFile);
        } else {
            // The dialog's Cancel restores the settings from a snapshot taken as it opens:
            // where none can be written, the user is told and the dialog stays shut.
            bool opened = false;
            QTimer watch;
            connect(&watch, &QTimer::timeout, this, [this, &opened] {
                if (QApplication::activeModalWidget() == m_form2) {
                    opened = true;
                    m_form2->reject();
                }
            });
            watch.start(5);
            BoxAnswerer boxes;
            m_form1->ui->NTimerSetting->trigger();
            QCOMPARE(boxes.texts,
                     QStringList{QStringLiteral("Unable to write to %1. %2.").arg(m_form1->TmpFileName, reason)});
            QVERIFY(!opened);
            QVERIFY(m_form1->isEnabled());
            QCOMPARE(entries(dir), before);
        }

        clear.dismiss();
        clearFault();
        QSignalSpy closed(m_form1, &TForm1::Closed);
        BoxAnswerer none;
        QVERIFY(m_form1->close());
        QCOMPARE(none.texts, QStringList());
        QCOMPARE(closed.count(), 1);
        const QByteArray saved = readFile(ini);
        QVERIFY2(saved.contains("Transparency=70\n"), saved.constData());
        if (fault != SaveFault::DirectoryForFile)
            QVERIFY(saved.startsWith("; mine\n[General]\n") && saved.contains("RevTime=00200000\n"));
    }

    // A state directory that cannot be written: the program runs as ever, without
    // continuing a count, and says so once, whatever fails after.
    void stateDirectoryCannotBeWritten_data()
    {
        QTest::addColumn<bool>("full"); // else read-only
        QTest::newRow("read-only") << false;
        QTest::newRow("full") << true;
    }
    void stateDirectoryCannotBeWritten()
    {
        QFETCH(bool, full);
        const QString dir = m_env->stateDir();
        if (!mountTmpfs(dir, full ? "size=64k" : "size=1m"))
            QSKIP("no mount namespace of this test's own: nothing makes the directory read-only or full");
        const QString count = dir + QStringLiteral("/count.ini");
        const ClockReading now = CountKeeper::ReadClocks();
        const QByteArray left = "[Count]\nFormat=1\nDirection=up\nValue=0,0,0,0\nStartTime=0,0,0,0\nWallClock="
                                + QByteArray::number(qint64(now.wallNs))
                                + "\nBootClock=" + QByteArray::number(qint64(now.bootNs))
                                + "\nBootId=" + QByteArray(now.bootId.c_str()) + "\n";
        writeFile(count, left);
        if (full) {
            QFile fill(dir + QStringLiteral("/filler"));
            QVERIFY(fill.open(QIODevice::WriteOnly));
            const QByteArray block(4096, 'f');
            while (fill.write(block) == block.size() && fill.flush()) {
            }
        } else {
            QCOMPARE(::mount(nullptr, QFile::encodeName(dir).constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
        }
        // The timer as the program puts it together, shown before the warnings are watched
        // (the offscreen platform has its own to say about a window shown).
        TimerAssembly timer(TimerAssembly::Options{QString(), TimerAssembly::SettingsLoad::WithDialog, nullptr});
        TForm1 &form = timer.Form();
        form.show();
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^tickaro: Unable to (write to|remove) ")));
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
        timer.Start();
        // A full directory still lets the count continue (the file can be removed when it
        // stops); a read-only one does not.
        QCOMPARE(form.IsRunning(), full);
        if (full)
            form.ControlTimer();
        form.ControlTimer();
        QVERIFY(form.IsRunning());
        form.ControlTimer();
        form.move(400, 300);
        timer.Placement().Save();
        form.ControlTimer();
        QVERIFY(form.IsRunning());
        if (!full)
            QCOMPARE(readFile(count), left); // untouched
    }

    // Settings files as other editors and systems leave them: every value is read, nothing
    // is reported, and a save keeps every other byte and doubles no key.
    void unusualSettingsFile_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QByteArray>("kept"); // what the saved file still holds
        const QByteArray general = "[General]\nTransparency=40\nFontSize=24\n";
        const QByteArray setting = "[Setting]\nRevCount=1\nRevTime=00200000\nStopTimer=1\n";
        const QByteArray nul("Note=a\0b\n", 9);
        QTest::newRow("NUL byte") << general + nul + setting << general + nul;
        // As long as the whole file may be.
        const QByteArray huge = "Note=" + QByteArray(200 * 1024, 'h') + "\n";
        QTest::newRow("200 KB line") << general + huge + setting << general + huge;
        QTest::newRow("no final newline") << general + setting.chopped(1) << setting;
        QByteArray crlf = general + setting;
        crlf.replace("\n", "\r\n");
        QTest::newRow("CRLF") << crlf << QByteArray("Transparency=40\nFontSize=24\n");
        QTest::newRow("UTF-8 byte-order mark") << "\xEF\xBB\xBF" + general + setting << "\xEF\xBB\xBF" + general;
    }
    void unusualSettingsFile()
    {
        QFETCH(QByteArray, contents);
        QFETCH(QByteArray, kept);
        BoxAnswerer boxes;
        start(contents);
        QVERIFY(m_form1->ui->NT40->isChecked());
        QCOMPARE(m_form1->FontDialog1Font.pointSize(), 24);
        QVERIFY(m_form2->ui->RadioBtnReverse->isChecked());
        QCOMPARE(m_form2->ui->MaskEditReverseFrom->timeText(), QStringLiteral("00200000"));
        QVERIFY(m_form2->ui->CheckBoxStopWhenAlarm->isChecked());
        QVERIFY(m_form1->close());
        QCOMPARE(boxes.texts, QStringList());
        const QByteArray saved = readFile(m_form1->IniFileName);
        QVERIFY(saved.contains(kept));
        for (const char *key : {"[General]", "[Setting]", "Transparency=", "RevTime=", "StopTimer=", "AutoSave="})
            QVERIFY2(saved.count(key) == 1, key);
        QVERIFY(saved.endsWith('\n'));
    }

    // The sound is decoded when loaded. A file replaced afterwards still plays what was
    // decoded; one deleted is what the dialog's mark says: gone, the desktop's sound plays
    // instead, at Play and at the alarm alike, never the sound decoded before.
    void soundFileGoneAfterLoad_data()
    {
        QTest::addColumn<QByteArray>("replacement"); // null: deleted
        QTest::addColumn<bool>("theme"); // the desktop's sound plays, and the mark says so
        QTest::newRow("deleted") << QByteArray() << true;
        QTest::newRow("replaced by text") << QByteArray("not a sound\n") << false;
        QTest::newRow("replaced by silence") << pcmWave(500, false) << false;
    }
    void soundFileGoneAfterLoad()
    {
        QFETCH(QByteArray, replacement);
        QFETCH(bool, theme);
        writeFile(waveFile(), pcmWave(500, true));
        BoxAnswerer boxes;
        start("[Setting]\nEnableAlarm=1\nWaveFile=" + waveFile().toUtf8() + "\n");
        QCOMPARE(m_form1->MediaPlayer1.Length(), 500);
        QTRY_VERIFY_WITH_TIMEOUT(!m_form1->MediaPlayer1.IsDeviceOpen(), 10000);
        if (replacement.isNull())
            QVERIFY(QFile::remove(waveFile()));
        else
            writeFile(waveFile(), replacement);
        m_form2->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form2));
        QTRY_COMPARE(m_form2->SoundMark().IsShown(), theme);
        if (theme)
            QVERIFY2(m_form2->SoundMark().Reason().contains(QStringLiteral("the desktop's alarm sound instead")),
                     qPrintable(m_form2->SoundMark().Reason()));
        for (const bool play : {true, false}) { // the dialog's Play, then the alarm
            QFile::remove(m_env->audioFile()); // each play's own sound
            if (play)
                m_form2->BitBtnPlayClick();
            else
                m_form1->SoundAlarm(true);
            QCoreApplication::sendPostedEvents(); // the queued start of the sound
            QCOMPARE(bool(m_form1->ThemeAlarm()), theme);
            if (theme) {
                QTRY_VERIFY_WITH_TIMEOUT(!m_form1->ThemeAlarm()->IsPlaying(), 20000);
                QTRY_VERIFY_WITH_TIMEOUT(!m_form1->ThemeAlarm()->IsDeviceOpen(), 10000);
            }
            QTRY_VERIFY_WITH_TIMEOUT(!m_form1->MediaPlayer1.IsPlaying(), 10000);
            QTRY_VERIFY_WITH_TIMEOUT(!m_form1->MediaPlayer1.IsDeviceOpen(), 10000);
            const qsizetype heard = soundingSamples(m_env->audioFile());
            // The theme's seconds of sound, or the tone's 4000 samples.
            if (theme)
                QVERIFY2(heard > m_form1->ThemeAlarm()->Length() * 20, qPrintable(QString::number(heard)));
            else
                QVERIFY2(heard > 3000 && heard < 8000, qPrintable(QString::number(heard)));
        }
        QCOMPARE(boxes.texts, QStringList());
        m_form2->hide();
        QVERIFY(m_form1->close());
        QVERIFY(readFile(m_form1->IniFileName).contains("WaveFile=" + waveFile().toUtf8() + "\n"));
    }

    // A named sound file that cannot play never leaves an alarm silent: the theme's alarm
    // sounds in its place (the disk device records it), the dialog marks the field, and its
    // Play plays the same theme's alarm. A file that is gone gets no box at start-up; one that does not decode
    // gets the box, naming it. No file named stays silent, as chosen.
    void unplayableSoundFile_data()
    {
        QTest::addColumn<SoundFileMaker>("make"); // given the name the settings hold
        QTest::addColumn<bool>("named"); // else the settings name no file
        QTest::addColumn<QString>("reason"); // how the mark and Play begin their why; empty: no mark
        QTest::addColumn<int>("startupBoxes");
        const SoundFileMaker nothing = [](const QString &) {};
        QTest::newRow("gone") << nothing << true << "it does not exist" << 0;
        QTest::newRow("a folder") << SoundFileMaker([](const QString &name) { QVERIFY(QDir().mkpath(name)); }) << true
                                  << "it is a folder" << 0;
        QTest::newRow("not a sound") << SoundFileMaker([](const QString &name) { writeFile(name, "not a sound\n"); })
                                     << true << "it did not load (Error 1: " << 1;
        QTest::newRow("no sound in it") << SoundFileMaker(
            [](const QString &name) { writeFile(name, pcmWave(0, true)); })
                                        << true << "it holds no sound" << 0;
        QTest::newRow("none named: silent") << nothing << false << "" << 0;
    }
    void unplayableSoundFile()
    {
        QFETCH(SoundFileMaker, make);
        QFETCH(bool, named);
        QFETCH(QString, reason);
        QFETCH(int, startupBoxes);
        make(waveFile());
        if (QTest::currentTestFailed())
            return;
        const QByteArray name = named ? waveFile().toUtf8() : QByteArray();
        BoxAnswerer boxes;
        start("[Setting]\nEnableAlarm=1\nWaveFile=" + name + "\n");
        QCOMPARE(boxes.texts.size(), startupBoxes);
        if (startupBoxes > 0)
            QVERIFY2(boxes.texts.at(0).contains(waveFile()), qPrintable(boxes.texts.at(0)));

        m_form2->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form2));
        QCOMPARE(m_form2->SoundMark().IsShown(), !reason.isEmpty());
        QVERIFY2(m_form2->SoundMark().Reason().contains(reason), qPrintable(m_form2->SoundMark().Reason()));
        QCOMPARE(m_form2->ui->EditWaveFile->toolTip(), m_form2->SoundMark().Reason());
        // Play plays what the mark says the alarm plays, and so does the alarm.
        for (const bool play : {true, false}) {
            QFile::remove(m_env->audioFile()); // each play's own sound
            if (play)
                m_form2->BitBtnPlayClick();
            else
                m_form1->SoundAlarm(true);
            QCoreApplication::sendPostedEvents(); // the queued start of the sound
            QTRY_VERIFY_WITH_TIMEOUT(!m_form1->MediaPlayer1.IsDeviceOpen(), 10000);
            const TMediaPlayer *theme = m_form1->ThemeAlarm();
            if (reason.isEmpty()) {
                QVERIFY(!theme);
                QCOMPARE(soundingSamples(m_env->audioFile()), 0);
                continue;
            }
            QVERIFY(theme);
            QVERIFY(theme->Length() > 1000); // the theme's alarm, a few seconds long
            QTRY_VERIFY_WITH_TIMEOUT(!theme->IsPlaying(), 20000);
            QTRY_VERIFY_WITH_TIMEOUT(!theme->IsDeviceOpen(), 10000);
            // Seconds of sound: more than 20 sounding samples a millisecond.
            const qsizetype heard = soundingSamples(m_env->audioFile());
            QVERIFY2(heard > theme->Length() * 20, qPrintable(QString::number(heard)));
        }
        m_form2->hide();
        QCOMPARE(boxes.texts.size(), startupBoxes); // the mark says it: no box at Play or at the alarm
        QVERIFY(m_form1->close());
        QVERIFY(readFile(m_form1->IniFileName).contains("WaveFile=" + name + "\n")); // the name is kept
    }

    // The dialog's mark comes and goes with the file while the dialog is open.
    void soundFileMarkFollowsTheFile()
    {
        writeFile(waveFile(), pcmWave(200, true));
        BoxAnswerer boxes;
        start("[Setting]\nEnableAlarm=1\nWaveFile=" + waveFile().toUtf8() + "\n");
        m_form2->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form2));
        QVERIFY(!m_form2->SoundMark().IsShown());
        QVERIFY(QFile::rename(waveFile(), waveFile() + QStringLiteral(".moved")));
        QTRY_VERIFY(m_form2->SoundMark().IsShown());
        QVERIFY(m_form2->SoundMark().Reason().contains(QStringLiteral("it does not exist")));
        QVERIFY(QFile::rename(waveFile() + QStringLiteral(".moved"), waveFile()));
        QTRY_VERIFY(!m_form2->SoundMark().IsShown());
        QCOMPARE(m_form2->ui->EditWaveFile->toolTip(), QString());
        QCOMPARE(boxes.texts, QStringList());
    }

    // No audio at all: the load says so with the back end's code, the alarm is silent
    // without a crash, and the chosen sound file stays in the settings.
    void noAudioDevice_data()
    {
        QTest::addColumn<QByteArray>("driver");
        QTest::addColumn<QString>("code");
        QTest::newRow("no usable driver") << QByteArray("no-such-driver") << QStringLiteral("Error 1001: ");
        QTest::newRow("device cannot open") << QByteArray("disk") << QStringLiteral("Error 1002: ");
    }
    void noAudioDevice()
    {
        QFETCH(QByteArray, driver);
        QFETCH(QString, code);
        writeFile(waveFile(), pcmWave(200, true));
        qputenv("SDL_AUDIODRIVER", driver);
        // The disk driver cannot create its file in a missing directory.
        qputenv("SDL_DISKAUDIOFILE", QDir(m_env->path()).filePath(QStringLiteral("no/such/dir/out.raw")).toLocal8Bit());
        BoxAnswerer boxes;
        start("[Setting]\nEnableAlarm=1\nWaveFile=" + waveFile().toUtf8() + "\n");
        QCOMPARE(boxes.texts.size(), 1);
        QVERIFY2(boxes.texts.at(0).startsWith(code), qPrintable(boxes.texts.at(0)));
        m_form1->PlayAlarm();
        // The queued start of the sound: a box it showed would be shown (and answered) in it.
        QCoreApplication::sendPostedEvents();
        QCOMPARE(boxes.texts.size(), 1); // a silent alarm is not reported again at every alarm
        QVERIFY(m_form1->close());
        const QByteArray saved = readFile(m_form1->IniFileName);
        QVERIFY(saved.contains("WaveFile=" + waveFile().toUtf8() + "\n"));
        QVERIFY(saved.contains("EnableAlarm=1\n"));
    }

    // The output goes away in the middle of the alarm (the disk device's writes start to
    // fail, as a sound server's stream does when the server ends): no crash, no message at
    // an alarm, and once output works again the next alarm is heard whole.
    void outputLostWhilePlaying()
    {
        writeFile(waveFile(), pcmWave(1000, true)); // 8000 samples, 32000 bytes at the device
        BoxAnswerer boxes;
        start("[Setting]\nEnableAlarm=1\nWaveFile=" + waveFile().toUtf8() + "\n");
        QTRY_VERIFY_WITH_TIMEOUT(!m_form1->MediaPlayer1.IsDeviceOpen(), 10000);
        {
            // A file size limit makes the device's writes fail after 16 KiB, half of the
            // sound; with SIGXFSZ ignored the write reports the failure instead.
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit small{16384, RLIM_INFINITY};
            QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
            auto restore = qScopeGuard([] {
                const rlimit none{RLIM_INFINITY, RLIM_INFINITY};
                ::setrlimit(RLIMIT_FSIZE, &none);
            });
            m_form1->PlayAlarm();
            QCoreApplication::sendPostedEvents();
            QVERIFY(m_form1->MediaPlayer1.IsPlaying());
            // The lost sound runs out in the device's time, and the device is let go.
            QTRY_VERIFY_WITH_TIMEOUT(!m_form1->MediaPlayer1.IsPlaying(), 10000);
            QTRY_VERIFY_WITH_TIMEOUT(!m_form1->MediaPlayer1.IsDeviceOpen(), 10000);
        }
        QCOMPARE(QFileInfo(m_env->audioFile()).size(), 16384);
        soundAlarm();
        QVERIFY(soundingSamples(m_env->audioFile()) > 7500); // the whole tone this time
        QCOMPARE(boxes.texts, QStringList());
        QVERIFY(m_form1->close());
    }
};

int main(int argc, char *argv[])
{
    makeMountsPrivate();
    TApplication app(argc, argv);
    TestFaults test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_faults.moc"
