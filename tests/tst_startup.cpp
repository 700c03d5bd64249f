// SPDX-License-Identifier: MIT
// Start-up as main() does it, offscreen: the settings loaded and applied without the
// settings dialog, the dialog built at its first opening on the main window's options,
// and the sound the settings name opened once the window has been painted.
#include "MaskEdit.h"
#include "ProgressStrip.h"
#include "TestEnv.h"
#include "TestSupport.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "ui_Unit1.h"
#include "ui_Unit2.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {
using Flag = TimerOptions::Flag;
using Field = TimerOptions::Field;

// What a program started on this settings file shows and would save.
struct Started {
    QByteArray saved;
    QString display;
    int opacity = 0;
    bool progressShown = false;
    bool addMinute = false;
};

Started observe(TForm1 &form, const QString &savePath)
{
    form.SaveSettings(savePath);
    const auto *strip = form.findChild<ProgressStrip *>();
    return {readFile(savePath), form.ui->StaticText1->text(), qRound(form.windowOpacity() * 255),
            strip && !strip->isHidden(), form.ui->NAddMinute->isEnabled()};
}

bool soundOpen(const TForm1 &form)
{
    try {
        return form.MediaPlayer1.Length() > 0;
    } catch (const EMCIDeviceError &) {
        return false;
    }
}
} // namespace

class TestStartup : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<TestEnv> m_env;

    QString fixture(const QString &name) const { return QDir(m_env->path()).filePath(name); }

