#pragma once
#include <cstdint>
#include <random>

namespace engine {

/// A seeded uniform random source. The same seed gives the same draws on every platform:
/// only the Mersenne Twister's raw output is used (the standard distributions differ between
/// standard libraries).
class Random {
public:
    explicit Random(std::uint32_t seed);

    /// The process-wide source; seeded from the device at start, reseeded by `--seed N` or by tests.
    static Random& Default();

    void Seed(std::uint32_t seed);
    /// The seed last given, so a run can be repeated.
    std::uint32_t GetSeed() const { return m_Seed; }

    /// Integer in [min, maxExclusive): min included, maxExclusive excluded. Returns min when the range is empty.
    int RangeInt(int min, int maxExclusive);
    /// Float in [min, max], both ends included.
    float RangeFloat(float min, float max);
    /// Float in [0, 1], both ends included.
    float Value01();
    /// True with a probability of `percent` per cent: 0 or less never, 100 or more always.
    bool Chance(float percent);

private:
    std::uint32_t m_Seed;
    std::mt19937 m_Engine;
};

} // namespace engine
