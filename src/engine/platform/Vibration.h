#pragma once

namespace engine {

/// The device's vibration motor. A desktop has none, so here a call only counts (for tests and the
/// run's report); the browser build drives a phone's motor through the browser's vibration call.
class Vibration {
public:
    static void Vibrate(int milliseconds);
    /// Calls so far in this process.
    static int Asked();
};

} // namespace engine
