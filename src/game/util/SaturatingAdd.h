#pragma once

#include <algorithm>
#include <limits>

namespace game {

/// a + b, stopping at the ends of the int range instead of wrapping round: a counter at its largest
/// value stays there.
constexpr int SaturatingAdd(int a, long long b) {
    return static_cast<int>(std::clamp(a + b,
                                       static_cast<long long>(std::numeric_limits<int>::min()),
                                       static_cast<long long>(std::numeric_limits<int>::max())));
}

} // namespace game
