// SPDX-License-Identifier: MIT
// The settings file on the real forms: the 17 keys with their defaults, round trips and
// fallbacks, the first-run file, what a save keeps of a file, the effects of loading,
// bad stored times, and a save that fails at exit.
#include "IniFile.h"
#include "MaskEdit.h"
#include "TestEnv.h"
#include "TestSupport.h"
#include "TimerAssembly.h"
#include "Unit1.h"
#include "Unit2.h"
#include "ui_Unit1.h"
#include "ui_Unit2.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {
// The file with its line ends as "\n", so the comparisons do not depend on the writer's.
QByteArray readLines(const QString &path)
{
    return readFile(path).replace("\r\n", "\n");
}

// Both parameters are const references, so a call can pass a braced list such as {0, 1, 0, 0},
// which becomes a temporary TCounterTime. The call's own parentheses keep the list's commas from
// splitting the QVERIFY macro's argument. The parts run hours, minutes, seconds, hundredths: the
// stored text 00010000 is {0, 1, 0, 0}, one minute.
bool equal(const TCounterTime &a, const TCounterTime &b)
{
    return IsTimeEqual(a, b);
}

// The whole file a save writes when nothing differs from the defaults: 8 keys in [General] and 9
// in [Setting]. It is compared as one block, so the order of sections and keys counts as much as
// the values. A changed default has to be changed here, in the "default" rows of keys_data() and
// in firstRunDefaults().
const QByteArray kSample = "[General]\n"
                           "Transparency=100\n"
                           "FontName=Arial\n"
                           "FontSize=16\n"
                           "FontBold=1\n"
                           "FontItalic=0\n"
                           "DisplayType=1\n"
                           "AlwaysOnTOP=1\n"
                           "ShowTitle=1\n"
                           "[Setting]\n"
                           "RevCount=0\n"
                           "RevTime=00010000\n"
                           "AutoReset=1\n"
                           "EnableAlarm=0\n"
                           "AlarmTime=00050000\n"
                           "WaveFile=\n"
                           "AlarmRev=0\n"
                           "StopTimer=0\n"
                           "AutoSave=1\n";
} // namespace

// The tests share one path: init() makes a fresh environment, start() writes the settings file and
// brings up both forms, the test looks at widgets and fields or saves again, and cleanup() takes
// it all down. QtTest runs init() and cleanup() around each data row too, so no row sees the forms
// of the one before. A test calls start() itself, because the file's contents, and often files
// beside it, have to be settled first.
class TestSettings : public QObject {
    Q_OBJECT
private:
    // Declared before m_timer, so that even without cleanup() the members' reverse destruction
    // order ends the timer while its environment still exists.
    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<TimerAssembly> m_timer;
    TForm1 *m_form1 = nullptr; // m_timer's
    // Belongs to m_timer as well. start() sets both pointers and cleanup() does not clear them, so
    // they may be used only between the two.
    TForm2 *m_form2 = nullptr;

    // Starts the program as it starts (TimerAssembly), on a settings file with these
    // contents (none when null), loaded by a dialog of the test's.
    void start(const QByteArray &ini = QByteArray())
    {
        // Null and empty differ here: start() writes no file, as on a first run, while
        // start(QByteArray("")) writes an empty one. The file has to be on disk before the
        // assembly is made, since start() makes no load call of its own afterwards.
        if (!ini.isNull()) {
            QVERIFY(QDir().mkpath(m_env->configDir()));
            writeFile(m_env->configDir() + QStringLiteral("/Tickaro.ini"), ini);
        }
        m_timer = std::make_unique<TimerAssembly>(
            TimerAssembly::Options{QString(), TimerAssembly::SettingsLoad::WithDialog, nullptr});
        m_form1 = &m_timer->Form();
        m_form2 = m_timer->Dialog();
    }
    QString saveTo(const QString &name)
    {
        // Meant for a name the test has not used yet: no older file stands at the path whose lines
        // the save could keep, so what is read back comes from the forms' state alone.
        const QString path = QDir(m_env->path()).filePath(name);
        m_form1->SaveSettings(path);
        return path;
    }

private Q_SLOTS:
    void init() { m_env = std::make_unique<TestEnv>(); }
    void cleanup()
    {
        // The timer goes first, while the environment it was started in is still there.
        m_timer.reset();
        m_env.reset();
    }

