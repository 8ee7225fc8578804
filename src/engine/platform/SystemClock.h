#pragma once
#include "engine/platform/Clock.h"

namespace engine {

/// The device clock in the device's time zone.
class SystemClock final : public Clock {
public:
    DateTime Now() const override;
};

} // namespace engine
