#pragma once
#include "engine/platform/Clock.h"

namespace engine {

/// A clock that stands still until told otherwise; for tests.
class FakeClock final : public Clock {
public:
    explicit FakeClock(DateTime start) : m_Now(start) {}

    DateTime Now() const override { return m_Now; }
    void Set(DateTime now) { m_Now = now; }
    /// Moves the clock by `delta` (negative moves it back, as a user changing the device clock would).
    void Advance(std::chrono::seconds delta) { m_Now += delta; }

private:
    DateTime m_Now;
};

} // namespace engine
