// SPDX-License-Identifier: MIT
// The history's writing thread: one queue, one connection, records in the order given;
// the refused ones tried again with a growing pause, never on the caller's thread.
#include "HistoryWriter.h"

#include <algorithm>
#include <utility>

namespace {
// A store that cannot keep up (a disk that stalls) holds no more than this in memory;
// the oldest waiting records give way, as a full disk's would.
constexpr std::size_t kMaxQueued = 10000;
} // namespace

HistoryWriter::HistoryWriter(std::string path, Notice notice, Written written, HistoryRetry retry)
    : m_path(std::move(path)), m_notice(std::move(notice)), m_writtenCall(std::move(written)), m_retry(retry)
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

std::size_t HistoryWriter::Refused()
{
    const std::lock_guard lock(m_mutex);
    return m_refused.size();
}

void HistoryWriter::tried(HistoryStore &store, const HistoryRecord &record, bool put)
{
    const std::string notice = store.TakeNotice();
    if (!notice.empty() && m_notice)
        m_notice(notice);
    if (put && !record.ended.empty() && m_writtenCall)
        m_writtenCall(record.run);
}

void HistoryWriter::retry(HistoryStore &store, std::unique_lock<std::mutex> &lock)
{
    while (!m_refused.empty() && !m_stop) {
        HistoryRecord record = m_refused.front();
        lock.unlock();
        // A record the file already has (written by another start meanwhile) is left as it is.
        const bool put = store.Put(record);
        tried(store, record, put);
        lock.lock();
        if (!put)
            break;
        std::erase_if(m_refused, [&](const HistoryRecord &r) { return r.run == record.run; });
    }
    if (m_refused.empty()) {
        m_backoff = std::chrono::milliseconds(0);
        return;
    }
    m_backoff = std::min(m_retry.longest, std::max(m_retry.first, m_backoff * 2));
    m_nextTry = std::chrono::steady_clock::now() + m_backoff;
}

void HistoryWriter::run()
{
    HistoryStore store(m_path);
    std::unique_lock lock(m_mutex);
    for (;;) {
        const auto ready = [&] { return m_stop || !m_queue.empty(); };
        // Asleep until a record comes; while some were refused, no longer than their next try.
        if (m_refused.empty())
            m_wake.wait(lock, ready);
        else
            m_wake.wait_until(lock, m_nextTry, ready);
        if (m_queue.empty()) {
            if (m_stop)
                return; // everything written that could be
            if (!m_refused.empty() && std::chrono::steady_clock::now() >= m_nextTry)
                retry(store, lock);
            continue;
        }
        HistoryRecord record = std::move(m_queue.front());
        m_queue.pop_front();
        lock.unlock();
        const bool put = store.Put(record);
        tried(store, record, put);
        lock.lock();
        ++m_written;
        m_done.notify_all();
        if (put) {
            // The file takes records again: the refused ones are tried now.
            if (!m_refused.empty())
                retry(store, lock);
        } else if (!record.ended.empty()) {
            // An open record needs no second try: its end is written whole.
            std::erase_if(m_refused, [&](const HistoryRecord &r) { return r.run == record.run; });
            if (m_refused.size() >= kMaxQueued)
                m_refused.pop_front();
            m_refused.push_back(std::move(record));
            if (m_backoff.count() == 0) {
                m_backoff = m_retry.first;
                m_nextTry = std::chrono::steady_clock::now() + m_backoff;
            }
        }
    }
}
