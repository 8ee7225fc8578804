#pragma once
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include "engine/tasks/TaskQueue.h"

namespace engine {

/// A task runner with a thread of its own: the desktop's.
class ThreadTaskRunner final : public TaskRunner {
public:
    explicit ThreadTaskRunner(std::string name);
    ~ThreadTaskRunner() override;
    ThreadTaskRunner(const ThreadTaskRunner&) = delete;
    ThreadTaskRunner& operator=(const ThreadTaskRunner&) = delete;

    using TaskRunner::Post;
    void Post(Task task, Clock::time_point due) override;
    void Flush() override;
    void Stop() override;

private:
    void Run();

    const std::string m_Name;
    std::mutex m_Lock;
    std::condition_variable m_Wake, m_Idle;
    TaskQueue m_Queue;
    bool m_Busy = false, m_Stopping = false;
    std::thread::id m_RunnerId;
    std::thread m_Thread; // last: started once everything it uses exists
};

} // namespace engine
