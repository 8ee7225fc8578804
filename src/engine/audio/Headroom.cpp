/*
 * Fits the summed effect voices into what the music leaves.
 */
#include "engine/audio/Headroom.h"

#include <algorithm>
#include <numeric>

namespace engine {

namespace {
constexpr float kMargin = 0.02f;
}

float HeadroomScale(float musicPart, std::span<const float> voiceParts) {
    const float voices = std::accumulate(voiceParts.begin(), voiceParts.end(), 0.0f);
    const float room = std::max(0.0f, 1.0f - kMargin - musicPart);
    if (voices <= room) return 1.0f;
    // The divisor exceeds a non-negative room, so it isn't zero: music 0.5 and voices 0.96 give
    // 0.48 / 0.96 = 0.5.
    return room / voices;
}

} // namespace engine
