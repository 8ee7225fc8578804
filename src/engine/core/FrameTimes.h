#pragma once
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

namespace engine {

/// Frame times of a run, in constant memory however long it lasts: a histogram of 0.01 ms steps up to
/// 100 ms (longer frames count as 100 ms in the percentiles, but fully in the mean).
class FrameTimes {
public:
    static constexpr double kStepMs = 0.01;
    static constexpr std::size_t kSteps = 10000;

    void Add(double seconds) {
        const double ms = std::max(0.0, seconds * 1000.0);
        const auto step = std::min(static_cast<std::size_t>(ms / kStepMs), kSteps - 1);
        ++m_Counts[step];
        ++m_Count;
        m_SumMs += ms;
    }
    std::uint64_t Count() const { return m_Count; }
    double MeanMs() const { return m_Count ? m_SumMs / static_cast<double>(m_Count) : 0.0; }
    /// The time that a share `q` (0..1) of the frames took at most, to the step above; 0 with no frames.
    double PercentileMs(double q) const {
        if (!m_Count) return 0.0;
        const auto wanted = static_cast<std::uint64_t>(std::max(1.0, q * static_cast<double>(m_Count) + 0.5));
        std::uint64_t seen = 0;
        for (std::size_t i = 0; i < kSteps; ++i)
            if ((seen += m_Counts[i]) >= wanted) return static_cast<double>(i + 1) * kStepMs;
        return static_cast<double>(kSteps) * kStepMs;
    }

private:
    std::array<std::uint64_t, kSteps> m_Counts{};
    std::uint64_t m_Count = 0;
    double m_SumMs = 0.0;
};

} // namespace engine
