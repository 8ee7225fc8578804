/*
 * Queues tasks per runner and runs them on the thread that calls RunSlice or Flush. Constructors
 * and destructors keep a shared list of runners, which RunSlice walks in rounds, taking at most
 * one due task from a runner per round. Stop empties the queue and turns later posts away.
 */
#include "engine/tasks/FrameTaskRunner.h"

#include <algorithm>
#include <spdlog/spdlog.h>
#include <vector>

namespace engine {

namespace {
/// The live runners in the order made: the frame loop's one list of them.
std::vector<FrameTaskRunner*>& LiveRunners() {
    static std::vector<FrameTaskRunner*> runners;
    return runners;
}
} // namespace

FrameTaskRunner::FrameTaskRunner(std::string name) : m_Name(std::move(name)) { LiveRunners().push_back(this); }

FrameTaskRunner::~FrameTaskRunner() { std::erase(LiveRunners(), this); }

void FrameTaskRunner::Post(Task task, Clock::time_point due) {
    if (!m_Stopped) m_Queue.Push(std::move(task), due);
}

void FrameTaskRunner::Flush() {
    // Read once, so a task falling due during the flush stays queued; one posted meanwhile without
    // a due time still runs.
    const Clock::time_point now = Clock::now();
    while (RunOne(now)) {
    }
}

void FrameTaskRunner::Stop() {
    m_Stopped = true;
    m_Queue.Clear();
}

bool FrameTaskRunner::RunOne(Clock::time_point now) {
    std::optional<Task> task = m_Queue.PopDue(now);
    if (!task) return false;
    try {
        (*task)();
    } catch (const std::exception& e) {
        spdlog::error("{}: a background task failed: {}", m_Name, e.what());
    }
    return true;
}

int FrameTaskRunner::RunSlice(double budgetSeconds) {
    const Clock::time_point start = Clock::now();
    const auto end = start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(budgetSeconds));
    int ran = 0;
    // Rounds go on while some runner had a due task; with a budget of 0, one due task still runs
    // before returning.
    for (bool any = true; any && (ran == 0 || Clock::now() < end);) {
        any = false;
        // By index: a task may make or end runners.
        for (std::size_t i = 0; i < LiveRunners().size(); ++i) {
            if (!LiveRunners()[i]->RunOne(Clock::now())) continue;
            any = true;
            ++ran;
            if (Clock::now() >= end) return ran;
        }
    }
    return ran;
}

} // namespace engine
