#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/tasks/TaskRunner.h"

namespace engine {

/// The tasks of one runner by due time, then by order of posting. Not locked: its runner locks it.
class TaskQueue {
public:
    void Push(TaskRunner::Task task, TaskRunner::Clock::time_point due);
    /// The first task due at or before `now`, taken out; nothing when none is.
    std::optional<TaskRunner::Task> PopDue(TaskRunner::Clock::time_point now);
    /// When the first task is due; only when not empty.
    TaskRunner::Clock::time_point NextDue() const { return m_Heap.front().due; }
    bool Empty() const { return m_Heap.empty(); }
    void Clear() { m_Heap.clear(); }

private:
    struct Entry {
        TaskRunner::Clock::time_point due;
        std::uint64_t order;
        TaskRunner::Task task;
    };
    static bool Later(const Entry& a, const Entry& b) { return a.due != b.due ? a.due > b.due : a.order > b.order; }

    std::vector<Entry> m_Heap;
    std::uint64_t m_NextOrder = 0;
};

} // namespace engine
