#pragma once
#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

/// Waits, for use with co_await inside a Routine.
struct WaitSeconds {
    double seconds;
};                    ///< game time; resumes in the first frame at or past it
struct NextFrame {};  ///< resumes in the next frame's routine pass
struct EndOfFrame {}; ///< resumes after this frame's rendering
struct WaitUntil {
    std::function<bool()> condition;
}; ///< checked once per frame, resumes when true

/// A routine: a coroutine that waits and resumes over frames. Start it with Component::StartRoutine.
class Routine {
public:
    enum class Wait { None, Seconds, NextFrame, EndOfFrame, Until };

    struct promise_type {
        Wait wait = Wait::None;
        double until = 0.0;
        std::uint64_t frame = 0;
        std::function<bool()> condition;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        std::suspend_always await_transform(WaitSeconds w);
        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(EndOfFrame);
        std::suspend_always await_transform(WaitUntil w);
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& o) noexcept : m_Handle(std::exchange(o.m_Handle, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (m_Handle) m_Handle.destroy();
            m_Handle = std::exchange(o.m_Handle, {});
        }
        return *this;
    }
    ~Routine() {
        if (m_Handle) m_Handle.destroy();
    }
    Handle Release() { return std::exchange(m_Handle, {}); }

private:
    explicit Routine(Handle h) : m_Handle(h) {}
    Handle m_Handle;
};

/// Names one started routine so it can be stopped. Empty when none runs.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

class Component;

/// Runs every started routine. Owned by the SceneManager.
class RoutineScheduler {
public:
    ~RoutineScheduler();

    RoutineHandle Start(Component* owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(const Component* owner);
    bool IsRunning(RoutineHandle handle) const;
    std::size_t Count() const;

    /// Resumes routines waiting for a time, a frame or a condition.
    void RunFrame();
    /// Resumes routines waiting for the end of the frame.
    void RunEndOfFrame();

private:
    struct Entry {
        std::uint64_t id;
        const Component* owner;
        Routine::Handle handle;
        bool dead = false;
    };
    bool Ready(const Entry& e, bool endOfFrame) const;
    void Resume(std::size_t index);
    void Run(bool endOfFrame);
    void Compact();

    std::vector<Entry> m_Entries;
    std::uint64_t m_NextID = 1;
    std::uint64_t m_Running = 0; // id of the routine being resumed, whose frame must not be destroyed yet
    int m_Depth = 0;
};

} // namespace engine
