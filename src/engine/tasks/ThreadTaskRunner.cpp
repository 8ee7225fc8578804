/*
 * Runs posted tasks on one thread that sleeps until the earliest is due or a post wakes it. m_Lock
 * guards the queue and flags, while m_Idle tells Flush that a task ended or the runner stopped.
 */
#include "engine/tasks/ThreadTaskRunner.h"

#include <spdlog/spdlog.h>

namespace engine {

ThreadTaskRunner::ThreadTaskRunner(std::string name) : m_Name(std::move(name)), m_Thread([this] { Run(); }) {}

ThreadTaskRunner::~ThreadTaskRunner() { Stop(); }

void ThreadTaskRunner::Post(Task task, Clock::time_point due) {
    {
        std::lock_guard lock(m_Lock);
        if (m_Stopping) return;
        m_Queue.Push(std::move(task), due);
    }
    m_Wake.notify_one();
}

void ThreadTaskRunner::Flush() {
    std::unique_lock lock(m_Lock);
    if (std::this_thread::get_id() == m_RunnerId) return; // a task waiting for itself would wait for ever
    // Fixed before waiting, so tasks falling due later do not prolong the flush.
    const Clock::time_point now = Clock::now();
    m_Idle.wait(lock, [&] { return m_Stopping || (!m_Busy && (m_Queue.Empty() || m_Queue.NextDue() > now)); });
}

void ThreadTaskRunner::Stop() {
    {
        std::lock_guard lock(m_Lock);
        m_Stopping = true;
        m_Queue.Clear();
    }
    m_Wake.notify_all();
    m_Idle.notify_all();
    // A task may stop its own runner, but a thread cannot join itself; the loop then ends after
    // that task.
    if (m_Thread.joinable() && std::this_thread::get_id() != m_Thread.get_id()) m_Thread.join();
}

void ThreadTaskRunner::Run() {
    std::unique_lock lock(m_Lock);
    m_RunnerId = std::this_thread::get_id();
    while (!m_Stopping) {
        if (m_Queue.Empty()) {
            m_Wake.wait(lock);
            continue;
        }
        std::optional<Task> task = m_Queue.PopDue(Clock::now());
        if (!task) {
            const Clock::time_point due = m_Queue.NextDue(); // a copy: the queue may change while waiting
            m_Wake.wait_until(lock, due);
            continue;
        }
        // The popped task has left the queue, so this flag keeps Flush waiting for it; unlocking
        // lets the task post.
        m_Busy = true;
        lock.unlock();
        try {
            (*task)();
        } catch (const std::exception& e) {
            spdlog::error("{}: a background task failed: {}", m_Name, e.what());
        }
        lock.lock();
        m_Busy = false;
        m_Idle.notify_all();
    }
}

} // namespace engine
