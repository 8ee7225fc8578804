#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

#include <tweeny/easing.h>

namespace engine {
namespace {

// Number of times the flash curve reaches the end value (counting the last); odd, so it arrives rather than returns.
constexpr float kFlashArrivals = 5.0f;

// Reaches the end at t = 1/5, 3/5 and 1 and falls back between, less each time: the envelope (1 - t) shrinks the dips.
float Flash(float t) {
    const float swing = 0.5f * (1.0f + std::cos(kFlashArrivals * std::numbers::pi_v<float> * t));
    return 1.0f - (1.0f - t) * swing;
}

} // namespace

float EaseValue(Ease ease, float t) {
    // Pinning the ends also hides the libraries' small misses there (the exponential curves stop 2^-10 short).
    if (!(t > 0.0f)) {
        return 0.0f;
    }
    if (t >= 1.0f) {
        return 1.0f;
    }
    using E = tweeny::easing;
    switch (ease) {
    case Ease::Linear:
        return E::linear.run(t, 0.0f, 1.0f);
    case Ease::InSine:
        return E::sinusoidalIn.run(t, 0.0f, 1.0f);
    case Ease::OutSine:
        return E::sinusoidalOut.run(t, 0.0f, 1.0f);
    case Ease::InOutSine:
        return E::sinusoidalInOut.run(t, 0.0f, 1.0f);
    case Ease::InQuad:
        return E::quadraticIn.run(t, 0.0f, 1.0f);
    case Ease::OutQuad:
        return E::quadraticOut.run(t, 0.0f, 1.0f);
    case Ease::InOutQuad:
        return E::quadraticInOut.run(t, 0.0f, 1.0f);
    case Ease::InCubic:
        return E::cubicIn.run(t, 0.0f, 1.0f);
    case Ease::OutCubic:
        return E::cubicOut.run(t, 0.0f, 1.0f);
    case Ease::InOutCubic:
        return E::cubicInOut.run(t, 0.0f, 1.0f);
    case Ease::InQuart:
        return E::quarticIn.run(t, 0.0f, 1.0f);
    case Ease::OutQuart:
        return E::quarticOut.run(t, 0.0f, 1.0f);
    case Ease::InOutQuart:
        return E::quarticInOut.run(t, 0.0f, 1.0f);
    case Ease::InQuint:
        return E::quinticIn.run(t, 0.0f, 1.0f);
    case Ease::OutQuint:
        return E::quinticOut.run(t, 0.0f, 1.0f);
    case Ease::InOutQuint:
        return E::quinticInOut.run(t, 0.0f, 1.0f);
    case Ease::InExpo:
        return E::exponentialIn.run(t, 0.0f, 1.0f);
    case Ease::OutExpo:
        return E::exponentialOut.run(t, 0.0f, 1.0f);
    case Ease::InOutExpo:
        return E::exponentialInOut.run(t, 0.0f, 1.0f);
    case Ease::InCirc:
        return E::circularIn.run(t, 0.0f, 1.0f);
    case Ease::OutCirc:
        return E::circularOut.run(t, 0.0f, 1.0f);
    case Ease::InOutCirc:
        return E::circularInOut.run(t, 0.0f, 1.0f);
    case Ease::InElastic:
        return E::elasticIn.run(t, 0.0f, 1.0f);
    case Ease::OutElastic:
        return E::elasticOut.run(t, 0.0f, 1.0f);
    case Ease::InOutElastic:
        return E::elasticInOut.run(t, 0.0f, 1.0f);
    case Ease::InBack:
        return E::backIn.run(t, 0.0f, 1.0f);
    case Ease::OutBack:
        return E::backOut.run(t, 0.0f, 1.0f);
    case Ease::InOutBack:
        return E::backInOut.run(t, 0.0f, 1.0f);
    case Ease::InBounce:
        return E::bounceIn.run(t, 0.0f, 1.0f);
    case Ease::OutBounce:
        return E::bounceOut.run(t, 0.0f, 1.0f);
    case Ease::InOutBounce:
        return E::bounceInOut.run(t, 0.0f, 1.0f);
    case Ease::Flash:
        return Flash(t);
    }
    return t; // a value cast from outside the enumeration moves linearly
}

} // namespace engine
