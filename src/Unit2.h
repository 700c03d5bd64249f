// SPDX-License-Identifier: MIT
// The settings dialog: its controls are the counting and alarm options themselves.
#pragma once

#include "TimerOptions.h"

#include <QDialog>

#include <memory>
#include <string>
#include <vector>

namespace Ui {
class TForm2;
}

class QAbstractButton;
class KeyFields;
class QFileDialog;
class SoundFileMark;

class TForm2 : public QDialog {
    Q_OBJECT
public:
    enum class Source {
        // Loads the settings file into both forms, so the main window must exist.
        SettingsFile,
        // Shows the options the main window holds (loaded at start-up, changed since): the
        // program builds its dialog so when it is first opened.
        MainWindow,
    };
    explicit TForm2(QWidget *parent = nullptr, Source source = Source::SettingsFile);
    // The options go back to the main window.
    ~TForm2() override;

    const std::unique_ptr<Ui::TForm2> ui;

    // The options as the controls hold them (TimerOptions).
    bool IsOn(TimerOptions::Flag flag) const;
    // Checks the box as a click does, with what depends on it.
    void Set(TimerOptions::Flag flag, bool on);
    QString Text(TimerOptions::Field field) const;
    void SetText(TimerOptions::Field field, const QString &text);

    void RadioBtnCounterTypeClick();
    // Counting on past zero leaves auto reset nothing to do: its box is greyed.
    void CheckBoxOvertimeClick();
    // The countdown presets, as eight-digit time texts, in the list's order.
    std::vector<std::string> Presets() const;
    void SetPresets(const std::vector<std::string> &times);
    void BitBtnAddPresetClick();
    void BitBtnRemovePresetClick();
    void CheckBoxEnableAlarmClick();
    // Refused, and said, while the command at the end is longer than the settings file
    // gives back (CommandFitsTheFile).
    void BitBtnSaveClick();
    // false when a selected time the user edited is incomplete, or the command at the end is
    // too long for the settings file: the dialog stays open, nothing applied. A field left
    // as loaded is taken as it stands.
    bool BitBtnOKClick();
    void BitBtnCancelClick();
    void BitBtnOpenFileClick();
    void BitBtnPlayClick();

    // OK applies the times before the dialog closes, and only when they are complete.
    void accept() override;
    // Cancel, Esc and a close request from the window system all undo the changes.
    void reject() override;

    QString KeyText(TimerOptions::Key key) const;
    void SetKeyText(TimerOptions::Key key, const QString &text);
    KeyFields &Keys() const { return *m_keyFields; }

    // The warning on the sound file field while the file cannot be played.
    const SoundFileMark &SoundMark() const { return *m_soundMark; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    // A value the settings file cannot give back whole would come back cut at the next
    // start: a cut command runs another command. false, said in a box and the field
    // selected, when the command at the end is longer than that.
    bool commandFitsTheFile();
    void setTabStopOfDirection();
    QAbstractButton *box(TimerOptions::Flag flag) const;

    // The wave file chooser, made on first use (it is slow to build); a child of this
    // dialog, which owns it.
    QFileDialog *OpenDialog1 = nullptr;
    // The open dialog starts from the name the user last accepted.
    QString m_lastAcceptedWaveFile;
    SoundFileMark *m_soundMark = nullptr; // a child of the field
    KeyFields *m_keyFields = nullptr; // a child of the Extras group
};

extern TForm2 *Form2;
