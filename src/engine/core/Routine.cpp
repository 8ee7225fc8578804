/*
 * Drives coroutines across frames. Each co_await stores on the promise what the routine waits for,
 * and the frame pass or the end-of-frame pass resumes the ones whose wait is over. The scheduler
 * owns the coroutine frames from Start on. Ending a routine only marks its entry dead; Compact
 * destroys the frame later, once m_Depth shows that no routine is executing.
 */
#include "engine/core/Routine.h"

#include <algorithm>
#include <spdlog/spdlog.h>

#include "engine/core/Time.h"

namespace engine {

// Rethrows to sort the exception by type and lets none out, so the coroutine reaches its final
// suspend and Resume retires it like one that returned.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        spdlog::error("Routine ended by an exception: {}", e.what());
    } catch (...) {
        spdlog::error("Routine ended by an unknown exception");
    }
}

std::suspend_always Routine::promise_type::await_transform(WaitSeconds w) {
    wait = Wait::Seconds;
    until = Time::time + w.seconds;
    return {};
}
std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    wait = Wait::NextFrame;
    // A wait begun in frame 40 is ready only once the count exceeds 40, even if this frame's pass
    // is still to come.
    frame = Time::frameCount;
    return {};
}
std::suspend_always Routine::promise_type::await_transform(EndOfFrame) {
    wait = Wait::EndOfFrame;
    frame = Time::frameCount;
    return {};
}
std::suspend_always Routine::promise_type::await_transform(WaitUntil w) {
    wait = Wait::Until;
    condition = std::move(w.condition);
    return {};
}

RoutineScheduler::~RoutineScheduler() {
    for (auto& e : m_Entries) e.handle.destroy();
}

// Runs the routine at once up to its first wait. One that finishes in that stretch yields an empty
// handle.
RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) return {};
    const std::uint64_t id = m_NextID++;
    m_Entries.push_back({id, owner, h});
    Resume(m_Entries.size() - 1);
    if (m_Depth == 0) Compact();
    return IsRunning({id}) ? RoutineHandle{id} : RoutineHandle{};
}

// A routine that stops itself runs on to its next co_await and is then never resumed.
void RoutineScheduler::Stop(RoutineHandle handle) {
    for (auto& e : m_Entries)
        if (e.id == handle.id) e.dead = true;
    if (m_Depth == 0) Compact();
}

void RoutineScheduler::StopAll(const Component* owner) {
    for (auto& e : m_Entries)
        if (e.owner == owner) e.dead = true;
    if (m_Depth == 0) Compact();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    return handle.id && std::any_of(m_Entries.begin(), m_Entries.end(),
                                    [&](const Entry& e) { return e.id == handle.id && !e.dead; });
}

std::size_t RoutineScheduler::Count() const {
    return std::count_if(m_Entries.begin(), m_Entries.end(), [](const Entry& e) { return !e.dead; });
}

bool RoutineScheduler::Ready(const Entry& e, bool endOfFrame) const {
    const auto& p = e.handle.promise();
    if (endOfFrame) return p.wait == Routine::Wait::EndOfFrame;
    switch (p.wait) {
    case Routine::Wait::Seconds:
        return Time::time >= p.until;
    case Routine::Wait::NextFrame:
        return Time::frameCount > p.frame;
    case Routine::Wait::Until:
        // An empty condition counts as met, as calling it would throw.
        return !p.condition || p.condition();
    default:
        return false;
    }
}

void RoutineScheduler::Resume(std::size_t index) {
    ++m_Depth;
    const std::uint64_t outer = std::exchange(m_Running, m_Entries[index].id);
    Routine::Handle h = m_Entries[index].handle;
    // With no wait set, a pass started from inside the routine finds it not ready and cannot
    // resume it again.
    h.promise().wait = Routine::Wait::None;
    h.resume(); // may start or stop routines, so m_Entries may grow: index again below
    m_Running = outer;
    --m_Depth;
    if (h.done()) {
        for (auto& e : m_Entries)
            if (e.handle == h) e.dead = true;
    }
}

void RoutineScheduler::Run(bool endOfFrame) {
    const std::size_t n = m_Entries.size(); // routines started during the pass wait for the next one
    for (std::size_t i = 0; i < n; ++i) {
        if (m_Entries[i].dead || !Ready(m_Entries[i], endOfFrame)) continue;
        Resume(i);
    }
    if (m_Depth == 0) Compact();
}

void RoutineScheduler::RunFrame() { Run(false); }
void RoutineScheduler::RunEndOfFrame() { Run(true); }

void RoutineScheduler::Compact() {
    std::erase_if(m_Entries, [](Entry& e) {
        if (!e.dead) return false;
        e.handle.destroy();
        return true;
    });
}

} // namespace engine
