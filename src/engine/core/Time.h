#pragma once
#include <cstdint>

namespace engine {

/// Frame clock of the running game. The frame loop writes it; everything else only reads it.
/// Game time (`time`, `deltaTime`) advances with frames; a stall never reports more than `kMaxDeltaTime`.
/// Every clock is a double: a float stops resolving a 60 Hz frame after a few days of game time.
struct Time {
    static constexpr double kMaxDeltaTime = 1.0 / 3.0;

    static inline double deltaTime = 0.0;         ///< game seconds of the current frame (capped, scaled)
    static inline double unscaledDeltaTime = 0.0; ///< the same frame before timeScale
    /// How fast game time runs: 1 normally, 0 freezes everything that runs on game time (a paused match)
    /// while screens animate on unscaledDeltaTime.
    static inline double timeScale = 1.0;
    static inline double time = 0.0;                 ///< game seconds since start
    static inline double unscaledTime = 0.0;         ///< the same, counting frames at a timeScale of 0 too
    static inline double realtimeSinceStartup = 0.0; ///< wall seconds since start (running time)
    static inline std::uint64_t frameCount = 0;

    /// Starts a new frame of `dt` seconds (capped at kMaxDeltaTime) and `wallDt` real seconds.
    static void Advance(double dt, double wallDt) {
        unscaledDeltaTime = dt > kMaxDeltaTime ? kMaxDeltaTime : (dt < 0.0 ? 0.0 : dt);
        deltaTime = unscaledDeltaTime * timeScale;
        time += deltaTime;
        unscaledTime += unscaledDeltaTime;
        realtimeSinceStartup += wallDt;
        ++frameCount;
    }
    static void Reset() {
        deltaTime = 0.0;
        unscaledDeltaTime = 0.0;
        timeScale = 1.0;
        time = 0.0;
        unscaledTime = 0.0;
        realtimeSinceStartup = 0.0;
        frameCount = 0;
    }
};

} // namespace engine
