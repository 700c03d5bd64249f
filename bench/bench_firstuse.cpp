// SPDX-License-Identifier: MIT
// What start-up leaves for later, measured where it is paid, each case in a process of
// its own started as the program starts (settings loaded without the dialog, the window
// shown): the first Timer Setting... (the dialog is built then) and the first Set Font...
// to the dialog's first paint; opening the configured sound after the window's first paint
// (the audio module loaded, the file decoded, the device checked: the event loop is busy
// that long); and the first alarm, from its tick to the first sample handed to the
// device. Target: each under 100 ms, the alarm's sound under 30 ms. A plain program that prints a table; not a test.
//
//   bench_firstuse [RUNS]          runs of each case (default 10); needs a display or
//                                  QT_QPA_PLATFORM=offscreen; SDL's "dummy" driver unless
//                                  SDL_AUDIODRIVER says otherwise
#include "MediaPlayer.h"
#include "Unit1.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFontDialog>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

std::int64_t nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// A mono 16-bit wave of `ms` milliseconds at 48 kHz: a tone, as an alarm sound is.
QByteArray toneWave(int ms)
{
    const quint32 frames = 48 * quint32(ms), dataBytes = frames * 2;
    QByteArray wav;
    const auto u32 = [&wav](quint32 v) {
        for (int i = 0; i < 4; ++i)
            wav.append(char((v >> (8 * i)) & 0xff));
    };
    const auto u16 = [&wav](quint16 v) {
        wav.append(char(v & 0xff));
        wav.append(char(v >> 8));
    };
    wav.append("RIFF");
    u32(36 + dataBytes);
    wav.append("WAVEfmt ");
    u32(16);
    u16(1);
    u16(1);
    u32(48000);
    u32(96000);
    u16(2);
    u16(16);
    wav.append("data");
    u32(dataBytes);
    for (quint32 i = 0; i < frames; ++i)
        u16(quint16(qint16(8000 * std::sin(2 * M_PI * 880 * i / 48000.0))));
    return wav;
}

// Sees the first paint of a dialog of type D, notes when, and closes it.
template <typename D> class FirstPaint : public QObject {
public:
    std::int64_t at = 0;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (at == 0 && event->type() == QEvent::Paint && watched->isWidgetType()) {
            if (auto *dialog = qobject_cast<D *>(static_cast<QWidget *>(watched)->window())) {
                at = nowNs();
                QTimer::singleShot(0, dialog, &QDialog::reject);
            }
        }
        return false;
    }
};

// At the window's first paint, before the window's own reaction to it, opens the sound the
// settings name as the window would right after, and notes how long that took.
class OpenAtFirstPaint : public QObject {
public:
    explicit OpenAtFirstPaint(TForm1 &form) : m_form(form) {}
    double ms = -1;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (ms < 0 && event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->window() == &m_form) {
            const std::int64_t t0 = nowNs();
            m_form.OpenDeferredSound();
            ms = double(nowNs() - t0) / 1e6;
        }
        return false;
    }

private:
    TForm1 &m_form;
};

