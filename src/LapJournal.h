// SPDX-License-Identifier: MIT
// The laps of a running count on disk: a journal each lap is appended to with one short
// write on the UI thread, and synced to the disk by a thread of its own.
#pragma once

#include "Laps.h"

#include <QString>

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>

class LapJournal {
public:
    explicit LapJournal(QString path);
    // Syncs what was appended before it returns, so an end the user did not choose (a
    // logout) keeps every lap.
    ~LapJournal();
    LapJournal(const LapJournal &) = delete;
    LapJournal &operator=(const LapJournal &) = delete;

    const QString &Path() const { return m_path; }
    // Replaces the journal with these laps, written whole and synced before it returns (a
    // count starts or continues: not on a lap's path). false when it cannot be written.
    bool Rewrite(const LapList &laps);
    // Goes on with the journal as it is on the disk, which holds these laps (read back at
    // a resume): the next lap is appended to it. Written anew when it cannot be opened.
    bool Continue(const LapList &laps);
    // One lap more at the end: in the kernel when it returns, so a crash of the program
    // loses nothing; on the disk soon after, by the sync thread (a power cut may lose the
    // laps of the last moments). The first lap of a count makes the journal. false when it
    // cannot be written.
    bool Append(const LapEntry &lap);
    // The laps in the journal since Rewrite.
    std::size_t Written() const { return m_written; }
    void Remove();
    // Waits until what was appended is on the disk.
    void Flush();

    // The laps a journal holds; nothing when it is not there. `broken` is set when it is
    // there but not what Append writes (then it is moved aside as "NAME.broken").
    static std::optional<LapList> Read(const QString &path, bool &broken);

private:
    void closeFile();
    void report(const QString &reason);
    void syncLoop();

    QString m_path;
    int m_fd = -1;
    std::size_t m_written = 0;
    bool m_reported = false;

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_synced;
    int m_pendingFd = -1; // a duplicate for the sync thread, owned by whoever holds it
    std::uint64_t m_requested = 0;
    std::uint64_t m_done = 0;
    bool m_quit = false;
    std::thread m_thread; // started with the first lap appended
};
