/*
 * Keeps tasks in a heap with the earliest due at the front; a rising number breaks ties in posting
 * order.
 */
#include "engine/tasks/TaskQueue.h"

#include <algorithm>

namespace engine {

void TaskQueue::Push(TaskRunner::Task task, TaskRunner::Clock::time_point due) {
    m_Heap.push_back({due, m_NextOrder++, std::move(task)});
    std::push_heap(m_Heap.begin(), m_Heap.end(), Later);
}

std::optional<TaskRunner::Task> TaskQueue::PopDue(TaskRunner::Clock::time_point now) {
    if (m_Heap.empty() || m_Heap.front().due > now) return std::nullopt;
    // Moves the front entry to the back, where it can be taken out without disturbing the heap.
    std::pop_heap(m_Heap.begin(), m_Heap.end(), Later);
    TaskRunner::Task task = std::move(m_Heap.back().task);
    m_Heap.pop_back();
    return task;
}

} // namespace engine
