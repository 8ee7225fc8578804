#pragma once

namespace engine {

/// The shape of a tween's progress over time.
/// Numbered from 1 in this order: screens pick a curve by its number (1 to 3 are Linear, InSine, OutSine),
/// so never reorder or insert; append new curves at the end.
enum class Ease {
    Linear = 1,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    /// Darts to the end, falls back part of the way twice (less the second time) and lands there; stays in [0, 1].
    Flash,
};

/// The curve of a tween that names none: a gentle slow-down.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

/// Eased progress for time progress t. t is clamped to [0, 1]; the result is exactly 0 at t = 0 and exactly 1
/// at t = 1 for every curve, so a finished tween lands on its end value. Back and elastic curves overshoot between.
float EaseValue(Ease ease, float t);

} // namespace engine
