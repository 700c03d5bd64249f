// SPDX-License-Identifier: MIT
// The history's writing thread: one queue, one connection, records in the order given.
#include "HistoryWriter.h"

#include <utility>

namespace {
// A store that cannot keep up (a disk that stalls) holds no more than this in memory;
// the oldest waiting records give way, as a full disk's would.
constexpr std::size_t kMaxQueued = 10000;
} // namespace

HistoryWriter::HistoryWriter(std::string path, Notice notice, Written written)
    : m_path(std::move(path)), m_notice(std::move(notice)), m_writtenCall(std::move(written))
{
}

HistoryWriter::~HistoryWriter()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_one();
    if (m_thread.joinable())
        m_thread.join();
}

void HistoryWriter::Put(HistoryRecord record)
{
    {
        const std::lock_guard lock(m_mutex);
        if (m_queue.size() >= kMaxQueued) {
            m_queue.pop_front();
            ++m_written;
        }
        m_queue.push_back(std::move(record));
        ++m_queued;
        if (!m_thread.joinable())
            m_thread = std::thread(&HistoryWriter::run, this);
    }
    m_wake.notify_one();
}

void HistoryWriter::Flush()
{
    std::unique_lock lock(m_mutex);
    const std::size_t target = m_queued;
    m_done.wait(lock, [&] { return m_written >= target || !m_thread.joinable(); });
}

void HistoryWriter::run()
{
    HistoryStore store(m_path);
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [&] { return m_stop || !m_queue.empty(); });
        if (m_queue.empty())
            return; // stopped, everything written
        HistoryRecord record = std::move(m_queue.front());
        m_queue.pop_front();
        lock.unlock();
        const bool put = store.Put(record);
        const std::string notice = store.TakeNotice();
        if (!notice.empty() && m_notice)
            m_notice(notice);
        if (put && !record.ended.empty() && m_writtenCall)
            m_writtenCall(record.run);
        lock.lock();
        ++m_written;
        m_done.notify_all();
    }
}
