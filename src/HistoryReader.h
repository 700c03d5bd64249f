// SPDX-License-Identifier: MIT
// Reads (and clears, and exports) the history for the History window on a thread of its
// own, so that a file another timer holds locked, or a long export, never holds up the UI.
#pragma once

#include <QObject>
#include <QString>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

class HistoryStore;

class HistoryReader : public QObject {
    Q_OBJECT
public:
    // A job runs on the reader's thread with its store and gives what is then done on the
    // UI thread with its result.
    using Job = std::function<std::function<void()>(HistoryStore &)>;

    explicit HistoryReader(std::string path, QObject *parent = nullptr);
    // Runs the jobs queued, then ends the thread; what they give for the UI is dropped.
    ~HistoryReader() override;
    HistoryReader(const HistoryReader &) = delete;
    HistoryReader &operator=(const HistoryReader &) = delete;

    // Queues the job; the thread is started by the first one.
    void Run(Job job);
    // Waits until every job queued so far has run (the tests, the benchmark); what they
    // gave for the UI is then queued on it.
    void Wait();

Q_SIGNALS:
    // The store had something to say (a damaged file set aside, a file that cannot be
    // read): each kind once for as long as the reader lives.
    void Notice(const QString &text);

private:
    void run();

    std::string m_path;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_done;
    std::deque<Job> m_jobs;
    std::size_t m_queued = 0;
    std::size_t m_finished = 0;
    bool m_stop = false;
    std::thread m_thread;
};
