// SPDX-License-Identifier: MIT
// The timer as a media player on the session bus (MPRIS), so that the desktop's media
// controls, the lock screen and a phone show it and drive it: Play/Pause is Start/Stop,
// Next is Skip, Stop is Reset. Off by default: media keys and programs that pause every
// player would stop the timer too.
#pragma once

#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVariantMap>

class TForm1;

class MediaControls : public QObject {
    Q_OBJECT
public:
    static const QString kObjectPath; // "/org/mpris/MediaPlayer2"
    // "org.mpris.MediaPlayer2.tickaro", with ".NAME" for a named timer.
    static QString ServiceName(const QString &timerName);

    MediaControls(TForm1 &form, QDBusConnection bus);
    ~MediaControls() override;

    // Offers or withdraws the player by the option, as the settings now hold it; nothing
    // before the window's first paint. The name is asked for without waiting on the bus.
    void ApplyOption();
    bool Offered() const { return m_offered; }

    // What the player shows, as the bus reads it.
    QString PlaybackStatus() const;
    QVariantMap Metadata() const;
    qlonglong Position() const; // microseconds counted
    bool CanGoNext() const;
    TForm1 &Form() const { return m_form; }

    // What the desktop asks of it.
    void Play();
    void Pause();
    void PlayPause();
    void Stop();
    void Next();
    void Raise();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void changed();
    // Sends PropertiesChanged with what differs from what the bus was last told.
    void announce();

    TForm1 &m_form;
    QDBusConnection m_bus;
    QString m_service;
    bool m_started = false;
    bool m_offered = false;
    QTimer m_later;
    QElapsedTimer m_sinceAnnounce;
    QVariantMap m_told; // the player's properties as last announced
};
