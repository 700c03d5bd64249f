// SPDX-License-Identifier: MIT
// The main window's appearance commands: opacity, font, display type, stacking,
// title bar, About and Exit.
#include "Unit1.h"

#include "Application.h"
#include "DialogPlacement.h"
#include "Platform.h"
#include "ProgressStrip.h"
#include "TimerCaption.h"
#include "WindowTitles.h"
#include "ui_Unit1.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontDialog>
#include <QFontInfo>
#include <QGroupBox>
#include <QMessageBox>
#include <QScreen>
#include <QStyle>
#include <QWindow>

void TForm1::FitWindowToText()
{
    ui->StaticText1->adjustSize();
    QSize size = ui->StaticText1->size();
    // The progress strip goes below the digits, never over them; the caption line below both.
    if (!m_progress->isHidden()) {
        m_progress->setGeometry(0, size.height(), size.width(), ProgressStrip::Height);
        size.rheight() += ProgressStrip::Height;
    }
    if (!m_caption->isHidden()) {
        m_caption->setGeometry(0, size.height(), size.width(), m_caption->HeightForDisplay());
        size.rheight() += m_caption->height();
    }
    setFixedSize(size);
}

void TForm1::UpdateCaptionLine()
{
    const QString text = CaptionLineText(m_timerName, PhaseCaption());
    m_caption->SetCaption(text);
    if (text.isEmpty() == m_caption->isHidden())
        return;
    m_caption->setVisible(!text.isEmpty());
    FitWindowToText();
}

void TForm1::UpdateProgressShown()
{
    const bool countdown = m_options.IsOn(TimerOptions::Flag::Reverse);
    m_count.SetForward(!countdown); // every change of the direction passes here
    ui->NAddMinute->setEnabled(countdown);
    const bool shown = countdown && m_options.IsOn(TimerOptions::Flag::ShowProgress);
    if (shown == !m_progress->isHidden())
        return;
    m_progress->setVisible(shown);
    FitWindowToText();
    UpdateDisplay();
}

void TForm1::SetTransparency(int percent)
{
    QAction *const items[] = {ui->NT10, ui->NT20, ui->NT30, ui->NT40, ui->NT50, ui->NT60, ui->NT70, ui->NT80, ui->NT90};
    QAction *item = ui->NT100;
    int taken = 100;
    if (percent >= 10 && percent <= 90 && percent % 10 == 0) {
        item = items[percent / 10 - 1];
        taken = percent;
    }
    item->setChecked(true);
    TransparencyPercent = taken;
    setWindowOpacity((TransparencyPercent * 255 / 100) / 255.0);
}

void TForm1::NTransparencyClick(QAction *sender)
{
    SetTransparency(sender->property("Tag").toInt());
}

namespace {
// The display offers face, style and size only: the dialog's effect boxes (underline,
// strike-out) are hidden together with their group. Found by type, since Qt names
// none of them; whatever is not found is still cleared after OK.
void hideFontEffects(QFontDialog &dialog)
{
    const QList<QCheckBox *> boxes = dialog.findChildren<QCheckBox *>();
    for (QCheckBox *box : boxes) {
        box->setChecked(false);
        box->hide();
        if (auto *group = qobject_cast<QGroupBox *>(box->parentWidget()))
            group->hide();
    }
}
} // namespace

