// SPDX-License-Identifier: MIT
// Writes history records on a thread of its own, so that neither the tick nor the UI
// waits on the disk or on another timer's lock. The thread and the file are made with
// the first record, never before.
#pragma once

#include "HistoryStore.h"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

class HistoryWriter {
public:
    // `notice` is called on the writer's thread with what the store has to say (a damaged
    // file set aside, a full disk), each once.
    using Notice = std::function<void(const std::string &)>;
    // `written` is called on the writer's thread with the run key of a finished record once
    // it is in the file.
    using Written = std::function<void(const std::string &run)>;
    HistoryWriter(std::string path, Notice notice, Written written = {});
    // Writes what is queued, then ends the thread.
    ~HistoryWriter();
    HistoryWriter(const HistoryWriter &) = delete;
    HistoryWriter &operator=(const HistoryWriter &) = delete;

    // Queues the record; returns at once.
    void Put(HistoryRecord record);
    // Waits until every record queued so far is written (or refused).
    void Flush();

private:
    void run();

    std::string m_path;
    Notice m_notice;
    Written m_writtenCall;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_done;
    std::deque<HistoryRecord> m_queue;
    std::size_t m_queued = 0; // records handed over in all
    std::size_t m_written = 0; // records the thread has finished with
    bool m_stop = false;
    std::thread m_thread; // started by the first Put
};
