// SPDX-License-Identifier: MIT
// The main window's side of sequences of countdowns: the stored list, starting one, and
// showing a phase as the window's countdown.
#include "Unit1.h"

#include "Application.h"
#include "Blanks.h"
#include "CommandLine.h"
#include "CoreText.h"
#include "DialogPlacement.h"
#include "Errors.h"
#include "ProgressStrip.h"
#include "SequenceBook.h"
#include "SequenceRunner.h"
#include "SequenceStore.h"
#include "SequencesDialog.h"
#include "WindowTitles.h"

QStringList TForm1::SequenceTexts() const
{
    return m_sequenceStore->Texts();
}

bool TForm1::SetSequenceTexts(const QStringList &texts, QString *why)
{
    const QString problem = m_sequenceStore->SetTexts(texts);
    if (!problem.isEmpty()) {
        if (why)
            *why = problem;
        return false;
    }
    Q_EMIT SequencesChanged();
    // Saved as every change is: at once when the settings are saved at exit.
    if (!m_settingsLoaded || !m_options.IsOn(TimerOptions::Flag::SaveWhenExit))
        return true;
    try {
        SaveSettings(IniFileName);
    } catch (const Exception &error) {
        if (why)
            *why = tr("the sequences could not be saved: %1").arg(CoreText(QString::fromUtf8(error.what())));
        return false;
    }
    return true;
}

bool TForm1::StartSequence(const QString &nameOrText, QString *why)
{
    const std::string text(TrimSpaces(nameOrText.toStdString()));
    if (const Sequence *stored = FindSequence(m_sequenceStore->Sequences(), text)) {
        m_runner->Start(*stored);
        return true;
    }
    const SequenceResult read = ParseSequence(text);
    if (!read.value) {
        if (why)
            *why = QStringLiteral("'%1' is no stored sequence, and as a sequence: %2")
                       .arg(Excerpt(nameOrText), QString::fromStdString(read.error.message()));
        return false;
    }
    m_runner->Start(*read.value);
    return true;
}

void TForm1::EndSequence()
{
    if (!m_runner->Active())
        return;
    m_runner->End();
    ResetTimer();
}

QString TForm1::PhaseCaption() const
{
    return m_runner ? m_runner->Caption() : QString(); // asked for while the window is made
}

void TForm1::SetPhaseValue(const TCounterTime &length, const TCounterTime &left)
{
    RevFromTime = length;
    SetCount(left, false);
    ScheduleHandOver();
    SetRunningSigns(IsRunning());
    UpdateDisplay();
    AnnounceTime(); // a screen reader hears each new phase
}

void TForm1::NSequencesClick()
{
    SequencesDialog dialog(SequenceTexts(), this, int(m_sequenceStore->Room()));
    dialog.setWindowTitle(TimerWindowTitle(dialog.windowTitle(), m_timerName));
    OpenNear(dialog, *this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    QString why;
    if (!SetSequenceTexts(dialog.texts(), &why))
        TApplication::ShowException(why);
}
