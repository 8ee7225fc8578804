#include "engine/platform/Random.h"

#include <algorithm>

namespace engine {

namespace {
constexpr std::uint64_t kEngineOutputs = std::uint64_t{1} << 32;
constexpr float kTopBitsMax = 16777215.0f; // 2^24 - 1: a float holds 24 bits exactly
} // namespace

Random::Random(std::uint32_t seed) : m_Seed(seed), m_Engine(seed) {}

Random& Random::Default() {
    static Random instance{std::random_device{}()};
    return instance;
}

void Random::Seed(std::uint32_t seed) {
    m_Seed = seed;
    m_Engine.seed(seed);
}

int Random::RangeInt(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    const std::uint64_t span = static_cast<std::uint64_t>(std::int64_t{maxExclusive} - min);
    // Reject the top partial block of outputs so every value is equally likely.
    const std::uint64_t limit = kEngineOutputs - kEngineOutputs % span;
    std::uint64_t draw = m_Engine();
    while (draw >= limit) draw = m_Engine();
    return static_cast<int>(min + static_cast<std::int64_t>(draw % span));
}

float Random::RangeFloat(float min, float max) {
    const float value = min + (max - min) * Value01();
    // Rounding must not step outside the promised range.
    return std::clamp(value, std::min(min, max), std::max(min, max));
}

float Random::Value01() { return static_cast<float>(m_Engine() >> 8) / kTopBitsMax; }

bool Random::Chance(float percent) {
    // A draw in [0, 100): percent 100 always passes, 0 never does.
    const double draw = static_cast<double>(m_Engine() >> 8) / static_cast<double>(1 << 24) * 100.0;
    return draw < percent;
}

} // namespace engine
