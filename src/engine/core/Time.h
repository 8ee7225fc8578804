#pragma once
#include <cstdint>

namespace engine {

/// Frame clock of the running game. The frame loop writes it; everything else only reads it.
/// Game time (`time`, `deltaTime`) advances with frames; a stall never reports more than `kMaxDeltaTime`.
struct Time {
    static constexpr float kMaxDeltaTime = 1.0f / 3.0f;

    static inline float deltaTime = 0.0f;            ///< seconds of the current frame (capped)
    static inline float time = 0.0f;                 ///< game seconds since start
    static inline double realtimeSinceStartup = 0.0; ///< wall seconds since start (running time)
    static inline std::uint64_t frameCount = 0;

    /// Starts a new frame of `dt` seconds (capped at kMaxDeltaTime) and `wallDt` real seconds.
    static void Advance(float dt, double wallDt) {
        deltaTime = dt > kMaxDeltaTime ? kMaxDeltaTime : (dt < 0.0f ? 0.0f : dt);
        time += deltaTime;
        realtimeSinceStartup += wallDt;
        ++frameCount;
    }
    static void Reset() {
        deltaTime = 0.0f;
        time = 0.0f;
        realtimeSinceStartup = 0.0;
        frameCount = 0;
    }
};

} // namespace engine
