#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/CurrentInstance.h"
#include "engine/tween/Motion.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSequence.h"

namespace engine {

/// Owns the running tweens and moves them on by the frame time. The app owns one and calls Step once per
/// frame, after Update and before LateUpdate, so values set by tweens are seen by LateUpdate and rendering.
///
/// Callbacks (getters, setters, liveness checks, completions) may start and kill tweens, including their own.
/// A tween started during Step first moves on the next Step. Step called from a callback does nothing.
class TweenManager : public CurrentInstance<TweenManager> {
public:
    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    /// Moves `motion` to its end in `duration` seconds. Nothing is read or set before the first Step.
    Tween Play(Motion motion, double duration, TweenOptions options = {});
    /// Plays the steps of `sequence` in order as one tween; `options.ease` is not used.
    Tween Play(TweenSequence sequence, TweenOptions options = {});

    /// Advances every tween by dt seconds (negative counts as 0). Finished, killed and dead tweens are
    /// removed at the end.
    void Step(double dt);

    /// Stops the tween. With complete = true its end values are set and its completion runs, as if it had
    /// finished (a tween that loops forever ends its current pass). Returns whether it was active.
    bool Kill(Tween tween, bool complete = false);
    /// Kill for every active tween started with `options.target` == target. Returns how many were stopped.
    std::size_t KillTarget(const void* target, bool complete = false);

    /// True from Play until the tween finishes or is killed (also while it waits out its delay).
    bool IsActive(Tween tween) const;
    std::size_t ActiveCount() const;

private:
    struct Entry;

    Tween Start(TweenSequence sequence, TweenOptions options);
    Entry* Find(Tween tween) const;
    void Finish(Entry& entry, bool complete);

    // Pointers, so an entry stays put while callbacks start tweens during Step.
    std::vector<std::unique_ptr<Entry>> m_Entries;
    std::uint64_t m_LastId = 0;
    bool m_Stepping = false;
};

} // namespace engine
