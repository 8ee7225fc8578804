#pragma once

#include <cstdint>
#include <functional>

#include "engine/tween/Ease.h"

namespace engine {

/// A handle to a tween started by a TweenManager: just an id, cheap to copy and store. The default handle
/// names no tween. Ids are never reused, so a handle kept after its tween ended is harmless: the manager
/// answers "not active" and ignores kills.
struct Tween {
    std::uint64_t id = 0;

    friend bool operator==(Tween, Tween) = default;
};

/// How a looping tween starts its next pass.
enum class LoopType {
    Restart, ///< jump back to the start values and play forward again
    Yoyo,    ///< play backward to the start values, then forward again, and so on
};

/// How a tween plays. Fields in declaration order, for designated initialisers:
/// `{.ease = Ease::InOutSine, .loops = -1, .loopType = LoopType::Yoyo}`.
struct TweenOptions {
    /// Curve of a single motion; the steps of a sequence carry their own.
    Ease ease = kDefaultEase;
    /// Seconds before the first pass only. Start values are read when the delay has run out.
    double delay = 0.0;
    /// Number of passes; negative plays forever (-1 by convention), 0 plays once. A tween lasting no time plays once.
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    /// Key for TweenManager::KillTarget, usually the address of what is animated. Null: no key.
    const void* target = nullptr;
    /// Checked before each frame's work; once it returns false the tween is dropped without touching its
    /// target or running its completion. Absent: always alive.
    std::function<bool()> alive = {};
    /// Runs once after the last pass, with the end values already set. Never runs for a tween that loops
    /// forever unless it is killed with complete = true. May be absent.
    std::function<void()> onComplete = {};
};

} // namespace engine
