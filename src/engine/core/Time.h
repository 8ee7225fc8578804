#pragma once
#include <cstdint>

namespace engine {

/// Frame clock of the running game. The frame loop writes it; everything else only reads it.
/// Game time (`time`, `deltaTime`) advances with frames; a stall never reports more than `kMaxDeltaTime`.
/// Every clock is a double: a float stops resolving a 60 Hz frame after a few days of game time.
struct Time {
    static constexpr double kMaxDeltaTime = 1.0 / 3.0;

    static inline double deltaTime = 0.0;            ///< seconds of the current frame (capped)
    static inline double time = 0.0;                 ///< game seconds since start
    static inline double realtimeSinceStartup = 0.0; ///< wall seconds since start (running time)
    static inline std::uint64_t frameCount = 0;

    /// Starts a new frame of `dt` seconds (capped at kMaxDeltaTime) and `wallDt` real seconds.
    static void Advance(double dt, double wallDt) {
        deltaTime = dt > kMaxDeltaTime ? kMaxDeltaTime : (dt < 0.0 ? 0.0 : dt);
        time += deltaTime;
        realtimeSinceStartup += wallDt;
        ++frameCount;
    }
    static void Reset() {
        deltaTime = 0.0;
        time = 0.0;
        realtimeSinceStartup = 0.0;
        frameCount = 0;
    }
};

} // namespace engine
