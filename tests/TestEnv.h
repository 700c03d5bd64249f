// SPDX-License-Identifier: MIT
// Fresh configuration, state and data directories and a private disk-audio file for one test program.
#pragma once

#include <QDir>
#include <QTemporaryDir>
#include <QtGlobal>

// Redirects the process's XDG and SDL variables into one temporary directory, which is deleted
// with the object. Construct it before any code that looks those variables up, and keep it alive
// while their paths are in use. The accessors only build paths; they create nothing.
class TestEnv {
public:
    TestEnv()
    {
        qputenv("XDG_CONFIG_HOME", QDir(m_dir.path()).filePath(QStringLiteral("config")).toLocal8Bit());
        qputenv("XDG_STATE_HOME", QDir(m_dir.path()).filePath(QStringLiteral("state")).toLocal8Bit());
        qputenv("XDG_DATA_HOME", QDir(m_dir.path()).filePath(QStringLiteral("data")).toLocal8Bit());
        qputenv("SDL_DISKAUDIOFILE", audioFile().toLocal8Bit());
        // A driver already chosen in the environment wins; unset and empty both select disk.
        if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER"))
            qputenv("SDL_AUDIODRIVER", "disk");
        // No pause between buffers, so playback needn't take real time.
        qputenv("SDL_DISKAUDIODELAY", "0");
    }
    QString path() const { return m_dir.path(); }
    QString configDir() const { return QDir(m_dir.path()).filePath(QStringLiteral("config")); }
    // One level below XDG_STATE_HOME, which itself ends at "state".
    QString stateDir() const { return QDir(m_dir.path()).filePath(QStringLiteral("state/Tickaro")); }
    QString dataDir() const { return QDir(m_dir.path()).filePath(QStringLiteral("data/Tickaro")); }
    QString audioFile() const { return QDir(m_dir.path()).filePath(QStringLiteral("sdlaudio.raw")); }

private:
    QTemporaryDir m_dir;
};