void TForm1::NSetFontClick()
{
    QFontDialog dialog(this);
    dialog.setOption(QFontDialog::DontUseNativeDialog); // Qt's own, whose effects can be hidden
    // The dialog lists real faces only: open it on the face the display really uses
    // ("Arial" is shown as its metric twin), or it would fall to the first face listed.
    QFont shown = FontDialog1Font;
    const QFontInfo resolved(FontDialog1Font);
    shown.setFamily(resolved.family());
    shown.setStyleName(resolved.styleName());
    dialog.setCurrentFont(shown);
    hideFontEffects(dialog);
    OpenNear(dialog, *this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    FontDialog1Font = dialog.selectedFont();
    FontDialog1Font.setUnderline(false);
    FontDialog1Font.setStrikeOut(false);
    ui->StaticText1->setFont(FontDialog1Font);
    UpdateDisplay();
    SetRunningSigns(IsRunning());
    FitWindowToText();
}

void TForm1::NDisplayTypeClick()
{
    UpdateDisplay();
    FitWindowToText();
    if (IsRunning()) // a display with hundredths needs every tick handed over
        ScheduleHandOver();
}

void TForm1::SetDisplayType(int displayType)
{
    switch (displayType) {
    case 2:
        ui->NDT2->setChecked(true);
        break;
    case 3:
        ui->NDT3->setChecked(true);
        break;
    case 4:
        ui->NDT4->setChecked(true);
        break;
    default:
        ui->NDT1->setChecked(true);
        break;
    }
    NDisplayTypeClick();
}

int TForm1::GetDisplayType() const
{
    if (ui->NDT1->isChecked())
        return 1;
    if (ui->NDT2->isChecked())
        return 2;
    if (ui->NDT3->isChecked())
        return 3;
    return 4;
}

void TForm1::SetFlagsInPlace(Qt::WindowFlags flags)
{
    if (flags == windowFlags())
        return;
    // Changing the flags of the live window keeps it mapped, so the window manager
    // does not lose "stay on top" or the opacity as it may on unmap and remap.
    // Qt's Wayland platform keeps the title bar it draws on a shown window whatever its new
    // flags say (F10 changed nothing to be seen): the window is shown anew. Nothing is lost
    // by that there: no window manager to forget "stay on top", no place of the program's.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")) && isVisible()
        && ((flags ^ windowFlags()) & Qt::FramelessWindowHint)) {
        setWindowFlags(flags);
        show();
        return;
    }
    const QPoint at = pos();
    overrideWindowFlags(flags);
    if (QWindow *window = windowHandle()) {
        window->setFlags(flags);
        window->setOpacity(windowOpacity());
    }
    move(at);
}

void TForm1::NAlwaysOnTOPClick()
{
    SetFlagsInPlace(windowFlags().setFlag(Qt::WindowStaysOnTopHint, ui->NAlwaysOnTOP->isChecked()));
}

void TForm1::ExplainKeepOnTop()
{
    if (WindowSystemKeepsOnTop() || m_keepOnTopExplained)
        return;
    m_keepOnTopExplained = true;
    // Said once, without blocking: the choice is kept and acts under an X11 session.
    auto *box = new QMessageBox(QMessageBox::Information, QStringLiteral("Tickaro"),
                                tr("This Wayland desktop does not let programs keep a window on top of "
                                   "others, so \"%1\" cannot act here. The choice is kept and "
                                   "takes effect when Tickaro runs under X11 or XWayland.")
                                    .arg(QString(ui->NAlwaysOnTOP->text()).remove(u'&')),
                                QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    box->show();
}

void TForm1::ExplainOpacity()
{
    if (WindowSystemShowsOpacity() || TransparencyPercent == 100 || m_opacityExplained)
        return;
    m_opacityExplained = true;
    // Said once, without blocking, as for "Always on TOP": the opacity is still set and kept.
    QString chosen;
    for (QAction *item : ui->TransparencyGroup->actions())
        if (item->isChecked())
            chosen = QString(item->text()).remove(u'&');
    auto *box = new QMessageBox(QMessageBox::Information, QStringLiteral("Tickaro"),
                                tr("Under Wayland, Tickaro cannot make its window see-through, so a transparency of %1 "
                                   "cannot be seen here. The choice is kept and takes effect when Tickaro runs "
                                   "under X11 or XWayland.")
                                    .arg(chosen),
                                QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    box->show();
}

void TForm1::NShowTitleClick()
{
    Qt::WindowFlags flags = windowFlags();
    const bool title = ui->NShowTitle->isChecked();
    flags.setFlag(Qt::FramelessWindowHint, !title);
    flags.setFlag(Qt::WindowTitleHint, title);
    flags.setFlag(Qt::WindowCloseButtonHint, title);
    SetFlagsInPlace(flags);
    FitWindowToText();
}

void TForm1::NAboutClick()
{
    // Parented, so that it stays above this stay-on-top window and closing it never
    // counts as the program's last window closing; centred on the screen, not on the
    // small display.
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Tickaro"),
                    tr("Tickaro v2.0\n\n"
                       "A floating stopwatch and countdown timer.\n"
                       "Written by the Tickaro developers.\n"
                       "Free software under the MIT licence."),
                    QMessageBox::Ok, this);
    const int side = box.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box) * 2;
    box.setIconPixmap(TApplication::ScalableProgramIcon().pixmap(QSize(side, side), box.devicePixelRatio()));
    if (const QScreen *shown = screen()) {
        box.adjustSize();
        QRect frame(QPoint(), box.size());
        frame.moveCenter(shown->availableGeometry().center());
        box.move(frame.topLeft());
    }
    box.exec();
}

void TForm1::NExitClick()
{
    close();
}