// One case in this process; prints the milliseconds, or nothing when it could not be taken.
int runCase(const char *name)
{
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    qputenv("XDG_STATE_HOME", config.path().toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", config.path().toLocal8Bit());
    const QString wave = config.filePath(QStringLiteral("bell.wav"));
    const bool alarm = std::strcmp(name, "sound") == 0 || std::strcmp(name, "alarm") == 0;
    if (alarm) {
        QFile file(wave);
        if (!file.open(QIODevice::WriteOnly) || file.write(toneWave(500)) < 0)
            return 1;
    }
    int argc = 1;
    char arg0[] = "bench_firstuse";
    char *argv[] = {arg0, nullptr};
    QApplication app(argc, argv);
    TForm1 form;
    if (alarm) {
        QFile ini(form.IniFileName);
        if (!ini.open(QIODevice::WriteOnly)
            || ini.write("[Setting]\nEnableAlarm=1\nAlarmTime=00000050\nWaveFile=" + wave.toUtf8() + "\n") < 0)
            return 1;
    }
    form.LoadSettingsAtStartup();
    OpenAtFirstPaint opener(form);
    if (std::strcmp(name, "sound") == 0)
        app.installEventFilter(&opener);
    form.show();
    // Until the window is up and the work put off until then is done.
    const auto soundOpen = [&form] {
        try {
            return form.MediaPlayer1.Length() > 0;
        } catch (const EMCIDeviceError &) {
            return false;
        }
    };
    const std::int64_t deadline = nowNs() + 5'000'000'000;
    if (alarm) {
        while (!soundOpen() && nowNs() < deadline)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        if (!soundOpen())
            return 1;
        if (std::strcmp(name, "sound") == 0) {
            if (opener.ms < 0)
                return 1;
            std::printf("%.2f\n", opener.ms);
            return 0;
        }
    }
    const std::int64_t settle = nowNs() + 300'000'000;
    while (nowNs() < settle)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);

    double ms = -1;
    if (std::strcmp(name, "settings") == 0) {
        FirstPaint<QDialog> painted;
        app.installEventFilter(&painted);
        const std::int64_t t0 = nowNs();
        form.NTimerSettingClick();
        if (painted.at != 0)
            ms = double(painted.at - t0) / 1e6;
    } else if (std::strcmp(name, "font") == 0) {
        FirstPaint<QFontDialog> painted;
        app.installEventFilter(&painted);
        const std::int64_t t0 = nowNs();
        form.NSetFontClick();
        if (painted.at != 0)
            ms = double(painted.at - t0) / 1e6;
    } else if (std::strcmp(name, "alarm") == 0) {
        std::int64_t raised = 0;
        QObject::connect(&form, &TForm1::AlarmRaised, &form, [&raised] { raised = nowNs(); });
        form.ControlTimer();
        while (form.MediaPlayer1.FirstSampleNs() == 0 && nowNs() < deadline + 5'000'000'000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 1);
        if (raised != 0 && form.MediaPlayer1.FirstSampleNs() != 0)
            ms = double(form.MediaPlayer1.FirstSampleNs() - raised) / 1e6;
    }
    if (ms < 0)
        return 1;
    std::printf("%.2f\n", ms);
    return 0;
}

double percentile(std::vector<double> v, double p)
{
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<std::size_t>(std::lround(p * double(v.size() - 1))))];
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc == 3 && std::strcmp(argv[1], "--case") == 0)
        return runCase(argv[2]);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER"))
        qputenv("SDL_AUDIODRIVER", "dummy");

    struct Case {
        const char *name;
        const char *what;
        double target;
    };
    const Case cases[] = {
        {"settings", "first Timer Setting... to the dialog painted", 100},
        {"font", "first Set Font... to the font dialog painted", 100},
        {"sound", "opening the configured sound after the paint", 100},
        {"alarm", "first alarm: its tick to the first sample", 30},
    };
    std::printf("| %-46s | %8s | %8s | %8s | %-6s |\n", "ms, each run a fresh process", "median", "p90", "max",
                "target");
    std::printf("|------------------------------------------------|----------|----------|----------|--------|\n");
    int status = 0;
    for (const Case &c : cases) {
        std::vector<double> ms;
        for (int i = 0; i < runs; ++i) {
            QProcess run;
            run.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            run.start(QString::fromLocal8Bit(argv[0]), {QStringLiteral("--case"), QString::fromLatin1(c.name)});
            if (!run.waitForFinished(60000) || run.exitCode() != 0) {
                std::fprintf(stderr, "bench_firstuse: the case '%s' failed\n", c.name);
                return 1;
            }
            ms.push_back(run.readAllStandardOutput().trimmed().toDouble());
        }
        const double max = percentile(ms, 1.0);
        char target[16] = "";
        if (c.target > 0)
            std::snprintf(target, sizeof target, "< %.0f", c.target);
        std::printf("| %-46s | %8.2f | %8.2f | %8.2f | %-6s |\n", c.what, percentile(ms, 0.5), percentile(ms, 0.9), max,
                    target);
        if (c.target > 0 && max >= c.target)
            status = 2;
    }
    return status;
}
