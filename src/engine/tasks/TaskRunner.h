#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace engine {

/// Runs work that must not hold up a frame (disk writes, a slow service call, a report due later), one task
/// at a time, in the order of their due times (posts with the same due time in the order posted). On the
/// desktop a runner has a thread of its own (ThreadTaskRunner); in the browser, which has no threads here,
/// tasks run in slices between frames (FrameTaskRunner). Code that posts works the same on both: it never
/// waits for a task except through Flush, and a task reaches the frame's objects only through a hand-over
/// the frame reads.
class TaskRunner {
public:
    using Task = std::function<void()>;
    using Clock = std::chrono::steady_clock;

    virtual ~TaskRunner() = default;

    /// Runs `task` once it is due; safe from any thread and from a task. Ignored after Stop.
    virtual void Post(Task task, Clock::time_point due) = 0;
    void Post(Task task) { Post(std::move(task), Clock::time_point{}); }
    /// Returns once every task posted so far that is due by now has run (in the browser: runs them now).
    virtual void Flush() = 0;
    /// Drops every task not yet begun and waits for one running; later posts are ignored.
    virtual void Stop() = 0;

    /// The platform's runner, named for the log.
    static std::unique_ptr<TaskRunner> Create(std::string name);
};

} // namespace engine
