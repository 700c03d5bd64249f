// SPDX-License-Identifier: MIT
#include "Unit3.h"

#include "Unit1.h"

#include <QCoreApplication>
#include <QMessageBox>

void PlayWave()
{
    if (!Form1)
        return;
    TMediaPlayer &player = Form1->MediaPlayer1;
    try {
        if (player.Length() <= 0)
            return;
        player.Wait = false;
        player.Play();
    } catch (const EMCIDeviceError &) {
        // No sound is open: the alarm is silent, as after a failed load.
    }
}

void TForm1::PlayAlarm()
{
    Q_EMIT AlarmRaised();
    // Queued even on the UI thread: the tick goes on at once, the sound starts when
    // the event loop next runs, also inside a modal dialog.
    QMetaObject::invokeMethod(qApp, &PlayWave, Qt::QueuedConnection);
}

void TForm1::LoadWaveFile(const QString &fileName)
{
    MediaPlayer1.FileName = m_waveFile.bytesFor(fileName);
    try {
        MediaPlayer1.Open();
    } catch (...) {
        const QString text = QStringLiteral("Error %1: %2")
                                 .arg(MediaPlayer1.Error)
                                 .arg(QString::fromStdString(MediaPlayer1.ErrorMessage));
        QMessageBox box(QMessageBox::NoIcon, QString(), text, QMessageBox::Ok, this);
        box.exec();
    }
}
