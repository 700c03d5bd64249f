// SPDX-License-Identifier: MIT
// Writes history records on a thread of its own, so that neither the tick nor the UI
// waits on the disk or on another timer's lock. The thread and the file are made with
// the first record, never before. A finished record the file refused (a full disk, a file
// held locked) is tried again later on the same thread, until it is in.
#pragma once

#include "HistoryStore.h"

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

// When a refused record is tried again: after `first`, then each time twice as long, never
// longer than `longest`; and at once after any record the file took.
struct HistoryRetry {
    std::chrono::milliseconds first{1000};
    std::chrono::milliseconds longest{60000};
};

class HistoryWriter {
public:
    // `notice` is called on the writer's thread with what the store has to say (a damaged
    // file set aside, a full disk), each once.
    using Notice = std::function<void(const std::string &)>;
    // `written` is called on the writer's thread with the run key of a finished record once
    // it is in the file.
    using Written = std::function<void(const std::string &run)>;
    HistoryWriter(std::string path, Notice notice, Written written = {}, HistoryRetry retry = {});
    // Writes what is queued, then ends the thread; records still refused are left to the
    // caller's own keeping (the next start writes them).
    ~HistoryWriter();
    HistoryWriter(const HistoryWriter &) = delete;
    HistoryWriter &operator=(const HistoryWriter &) = delete;

    // Queues the record; returns at once.
    void Put(HistoryRecord record);
    // Waits until every record queued so far has been tried once (written or refused).
    void Flush();
    // Finished records refused and waiting for their next try.
    std::size_t Refused();

private:
    void run();
    // Tries the refused records again, oldest first, until one is refused again.
    void retry(HistoryStore &store, std::unique_lock<std::mutex> &lock);
    void tried(HistoryStore &store, const HistoryRecord &record, bool put);

    std::string m_path;
    Notice m_notice;
    Written m_writtenCall;
    HistoryRetry m_retry;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_done;
    std::deque<HistoryRecord> m_queue;
    std::deque<HistoryRecord> m_refused; // finished, refused by the file, tried again later
    std::chrono::milliseconds m_backoff{0};
    std::chrono::steady_clock::time_point m_nextTry;
    std::size_t m_queued = 0; // records handed over in all
    std::size_t m_written = 0; // records the thread has finished with
    bool m_stop = false;
    std::thread m_thread; // started by the first Put
};