private Q_SLOTS:
    void init() { m_env = std::make_unique<TestEnv>(); }
    void cleanup() { m_env.reset(); }
    // Loaded without the dialog, every setting takes the same effect and saves back the
    // same bytes as when the dialog's construction loads it.
    void startupLoadsAsTheDialogDoes_data()
    {
        QTest::addColumn<QByteArray>("ini"); // null: no file
        QTest::newRow("first run") << QByteArray();
        QTest::newRow("countdown with its strip and a warning")
            << QByteArray("[General]\nTransparency=70\nDisplayType=3\n[Setting]\nRevCount=1\nRevTime=00100000\n"
                          "AutoReset=0\n[Extras]\nShowProgress=1\nWarnTime=00010000\nOvertime=1\n");
        QTest::newRow("alarm, every option away from its default")
            << QByteArray("[Setting]\nRevCount=0\nEnableAlarm=1\nAlarmTime=00000350\nAlarmRev=1\nStopTimer=1\n"
                          "AutoSave=0\nWaveFile=/no/such/bell.wav\n[Extras]\nRepeatSound=1\nNotify=0\n");
        QTest::newRow("times and presets kept as stored")
            << QByteArray("[Setting]\nRevTime=0 30\nAlarmTime=$1000000\n[Extras]\nPresets=00010000, bad,00020000\n");
        QTest::newRow("text that is not UTF-8") << QByteArray("[Setting]\nWaveFile=/tmp/gl\xf6\x63kchen.wav\n");
    }
    void startupLoadsAsTheDialogDoes()
    {
        QFETCH(QByteArray, ini);
        BoxAnswerer boxes; // a stored time that does not convert is reported either way
        Started withDialog, withoutDialog;
        {
            TForm1 form1;
            if (!ini.isNull())
                writeFile(form1.IniFileName, ini);
            TForm2 form2;
            withDialog = observe(form1, fixture(QStringLiteral("with.ini")));
        }
        {
            TForm1 form1;
            form1.LoadSettingsAtStartup();
            QVERIFY(Form2 == nullptr);
            QVERIFY(form1.SettingsLoaded());
            withoutDialog = observe(form1, fixture(QStringLiteral("without.ini")));
        }
        QCOMPARE(withoutDialog.saved, withDialog.saved);
        QCOMPARE(withoutDialog.display, withDialog.display);
        QCOMPARE(withoutDialog.opacity, withDialog.opacity);
        QCOMPARE(withoutDialog.progressShown, withDialog.progressShown);
        QCOMPARE(withoutDialog.addMinute, withDialog.addMinute);
    }

    // Changes made before the dialog first opens (a countdown set by command, with saving
    // off, so the file does not have it) are what it shows, and it holds the options from
    // then on.
    void dialogShowsTheMainWindowsOptions()
    {
        TForm1 form1;
        writeFile(form1.IniFileName, "[Setting]\nAutoSave=0\nEnableAlarm=1\n[Extras]\nPresets=00020000\n");
        form1.LoadSettingsAtStartup();
        form1.SetCountdown(TCounterTime{0, 5, 0, 0});
        form1.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form1));

        bool checked = false;
        QTimer::singleShot(0, &form1, [&] {
            auto *dialog = qobject_cast<TForm2 *>(QApplication::activeModalWidget());
            if (QTest::qWaitForWindowActive(dialog)) {
                checked = true;
                const Ui::TForm2 &d = *dialog->ui;
                QVERIFY(d.RadioBtnReverse->isChecked());
                QVERIFY(d.MaskEditReverseFrom->isEnabled());
                QCOMPARE(d.MaskEditReverseFrom->timeText(), QStringLiteral("00050000"));
                QVERIFY(d.CheckBoxEnableAlarm->isChecked());
                QVERIFY(d.MaskEditAlarmTime->isEnabled());
                QVERIFY(!d.CheckBoxSaveWhenExit->isChecked());
                QCOMPARE(d.ListPresets->count(), 1);
                QTest::mouseClick(d.CheckBoxNotify, Qt::LeftButton); // on by default: now off
            }
            dialog->reject();
        });
        form1.NTimerSettingClick();
        QVERIFY(checked);
        QVERIFY(Form2 != nullptr);
        QCOMPARE(&form1.SettingsDialog(), Form2); // built once
        // Cancel put back what the dialog opened with.
        QVERIFY(form1.Options().IsOn(Flag::Notify));
        QVERIFY(form1.Options().IsOn(Flag::Reverse));
        QCOMPARE(form1.Options().Text(Field::RevTime), QStringLiteral("00050000"));
        Form2->ui->CheckBoxStopWhenAlarm->setChecked(true);
        QVERIFY(form1.Options().IsOn(Flag::StopWhenAlarm));
    }

    // A dialog that goes leaves the options as its controls held them.
    void dialogGivesTheOptionsBack()
    {
        TForm1 form1;
        form1.LoadSettingsAtStartup();
        auto dialog = std::make_unique<TForm2>(nullptr, TForm2::Source::MainWindow);
        QCOMPARE(Form2, dialog.get());
        dialog->ui->CheckBoxNotify->setChecked(false);
        dialog->ui->RadioBtnReverse->setChecked(true);
        dialog->ui->MaskEditWarnTime->setTimeText(QStringLiteral("00003000"));
        dialog->SetPresets({"00020000"});
        dialog.reset();
        QVERIFY(Form2 == nullptr);
        QVERIFY(!form1.Options().IsOn(Flag::Notify));
        QVERIFY(form1.Options().IsOn(Flag::Reverse));
        QCOMPARE(form1.Options().Text(Field::WarnTime), QStringLiteral("00003000"));
        QCOMPARE(form1.Options().Presets(), std::vector<std::string>{"00020000"});
    }

    // The sound the settings name is opened once the window is up, and its error box
    // comes after the window.
    void soundOpensAfterTheWindowShows()
    {
        const QString wave = fixture(QStringLiteral("bell.wav"));
        writeFile(wave, pcmWave(200, true));
        TForm1 form1;
        writeFile(form1.IniFileName, "[Setting]\nEnableAlarm=1\nWaveFile=" + wave.toUtf8() + "\n");
        form1.LoadSettingsAtStartup();
        QVERIFY(!soundOpen(form1));
        form1.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form1));
        QTRY_VERIFY(soundOpen(form1));
        QCOMPARE(form1.MediaPlayer1.FileName, wave.toStdString());
    }
    void soundErrorComesAfterTheWindow()
    {
        const QString wave = fixture(QStringLiteral("not-a-sound.wav"));
        writeFile(wave, "RIFF, but nothing after it");
        BoxAnswerer boxes;
        TForm1 form1;
        writeFile(form1.IniFileName, "[Setting]\nEnableAlarm=1\nWaveFile=" + wave.toUtf8() + "\n");
        form1.LoadSettingsAtStartup();
        QTest::qWait(50);
        QCOMPARE(boxes.texts, QStringList());
        form1.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form1));
        QTRY_COMPARE(boxes.texts.size(), 1);
        QVERIFY2(boxes.texts.value(0).startsWith(QStringLiteral("Error ")), qPrintable(boxes.texts.value(0)));
        QVERIFY(!soundOpen(form1));
    }

    // An alarm due before the window was painted (one passed while the program was not
    // running) opens the sound first, so it is heard.
    void alarmBeforeThePaintOpensTheSoundFirst()
    {
        const QString wave = fixture(QStringLiteral("bell.wav"));
        writeFile(wave, pcmWave(200, true));
        TForm1 form1;
        writeFile(form1.IniFileName, "[Setting]\nEnableAlarm=1\nWaveFile=" + wave.toUtf8() + "\n");
        form1.LoadSettingsAtStartup();
        QVERIFY(!soundOpen(form1));
        PlayWave();
        QVERIFY(soundOpen(form1));
        QTRY_VERIFY(form1.MediaPlayer1.FramesPlayed() > 0);
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
