#pragma once
#include <span>

namespace engine {

/// The factor by which every effect's level is scaled so that the mix cannot clip: the loudest the sum
/// can be is `musicPart` (the music's level times its file's peak) plus each voice's level times its
/// file's peak, and that must stay at or below full scale, with a small margin for the rounding of the
/// mixer's levels. 1 while everything fits; 0 when the music alone fills the scale.
float HeadroomScale(float musicPart, std::span<const float> voiceParts);

} // namespace engine
