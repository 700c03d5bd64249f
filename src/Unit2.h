// SPDX-License-Identifier: MIT
// The settings dialog: its controls are the counting and alarm options themselves.
#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class TForm2;
}

class TForm2 : public QDialog {
    Q_OBJECT
public:
    // Loads the settings file into both forms, so the main window must exist.
    explicit TForm2(QWidget *parent = nullptr);
    ~TForm2() override;

    const std::unique_ptr<Ui::TForm2> ui;

    void RadioBtnCounterTypeClick();
    void CheckBoxEnableAlarmClick();
    void BitBtnSaveClick();
    // false when a time does not convert: the dialog stays open, nothing applied.
    bool BitBtnOKClick();
    void BitBtnCancelClick();
    void BitBtnOpenFileClick();
    void BitBtnPlayClick();

    void accept() override;
    void reject() override;
};

extern TForm2 *Form2;
