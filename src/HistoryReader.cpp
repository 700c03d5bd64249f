// SPDX-License-Identifier: MIT
#include "HistoryReader.h"

#include "HistoryStore.h"

#include <utility>

HistoryReader::HistoryReader(std::string path, QObject *parent) : QObject(parent), m_path(std::move(path)) {}

HistoryReader::~HistoryReader()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_one();
    // Joined before this object goes: a result posted to it meanwhile is dropped with it.
    if (m_thread.joinable())
        m_thread.join();
}

void HistoryReader::Run(Job job)
{
    {
        const std::lock_guard lock(m_mutex);
        m_jobs.push_back(std::move(job));
        ++m_queued;
        if (!m_thread.joinable())
            m_thread = std::thread(&HistoryReader::run, this);
    }
    m_wake.notify_one();
}

void HistoryReader::Wait()
{
    std::unique_lock lock(m_mutex);
    const std::size_t target = m_queued;
    m_done.wait(lock, [&] { return m_finished >= target || !m_thread.joinable(); });
}

void HistoryReader::run()
{
    HistoryStore store(m_path);
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [&] { return m_stop || !m_jobs.empty(); });
        if (m_jobs.empty())
            return;
        Job job = std::move(m_jobs.front());
        m_jobs.pop_front();
        lock.unlock();
        std::function<void()> then = job(store);
        const std::string notice = store.TakeNotice();
        // Posted to this object, which lives on the UI thread: run there, in the order given.
        if (!notice.empty())
            QMetaObject::invokeMethod(
                this, [this, text = QString::fromStdString(notice)] { Q_EMIT Notice(text); }, Qt::QueuedConnection);
        if (then)
            QMetaObject::invokeMethod(this, std::move(then), Qt::QueuedConnection);
        lock.lock();
        ++m_finished;
        m_done.notify_all();
    }
}
