#pragma once
#include <string>

#include "engine/tasks/TaskQueue.h"

namespace engine {

/// A task runner for a program with one thread (the browser's): tasks run on the main thread, in the slice
/// of time the frame loop gives them after each frame (RunSlice), so none runs inside a frame's work. Posts
/// and slices must come from that one thread.
class FrameTaskRunner final : public TaskRunner {
public:
    explicit FrameTaskRunner(std::string name);
    ~FrameTaskRunner() override;
    FrameTaskRunner(const FrameTaskRunner&) = delete;
    FrameTaskRunner& operator=(const FrameTaskRunner&) = delete;

    using TaskRunner::Post;
    void Post(Task task, Clock::time_point due) override;
    void Flush() override;
    void Stop() override;

    /// Runs due tasks of every live runner, in turn, until none is due or `budgetSeconds` are spent (at
    /// least one task runs when one is due, so a long task cannot starve the rest). Returns the tasks run.
    static int RunSlice(double budgetSeconds);

private:
    bool RunOne(Clock::time_point now);

    const std::string m_Name;
    TaskQueue m_Queue;
    bool m_Stopped = false;
};

} // namespace engine