    // One key in the file; what a save then writes for it. The default comes back
    // for a missing key and for every text the integer rule refuses.
    void keys_data()
    {
        // section and key say where the value stands, both in the file that is loaded and in the
        // one that is read back. saved is text, since it is compared with the raw string and not
        // with a parsed number.
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QByteArray>("stored"); // null: the key is missing
        QTest::addColumn<QString>("saved");

        // Default-constructed, so isNull() is true and keys() leaves the key out. QByteArray("")
        // in the "FontItalic empty" row is not null: there the key is present with nothing after
        // the equals sign.
        const QByteArray none;
        QTest::newRow("Transparency default") << "General"
                                              << "Transparency" << none << "100";
        QTest::newRow("Transparency 30") << "General"
                                         << "Transparency" << QByteArray("30") << "30";
        // 55 is a proper integer, yet it is not kept: a number that is not an accepted level gives
        // the default 100, and so does 0 in the next row.
        QTest::newRow("Transparency 55") << "General"
                                         << "Transparency" << QByteArray("55") << "100";
        QTest::newRow("Transparency 0") << "General"
                                        << "Transparency" << QByteArray("0") << "100";
        QTest::newRow("FontName default") << "General"
                                          << "FontName" << none << "Arial";
        QTest::newRow("FontName") << "General"
                                  << "FontName" << QByteArray("Liberation Serif") << "Liberation Serif";
        QTest::newRow("FontSize default") << "General"
                                          << "FontSize" << none << "16";
        QTest::newRow("FontSize 24") << "General"
                                     << "FontSize" << QByteArray("24") << "24";
        // Hexadecimal counts as an integer: 0x18 is 1 * 16 + 8 = 24, and the save writes it in
        // decimal.
        QTest::newRow("FontSize 0x18") << "General"
                                       << "FontSize" << QByteArray("0x18") << "24";
        // The text is refused as a whole. Reading only the leading digits would give 12, where the
        // default 16 is expected.
        QTest::newRow("FontSize 12pt") << "General"
                                       << "FontSize" << QByteArray("12pt") << "16";
        QTest::newRow("FontBold default") << "General"
                                          << "FontBold" << none << "1";
        QTest::newRow("FontBold 0") << "General"
                                    << "FontBold" << QByteArray("0") << "0";
        QTest::newRow("FontBold yes") << "General"
                                      << "FontBold" << QByteArray("yes") << "1";
        QTest::newRow("FontItalic default") << "General"
                                            << "FontItalic" << none << "0";
        // A flag is on for a number other than zero and is saved as 1, so 2 does not come back as
        // 2. RevCount -1 below follows the same rule. The default is 0 here, which shows that the
        // 1 came from the stored value.
        QTest::newRow("FontItalic 2") << "General"
                                      << "FontItalic" << QByteArray("2") << "1";
        QTest::newRow("FontItalic 0x1") << "General"
                                        << "FontItalic" << QByteArray("0x1") << "1";
        QTest::newRow("FontItalic empty") << "General"
                                          << "FontItalic" << QByteArray("") << "0";
        QTest::newRow("DisplayType default") << "General"
                                             << "DisplayType" << none << "1";
        QTest::newRow("DisplayType 4") << "General"
                                       << "DisplayType" << QByteArray("4") << "4";
        // 0 and 9 lie on either side of the accepted display types, and both fall back to 1.
        QTest::newRow("DisplayType 0") << "General"
                                       << "DisplayType" << QByteArray("0") << "1";
        QTest::newRow("DisplayType 9") << "General"
                                       << "DisplayType" << QByteArray("9") << "1";
        QTest::newRow("AlwaysOnTOP default") << "General"
                                             << "AlwaysOnTOP" << none << "1";
        QTest::newRow("AlwaysOnTOP 0") << "General"
                                       << "AlwaysOnTOP" << QByteArray("0") << "0";
        // Words are not flags: "true" is refused like "yes" above, and the 1 that is saved is the
        // default.
        QTest::newRow("AlwaysOnTOP true") << "General"
                                          << "AlwaysOnTOP" << QByteArray("true") << "1";
        QTest::newRow("ShowTitle default") << "General"
                                           << "ShowTitle" << none << "1";
        QTest::newRow("ShowTitle 0") << "General"
                                     << "ShowTitle" << QByteArray("0") << "0";
        QTest::newRow("RevCount default") << "Setting"
                                          << "RevCount" << none << "0";
        QTest::newRow("RevCount 1") << "Setting"
                                    << "RevCount" << QByteArray("1") << "1";
        QTest::newRow("RevCount -1") << "Setting"
                                     << "RevCount" << QByteArray("-1") << "1";
        QTest::newRow("RevTime default") << "Setting"
                                         << "RevTime" << none << "00010000";
        QTest::newRow("RevTime") << "Setting"
                                 << "RevTime" << QByteArray("12345678") << "12345678";
        // 75 in the seconds place converts as a number and is kept digit for digit. It is not
        // carried over into 00011500.
        QTest::newRow("RevTime 75 seconds") << "Setting"
                                            << "RevTime" << QByteArray("00007500") << "00007500";
        QTest::newRow("AutoReset default") << "Setting"
                                           << "AutoReset" << none << "1";
        QTest::newRow("AutoReset 0") << "Setting"
                                     << "AutoReset" << QByteArray("0") << "0";
        QTest::newRow("EnableAlarm default") << "Setting"
                                             << "EnableAlarm" << none << "0";
        QTest::newRow("EnableAlarm 1") << "Setting"
                                       << "EnableAlarm" << QByteArray("1") << "1";
        QTest::newRow("AlarmTime default") << "Setting"
                                           << "AlarmTime" << none << "00050000";
        QTest::newRow("AlarmTime") << "Setting"
                                   << "AlarmTime" << QByteArray("01020304") << "01020304";
        QTest::newRow("WaveFile default") << "Setting"
                                          << "WaveFile" << none << "";
        // A path that leads to no file is still the user's setting, so the save has to write it
        // back unchanged.
        QTest::newRow("WaveFile missing file") << "Setting"
                                               << "WaveFile" << QByteArray("/nowhere/bell.wav") << "/nowhere/bell.wav";
        QTest::newRow("AlarmRev default") << "Setting"
                                          << "AlarmRev" << none << "0";
        QTest::newRow("AlarmRev 1") << "Setting"
                                    << "AlarmRev" << QByteArray("1") << "1";
        QTest::newRow("StopTimer default") << "Setting"
                                           << "StopTimer" << none << "0";
        QTest::newRow("StopTimer 1") << "Setting"
                                     << "StopTimer" << QByteArray("1") << "1";
        QTest::newRow("AutoSave default") << "Setting"
                                          << "AutoSave" << none << "1";
        QTest::newRow("AutoSave 0") << "Setting"
                                    << "AutoSave" << QByteArray("0") << "0";
    }
    // The value makes the full trip: text in the file, state in the forms, text in a second file.
    // A row therefore fails if either the load or the save treats the key wrongly.
    void keys()
    {
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QByteArray, stored);
        QFETCH(QString, saved);
        // Made before start(), so that a box shown while loading is answered and recorded instead
        // of blocking the test.
        BoxAnswerer boxes;
        // A missing key is tested with an empty file, not with no file. Otherwise the file holds
        // one section and one line, such as "[General]\nFontSize=0x18\n".
        start(stored.isNull() ? QByteArray("")
                              : "[" + section.toLatin1() + "]\n" + key.toLatin1() + "=" + stored + "\n");
        // "<missing>" is the fallback for a key the save did not write. With an empty fallback,
        // the "WaveFile default" row, which expects an empty value, would pass even if the key
        // were absent.
        const TIniFile out(saveTo(QStringLiteral("out.ini")).toStdString());
        QCOMPARE(QString::fromStdString(out.ReadString(section.toStdString(), key.toStdString(), "<missing>")), saved);
        // Falling back to a default is silent for these values. Stored times that do not convert
        // are the ones that bring up a box, see badStoredTime().
        QCOMPARE(boxes.texts, QStringList());
    }

    void firstRunSaveIsTheSampleFile()
    {
        start();
        // Loading the defaults must not create the file; only the save on the next line does.
        QVERIFY(!QFile::exists(m_form1->IniFileName));
        m_form1->SaveSettings(m_form1->IniFileName);
        QCOMPARE(readLines(m_form1->IniFileName), kSample);
    }

    void firstRunDefaults()
    {
        start();
        const Ui::TForm2 &d = *m_form2->ui;
        QVERIFY(m_form1->ui->NT100->isChecked());
        QCOMPARE(m_form1->TransparencyPercent, 100);
        const QFont font = m_form1->ui->StaticText1->font();
        QCOMPARE(font.family(), QStringLiteral("Arial"));
        QCOMPARE(font.pointSize(), 16);
        QVERIFY(font.bold());
        QVERIFY(!font.italic());
        QVERIFY(m_form1->ui->NDT1->isChecked());
        QVERIFY(m_form1->windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(!(m_form1->windowFlags() & Qt::FramelessWindowHint));
        QVERIFY(d.RadioBtnForward->isChecked());
        // timeText() gives the eight bare digits, the form the settings file uses, while
        // displayText() includes the mask's separators.
        QCOMPARE(d.MaskEditReverseFrom->timeText(), QStringLiteral("00010000"));
        QCOMPARE(d.MaskEditReverseFrom->displayText(), QStringLiteral("00:01:00.00"));
        QVERIFY(equal(m_form1->RevFromTime, {0, 1, 0, 0}));
        QVERIFY(d.CheckBoxAutoReset->isChecked());
        QVERIFY(!d.CheckBoxEnableAlarm->isChecked());
        QVERIFY(equal(m_form1->AlarmAtTime, {0, 5, 0, 0}));
        QCOMPARE(d.EditWaveFile->text(), QString());
        QCOMPARE(m_form1->MediaPlayer1.FileName, std::string());
        QVERIFY(!d.CheckBoxAlarmAtZero->isChecked());
        QVERIFY(!d.CheckBoxStopWhenAlarm->isChecked());
        QVERIFY(d.CheckBoxSaveWhenExit->isChecked());
        // A forward count starts at zero, and display type 1 leaves out the hundredths.
        QCOMPARE(m_form1->ui->StaticText1->text(), QStringLiteral("00:00:00"));
        QCOMPARE(m_form1->ui->StaticText1->palette().color(QPalette::WindowText), QColor(128, 128, 128));
    }

    // Every value away from its default, and where each one lands.
    void loadingAppliesEveryKey()
    {
        // The wave file has to exist before start(), because the load opens it: the checks below
        // want the player to hold its name and a length above zero.
        const QString wave = QDir(m_env->path()).filePath(QStringLiteral("bell.wav"));
        writeFile(wave, pcmWave(100, false));
        start("[General]\nTransparency=30\nFontName=Liberation Serif\nFontSize=20\nFontBold=0\nFontItalic=1\n"
              "DisplayType=3\nAlwaysOnTOP=0\nShowTitle=0\n"
              "[Setting]\nRevCount=1\nRevTime=00100000\nAutoReset=0\nEnableAlarm=1\nAlarmTime=00003000\n"
              "WaveFile="
              + wave.toUtf8() + "\nAlarmRev=1\nStopTimer=1\nAutoSave=0\n");
        const Ui::TForm2 &d = *m_form2->ui;
        QVERIFY(m_form1->ui->NT30->isChecked());
        // The opacity is compared in steps of 255, not as a floating-point number. The expected
        // side is integer arithmetic: 30 * 255 / 100 = 7650 / 100 = 76. qRound takes away the
        // small error of multiplying the fraction back.
        QCOMPARE(qRound(m_form1->windowOpacity() * 255), 30 * 255 / 100);
        const QFont font = m_form1->ui->StaticText1->font();
        QCOMPARE(font.family(), QStringLiteral("Liberation Serif"));
        QCOMPARE(font.pointSize(), 20);
        QVERIFY(!font.bold());
        QVERIFY(font.italic());
        QVERIFY(m_form1->ui->NDT3->isChecked());
        QVERIFY(!m_form1->ui->NAlwaysOnTOP->isChecked());
        QVERIFY(!(m_form1->windowFlags() & Qt::WindowStaysOnTopHint));
        QVERIFY(!m_form1->ui->NShowTitle->isChecked());
        QVERIFY(m_form1->windowFlags() & Qt::FramelessWindowHint);
        // A reverse count: its field and auto reset enabled, the display at the start value.
        QVERIFY(d.RadioBtnReverse->isChecked());
        QVERIFY(!d.RadioBtnForward->isChecked());
        QVERIFY(d.MaskEditReverseFrom->isEnabled());
        QVERIFY(d.CheckBoxAutoReset->isEnabled());
        QVERIFY(!d.CheckBoxAutoReset->isChecked());
        QVERIFY(equal(m_form1->RevFromTime, {0, 10, 0, 0}));
        QVERIFY(equal(m_form1->CurTime, {0, 10, 0, 0}));
        // Display type 3 shows the hundredths. The same start value under the default type reads
        // 00:10:00, as reverseCountShowsItsStartValue() checks.
        QCOMPARE(m_form1->ui->StaticText1->text(), QStringLiteral("00:10:00.00"));
        QVERIFY(d.CheckBoxEnableAlarm->isChecked());
        QVERIFY(d.MaskEditAlarmTime->isEnabled());
        QVERIFY(d.BitBtnPlay->isEnabled());
        // 00003000 splits into 00, 00, 30 and 00, which is thirty seconds.
        QVERIFY(equal(m_form1->AlarmAtTime, {0, 0, 30, 0}));
        QCOMPARE(d.EditWaveFile->text(), wave);
        QCOMPARE(m_form1->MediaPlayer1.FileName, wave.toStdString());
        QVERIFY(m_form1->MediaPlayer1.Length() > 0);
        QVERIFY(d.CheckBoxAlarmAtZero->isChecked());
        QVERIFY(d.CheckBoxStopWhenAlarm->isChecked());
        QVERIFY(!d.CheckBoxSaveWhenExit->isChecked());
    }

    void reverseCountShowsItsStartValue()
    {
        // Only the two keys of the reverse count are given, so the fields checked here follow from
        // them and not from other settings in the file.
        start("[Setting]\nRevCount=1\nRevTime=00100000\n");
        const Ui::TForm2 &d = *m_form2->ui;
        QVERIFY(d.RadioBtnReverse->isChecked());
        QVERIFY(d.MaskEditReverseFrom->isEnabled());
        QVERIFY(d.CheckBoxAutoReset->isEnabled());
        QCOMPARE(m_form1->ui->StaticText1->text(), QStringLiteral("00:10:00"));
    }

    void missingWaveFileIsShownNotLoaded()
    {
        BoxAnswerer boxes;
        const QString missing = QDir(m_env->path()).filePath(QStringLiteral("gone.wav"));
        start("[Setting]\nEnableAlarm=1\nWaveFile=" + missing.toUtf8() + "\n");
        QCOMPARE(m_form2->ui->EditWaveFile->text(), missing);
        // The path stays visible in the dialog, but the player keeps an empty name. The alarm is
        // enabled in the file, and still no box appears at the start.
        QCOMPARE(m_form1->MediaPlayer1.FileName, std::string());
        QCOMPARE(boxes.texts, QStringList());
    }

    // A text the file holds in bytes that are not UTF-8 (a Latin-1 name from an older
    // file) shows substituted, and a save writes those bytes back until the user changes
    // that setting; a changed one is written as its new text.
    void textKeepsItsBytes_data()
    {
        // key and stored are bytes, because a QString could not carry the lone 0xE9. changedTo is
        // a QString, since it stands for what the user enters.
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("changedTo"); // empty: left as loaded
        QTest::addColumn<QByteArray>("saved");
        QTest::newRow("FontName Latin-1 kept")
            << QByteArray("FontName") << QByteArray("Caf\xE9") << QString() << QByteArray("Caf\xE9");
        QTest::newRow("FontName Latin-1 changed")
            << QByteArray("FontName") << QByteArray("Caf\xE9") << "Liberation Serif" << QByteArray("Liberation Serif");
        // The same name in proper UTF-8 is the counterpart: nothing is substituted when it is
        // shown, and it has to come back just as exactly.
        QTest::newRow("FontName UTF-8 kept")
            << QByteArray("FontName") << QByteArray("Caf\xC3\xA9") << QString() << QByteArray("Caf\xC3\xA9");
        // A \x escape takes in all hex digits that follow it. The dot ends it here; a letter from
        // a to f or a digit right after \xE9 would become part of the escape.
        QTest::newRow("WaveFile Latin-1 kept") << QByteArray("WaveFile") << QByteArray("/nowhere/son\xE9.wav")
                                               << QString() << QByteArray("/nowhere/son\xE9.wav");
        QTest::newRow("WaveFile Latin-1 changed") << QByteArray("WaveFile") << QByteArray("/nowhere/son\xE9.wav")
                                                  << "/nowhere/bell.wav" << QByteArray("/nowhere/bell.wav");
    }
    void textKeepsItsBytes()
    {
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, stored);
        QFETCH(QString, changedTo);
        QFETCH(QByteArray, saved);
        const bool font = key == "FontName";
        BoxAnswerer boxes;
        start((font ? "[General]\n" : "[Setting]\nEnableAlarm=1\n") + key + "=" + stored + "\n");
        QLineEdit *waveFile = m_form2->ui->EditWaveFile;
        // fromUtf8 turns the invalid byte 0xE9 into the replacement character U+FFFD. Encoding
        // that text again would give the three bytes EF BF BD, so a save cannot rebuild the old
        // name from what is shown.
        QCOMPARE(font ? m_form1->FontDialog1Font.family() : waveFile->text(), QString::fromUtf8(stored));
        if (!changedTo.isEmpty()) {
            // What the font dialog and the wave file chooser leave behind.
            if (font)
                m_form1->FontDialog1Font.setFamily(changedTo);
            else
                waveFile->setText(changedTo);
        }
        // Through the snapshot and back, as opening the dialog and Cancel do.
        m_form1->SaveSettings(m_form1->TmpFileName);
        // This load replaces the state the first one left, so the original bytes survive only if
        // the snapshot holds them as well and the second load picks them up again.
        m_form1->LoadSettings(m_form1->TmpFileName);
        m_form1->SaveSettings(m_form1->IniFileName);
        // The line breaks on both sides pin a whole line, so a longer value or a key that merely
        // ends in this name does not match. A section header stands before the key, which gives it
        // a line break in front.
        QVERIFY(readFile(m_form1->IniFileName).contains("\n" + key + "=" + saved + "\n"));
        QCOMPARE(boxes.texts, QStringList());
    }

    // A value longer than the profile reader gives back (2047 bytes, counted in bytes) would
    // come back cut at the next start: it is not used (a cut command is never run) and is
    // saved back byte for byte, through the dialog's snapshot too; one that fits is used.
    void valuesAtTheReadersLimit_data()
    {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("usable");
        // Pads head with the letter v to exactly the given number of bytes: "echo " is 5 bytes, so
        // a length of 2047 adds 2042 letters. bytes must not be smaller than the head.
        const auto filled = [](const QByteArray &head, int bytes) {
            return head + QByteArray(bytes - head.size(), 'v');
        };
        // 2047 is the last length that fits and 2048 the first that does not. 2046 and 3000 make
        // sure the rule holds away from that edge.
        for (const int bytes : {2046, 2047, 2048, 3000}) {
            const bool fits = bytes <= 2047;
            const QByteArray size = QByteArray::number(bytes);
            QTest::newRow("EndCommand " + size) << QByteArray("EndCommand") << filled("echo ", bytes) << fits;
            QTest::newRow("FontName " + size) << QByteArray("FontName") << filled("F", bytes) << fits;
            QTest::newRow("WaveFile " + size) << QByteArray("WaveFile") << filled("/nowhere/", bytes) << fits;
            QTest::newRow("Presets " + size) << QByteArray("Presets") << filled("00050000,", bytes) << fits;
            // Past a sequence's own bound (2000 bytes) at every length: kept as it stands.
            QTest::newRow("Sequence1 " + size) << QByteArray("Sequence1") << filled("S: Work 1m, ", bytes) << false;
        }
        const QByteArray e = "\xC3\xA9"; // two bytes, one character
        // 1 + 1023 * 2 = 2047 bytes, which is used; the next row has 1024 * 2 = 2048 bytes, which
        // is not. Both texts are 1024 characters long, so only a count in bytes tells them apart.
        QTest::newRow("EndCommand 1023 characters, 2047 bytes")
            << QByteArray("EndCommand") << "x" + e.repeated(1023) << true;
        QTest::newRow("EndCommand 1024 characters, 2048 bytes")
            << QByteArray("EndCommand") << e.repeated(1024) << false;
    }
    void valuesAtTheReadersLimit()
    {
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, value);
        QFETCH(bool, usable);
        // Just the one section is written, and the key has to stand in the section it is read
        // from, or the load would take it for missing.
        const char *section = key == "FontName" ? "[General]\n" : key == "WaveFile" ? "[Setting]\n" : "[Extras]\n";
        BoxAnswerer boxes;
        start(section + key + "=" + value + "\n");
        const QString text = QString::fromUtf8(value);
        // These three have a loaded value to compare. Presets and Sequence1 are checked through
        // the number of boxes and the bytes saved at the end.
        if (key == "EndCommand") // what runs at the end
            QCOMPARE(m_form1->Options().Text(TimerOptions::Field::EndCommand), usable ? text : QString());
        else if (key == "FontName")
            QCOMPARE(m_form1->FontDialog1Font.family(), usable ? text : QStringLiteral("Arial"));
        else if (key == "WaveFile")
            QCOMPARE(m_form2->ui->EditWaveFile->text(), usable ? text : QString());
        // An unusable sequence brings up one box like the others, but its wording is not compared
        // here, because its own lower bound is what refuses it.
        const bool sequence = key == "Sequence1";
        QCOMPARE(boxes.texts.size(), usable ? 0 : 1);
        if (!usable && !sequence)
            QVERIFY2(
                boxes.texts.value(0).contains(
                    QStringLiteral("The stored %1 is %2 bytes long").arg(QString::fromLatin1(key)).arg(value.size())),
                qPrintable(boxes.texts.value(0)));
        // Quoted short, however long the value.
        QVERIFY(boxes.texts.value(0).size() < 400);

        // Through the snapshot and back, as opening the dialog and Cancel do: said once.
        m_form1->SaveSettings(m_form1->TmpFileName);
        m_form1->LoadSettings(m_form1->TmpFileName);
        m_form1->SaveSettings(m_form1->IniFileName);
        QVERIFY2(readFile(m_form1->IniFileName).contains("\n" + key + "=" + value + "\n"), key.constData());
        // The snapshot carries the same overlong value, and loading it must not report it again:
        // the count is still one for an unusable value.
        QCOMPARE(boxes.texts.size(), usable ? 0 : 1);
    }

    // What the dialog takes is what the file gives back: a longer command is refused at OK
    // and at Save, with the field kept for shortening.
    void commandLongerThanTheFileTakes_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("taken");
        // 2047 and 2048 one-byte letters lie on either side of the limit. In the third row 1024
        // characters make 2048 bytes, so a check on the text's length in characters would wrongly
        // let it through.
        QTest::newRow("2047 bytes") << QString(2047, u'c') << true;
        QTest::newRow("2048 bytes") << QString(2048, u'c') << false;
        QTest::newRow("1024 characters of two bytes") << QString(1024, u'\u00e9') << false;
    }
    void commandLongerThanTheFileTakes()
    {
        QFETCH(QString, command);
        QFETCH(bool, taken);
        // Starts from an existing file, so that a refused command has a file to be absent from.
        start(kSample);
        BoxAnswerer boxes;
        m_form2->ui->EditEndCommand->setText(command);
        // Save and OK are tried one after the other on the same text. A refused command therefore
        // gives the same message twice, and the field still has to hold the full text after both.
        m_form2->BitBtnSaveClick();
        m_form2->accept();
        QCOMPARE(readFile(m_form1->IniFileName).contains(command.toUtf8()), taken);
        QCOMPARE(m_form2->ui->EditEndCommand->text(), command);
        if (taken) {
            QCOMPARE(boxes.texts, QStringList());
        } else {
            const QString said = QStringLiteral("The command to run at the end is %1 bytes long; the settings file "
                                                "keeps at most 2047 bytes. Shorten it, or put it in a script and run "
                                                "that.")
                                     .arg(command.toUtf8().size());
            // The extra parentheses are needed: without them the preprocessor would split the
            // macro's argument at the comma inside the braces.
            QCOMPARE(boxes.texts, (QStringList{said, said}));
        }
    }

    // A wave file whose path is not UTF-8 still opens, by the bytes the file holds.
    void latin1WaveFileOpens()
    {
        BoxAnswerer boxes;
        // The directory is encoded as the system's file functions expect it, and the byte 0xE9 is
        // added to it raw. The path stays a QByteArray from here on.
        const QByteArray path = QFile::encodeName(m_env->path()) + "/son\xE9.wav";
        const QByteArray wave = pcmWave(100, false);
        {
            // fopen takes the path as plain bytes, with no QString in between. The inner block
            // matters: the file is closed, and its buffer written out, when the pointer leaves
            // scope, which has to happen before start() loads the wave.
            std::unique_ptr<FILE, decltype(&std::fclose)> file(std::fopen(path.constData(), "wb"), &std::fclose);
            QVERIFY(file);
            QCOMPARE(std::fwrite(wave.constData(), 1, std::size_t(wave.size()), file.get()), std::size_t(wave.size()));
        }
        start("[Setting]\nEnableAlarm=1\nWaveFile=" + path + "\n");
        QCOMPARE(m_form2->ui->EditWaveFile->text(), QString::fromUtf8(path));
        // The field shows the substituted text, while the player has the original bytes; opening
        // the file by the shown text would not find it.
        QCOMPARE(m_form1->MediaPlayer1.FileName, path.toStdString());
        QVERIFY(m_form1->MediaPlayer1.Length() > 0);
        QCOMPARE(boxes.texts, QStringList());
        m_form1->SaveSettings(m_form1->IniFileName);
        QVERIFY(readFile(m_form1->IniFileName).contains("\nWaveFile=" + path + "\n"));
    }

    void aSaveKeepsTheRestOfTheFile()
    {
        // Sections and keys are in capitals the program does not write itself, mixed with a
        // comment, an unknown key and an unknown section. AutoReset is left out on purpose of the
        // check below, which wants the save to add it.
        start("; written by hand\n"
              "[general]\n"
              "transparency=40\n"
              "Extra=keep me\n"
              "\n"
              "[Other]\n"
              "a=b\n"
              "[SETTING]\n"
              "revcount=1\n"
              "REVTIME=00200000\n");
        // Read whatever the capitals.
        QVERIFY(m_form1->ui->NT40->isChecked());
        QVERIFY(m_form2->ui->RadioBtnReverse->isChecked());
        QVERIFY(equal(m_form1->RevFromTime, {0, 20, 0, 0}));

        m_form2->ui->CheckBoxAutoReset->setChecked(false);
        m_form1->SaveSettings(m_form1->IniFileName);
        const QByteArray saved = readLines(m_form1->IniFileName);
        // The fragments span several lines, so they also show that nothing was put between the old
        // lines and that their capitals were kept.
        for (const char *line : {"; written by hand\n", "[general]\ntransparency=40\nExtra=keep me\n", "[Other]\na=b\n",
                                 "[SETTING]\nrevcount=1\nREVTIME=00200000\n", "AutoReset=0\n"})
            QVERIFY2(saved.contains(line), line);
        // Updated in place: no section and no key twice.
        QCOMPARE(saved.toLower().count("[general]"), 1);
        QCOMPARE(saved.toLower().count("[setting]"), 1);
        QCOMPARE(saved.toLower().count("transparency="), 1);
        QCOMPARE(saved.toLower().count("revtime="), 1);
        QVERIFY(saved.indexOf("[Other]") < saved.indexOf("[SETTING]"));
    }

    // A stored time that does not convert is reported, takes its default, and the
    // rest of the file still loads.
    void badStoredTime_data()
    {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("message");
        // The message quotes the pair of digits that failed. 0001 gives 00 and 01, and then
        // nothing is left for the seconds, hence the empty quotes. In 00a00000 the second pair is
        // a0.
        QTest::newRow("RevTime 0001") << QByteArray("RevTime") << QByteArray("0001")
                                      << "'' is not a valid integer value.";
        QTest::newRow("RevTime with a letter")
            << QByteArray("RevTime") << QByteArray("00a00000") << "'a0' is not a valid integer value.";
        QTest::newRow("AlarmTime empty") << QByteArray("AlarmTime") << QByteArray("")
                                         << "'' is not a valid integer value.";
    }
    void badStoredTime()
    {
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, value);
        QFETCH(QString, message);
        BoxAnswerer boxes;
        // The bad time stands in the middle: RevCount before it and two non-default flags after it
        // show that loading goes on past the error.
        start("[Setting]\nRevCount=1\n" + key + "=" + value + "\nStopTimer=1\nAutoSave=0\n");
        QVERIFY(Form2 == m_form2); // the program goes on
        QCOMPARE(boxes.texts, QStringList{message});
        QCOMPARE(boxes.titles, QStringList{QStringLiteral("Tickaro")});
        const Ui::TForm2 &d = *m_form2->ui;
        QCOMPARE(d.MaskEditReverseFrom->timeText(), QStringLiteral("00010000"));
        QCOMPARE(d.MaskEditAlarmTime->timeText(), QStringLiteral("00050000"));
        QVERIFY(equal(m_form1->RevFromTime, {0, 1, 0, 0}));
        QVERIFY(equal(m_form1->AlarmAtTime, {0, 5, 0, 0}));
        // RevCount=1 still applies, so the count stands at the default start value of one minute.
        QVERIFY(equal(m_form1->CurTime, {0, 1, 0, 0}));
        // Keys after the bad one were read.
        QVERIFY(d.CheckBoxStopWhenAlarm->isChecked());
        QVERIFY(!d.CheckBoxSaveWhenExit->isChecked());
        // The next save corrects the file.
        m_form1->SaveSettings(m_form1->IniFileName);
        // The fallback is now the current value, so the save writes the default over the text that
        // did not convert, and the next start has nothing to report.
        QVERIFY(readLines(m_form1->IniFileName).contains(key == "RevTime" ? "RevTime=00010000" : "AlarmTime=00050000"));
    }

    // The save at exit fails: after the message the user chooses to stay or to leave.
    void saveFailingAtExit_data()
    {
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::addColumn<bool>("closes");
        QTest::newRow("No stays open") << QMessageBox::No << false;
        QTest::newRow("Yes exits") << QMessageBox::Yes << true;
    }
    void saveFailingAtExit()
    {
        QFETCH(QMessageBox::StandardButton, answer);
        QFETCH(bool, closes);
        start();
        QVERIFY(QDir().mkpath(m_form1->IniFileName)); // a directory where the file goes
        // Planted so that the exit has a snapshot to remove: it must be gone after leaving and
        // still be there after staying.
        writeFile(m_form1->TmpFileName, "[General]\n");
        QSignalSpy closed(m_form1, &TForm1::Closed);
        m_form1->show();
        // The answers are used in order: OK for the message that the save failed, then the row's
        // answer to the question whether to leave.
        BoxAnswerer boxes({QMessageBox::Ok, answer});
        // close() returns whether the window accepted the close, so the answer Yes gives true and
        // No gives false.
        QCOMPARE(m_form1->close(), closes);
        QCOMPARE(boxes.texts.size(), 2);
        QCOMPARE(boxes.texts.at(0), QStringLiteral("Unable to write to %1. It is a directory, so it is left as it is.")
                                        .arg(m_form1->IniFileName));
        QCOMPARE(closed.count(), closes ? 1 : 0);
        QCOMPARE(m_form1->isVisible(), !closes);
        QCOMPARE(QFile::exists(m_form1->TmpFileName), !closes);
        QVERIFY(QFileInfo(m_form1->IniFileName).isDir()); // nothing replaced it
        if (!closes) {
            QVERIFY(m_form1->MMTimer); // still working: a count can start
            // With the directory out of the way the same exit can save. The second close() then
            // succeeds, and the file holds the defaults, as nothing was changed in between.
            QDir(m_form1->IniFileName).removeRecursively();
            QVERIFY(m_form1->close());
            QCOMPARE(readLines(m_form1->IniFileName), kSample);
        }
    }

    // A logout or a shutdown while Exit waits on its boxes (the save failed): the close
    // goes on without an answer, says why on stderr, and asks nothing more.
    void aSignalWhileExitAsks_data()
    {
        QTest::addColumn<int>("box"); // the box the signal comes during
        QTest::newRow("the failure") << 0;
        QTest::newRow("the question") << 1;
    }
    void aSignalWhileExitAsks()
    {
        QFETCH(int, box);
        start();
        QVERIFY(QDir().mkpath(m_form1->IniFileName)); // a directory where the file goes
        QSignalSpy closed(m_form1, &TForm1::Closed);
        m_form1->show();
        // Registered before the close, and more than a filter: QtTest fails the test if the
        // announced message never arrives. The text has to match in full, including the part after
        // the semicolon.
        QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("tickaro: Unable to write to %1. It is a "
                                                                     "directory, so it is left as it is; the settings "
                                                                     "were not saved")
                                                          .arg(m_form1->IniFileName)));
        // Texts of the boxes met so far. The list serves both as a counter and to recognise a box
        // that is still open, which works because the failure and the question have different
        // texts.
        QStringList seen;
        // close() does not return while a box is open, so the test acts from this timer, which
        // fires inside the box's own event loop.
        QTimer signal;
        connect(&signal, &QTimer::timeout, this, [&] {
            auto *shown = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!shown)
                return;
            // A box the signal did not end is answered, so that the test ends and says so.
            if (seen.contains(shown->text())) {
                shown->buttons().value(0)->click();
                return;
            }
            seen << shown->text();
            // With box = 1 the first tick sees the failure, the list has one entry, and the box's
            // first button is clicked. A later tick sees the question, the list has two entries,
            // and the close without an answer starts. With box = 0 that already happens at the
            // failure.
            if (seen.size() == box + 1)
                QVERIFY(m_form1->CloseUnattended()); // as the signal's handler does
            else
                shown->buttons().value(0)->click();
        });
        signal.start(5);
        QVERIFY(m_form1->close());
        // If the exit had asked again after the signal, the new text would have made the list
        // longer.
        QCOMPARE(seen.size(), box + 1);
        // Two closes overlap here, the waiting one and the unattended one, yet Closed may be
        // emitted only once.
        QCOMPARE(closed.count(), 1);
        QVERIFY(!m_form1->isVisible());
    }
};

// Generates main(), with an application object and a run of the test slots. The moc include after
// it is needed because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestSettings)
#include "tst_settings.moc"
