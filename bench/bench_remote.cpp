// SPDX-License-Identifier: MIT
// The command line's reach into a running timer: how long from running `tickaro toggle`
// to the count starting (and stopping), and whether the session bus costs the running
// program any wake-up while it stands or counts. Run by bench/remote.sh on a private bus.
//
// Usage: bench_remote PROGRAM [RUNS] [PHASE_SECONDS]
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusReply>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <QTimer>
#include <QVariantMap>

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

namespace {

// Both must match what the running program registers: the service name tells when it is up, and
// service and path together select whose property signals are received.
const QString kService = QStringLiteral("io.github.tickaro.Tickaro");
const QString kPath = QStringLiteral("/io/github/tickaro/Tickaro");

// Context switches (voluntary + involuntary) per thread name of a process.
std::map<QString, long long> wakeups(qint64 pid)
{
    std::map<QString, long long> byName;
    const QStringList tasks =
        QDir(QStringLiteral("/proc/%1/task").arg(pid)).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // Threads come and go while the list is read, so one whose files no longer open is skipped
    // rather than treated as an error.
    for (const QString &task : tasks) {
        const QString base = QStringLiteral("/proc/%1/task/%2/").arg(pid).arg(task);
        QFile comm(base + QStringLiteral("comm"));
        QFile status(base + QStringLiteral("status"));
        if (!comm.open(QIODevice::ReadOnly) || !status.open(QIODevice::ReadOnly))
            continue;
        const QString name = QString::fromUtf8(comm.readAll().trimmed());
        long long switches = 0;
        // Files under /proc report a size of 0, so the whole text is read first and split
        // afterwards.
        const QList<QByteArray> lines = status.readAll().split('\n');
        for (const QByteArray &line : lines)
            if (line.startsWith("voluntary_ctxt_switches:") || line.startsWith("nonvoluntary_ctxt_switches:"))
                switches += line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
        // Threads that share a name are added together and show up as one line.
        byName[name] += switches;
    }
    return byName;
}

// Works on its own sorted copy and gives 0 for no values. An even count takes the upper of the two
// middle values: with 20 values that is index 10, the 11th smallest.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

} // namespace

// Keeps the last Running value signalled over the bus and the time it arrived. It is a Q_OBJECT
// because the bus connection finds the slot by its signature string.
class Watcher : public QObject {
    Q_OBJECT
public:
    // Starts as false without asking the program, so the first toggle is expected to start the
    // count.
    bool running = false;
    // Read from the same clock as the spawn time in main, which is what makes their difference a
    // latency.
    qint64 changedAtNs = 0;
    QElapsedTimer clock;

public Q_SLOTS:
    void changed(const QString &, const QVariantMap &properties, const QStringList &)
    {
        // Changes to other properties must not move the time stamp.
        if (!properties.contains(QStringLiteral("Running")))
            return;
        running = properties.value(QStringLiteral("Running")).toBool();
        changedAtNs = clock.nsecsElapsed();
    }
};

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_remote PROGRAM [RUNS] [PHASE_SECONDS]\n");
        return 2;
    }
    const QString program = QString::fromLocal8Bit(argv[1]);
    // atoi gives 0 for text that is no number, and the floor of 1 then applies. At least one run
    // is needed because the table takes the minimum and maximum of each list.
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 20;
    const int phase = argc > 3 ? std::max(1, std::atoi(argv[3])) : 10;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        std::fprintf(stderr, "bench_remote: no session bus (run it under dbus-run-session)\n");
        return 1;
    }

    QProcess timer;
    timer.setProcessChannelMode(QProcess::ForwardedChannels);
    timer.start(program, QStringList());
    QElapsedTimer waited;
    waited.start();
    while (!bus.interface()->isServiceRegistered(kService) && waited.elapsed() < 20000)
        QThread::msleep(10);
    // The loop also ends on its 20 s limit, so the name is checked once more.
    if (!bus.interface()->isServiceRegistered(kService)) {
        std::fprintf(stderr, "bench_remote: the timer did not come up on the bus\n");
        return 1;
    }
    QThread::sleep(2); // start-up is not what is measured

    Watcher watcher;
    // The clock has to run before the connection exists, since the slot reads it.
    watcher.clock.start();
    bus.connect(kService, kPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("PropertiesChanged"),
                &watcher, SLOT(changed(QString, QVariantMap, QStringList)));

    // From the command's spawn to the change of Running, which the timer signals right
    // after it starts or stops its count.
    std::vector<double> starts, stops, commands;
    // Toggles alternate between start and stop: 20 runs make 40 toggles, 20 of each kind. The even
    // number leaves the count stopped for the first wake-up phase.
    for (int i = 0; i < 2 * runs; ++i) {
        const bool wanted = !watcher.running;
        QProcess command;
        // Taken before the process is started, so the cost of spawning it is part of the latency.
        const qint64 spawnedAt = watcher.clock.nsecsElapsed();
        command.start(program, {QStringLiteral("toggle")});
        QElapsedTimer limit;
        limit.start();
        // The slot is called from this thread's event loop, so the wait must process events; with
        // a plain sleep, running would never change.
        while (watcher.running != wanted && limit.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        // The command may still be running when the signal arrives. Its exit is awaited so that
        // two commands never overlap.
        command.waitForFinished(5000);
        commands.push_back(double(watcher.clock.nsecsElapsed() - spawnedAt) / 1e6);
        if (watcher.running != wanted) {
            std::fprintf(stderr, "bench_remote: toggle %d did not change the count\n", i + 1);
            return 1;
        }
        (wanted ? starts : stops).push_back(double(watcher.changedAtNs - spawnedAt) / 1e6);
        QThread::msleep(150);
    }
    if (watcher.running)
        QProcess::execute(program, {QStringLiteral("stop")});

    const auto row = [](const char *what, const std::vector<double> &ms) {
        std::printf("| %-38s | %7.1f | %7.1f | %7.1f |\n", what, median(ms), *std::min_element(ms.begin(), ms.end()),
                    *std::max_element(ms.begin(), ms.end()));
    };
    std::printf("| %-38s | %7s | %7s | %7s |\n", "tickaro toggle to the count (ms)", "median", "min", "max");
    std::printf("|%s|---------|---------|---------|\n", QByteArray(40, '-').constData());
    row("start", starts);
    row("stop", stops);
    row("the command's own run, spawn to exit", commands);

    // Wake-ups per thread while the timer stands and while it counts (display type 1).
    const auto phaseOf = [&](const char *what) {
        // The counters are totals since each thread began, so only the difference of two readings
        // describes the phase.
        const auto before = wakeups(timer.processId());
        QThread::sleep(static_cast<unsigned long>(phase));
        const auto after = wakeups(timer.processId());
        std::printf("\nwake-ups per second, %s, over %d s:\n", what, phase);
        for (const auto &[name, count] : after) {
            const auto was = before.find(name);
            // A name missing from the first reading counts from 0. For example, 120 switches
            // before and 150 after a 10 s phase print as 3.00 per second.
            const long long delta = count - (was == before.end() ? 0 : was->second);
            std::printf("  %-18s %8.2f\n", qPrintable(name), double(delta) / phase);
        }
    };
    phaseOf("stopped");
    QProcess::execute(program, {QStringLiteral("start")});
    // Keeps the work of starting the count out of the measured phase.
    QThread::msleep(200);
    phaseOf("counting");
    QProcess::execute(program, {QStringLiteral("stop")});
    QProcess::execute(program, {QStringLiteral("quit")});
    timer.waitForFinished(10000);
    return 0;
}

#include "bench_remote.moc"
