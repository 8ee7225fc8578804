#pragma once

namespace engine {

/// SIGTERM and SIGINT as a polite request to stop: the frame loop ends at the next frame and the run writes
/// what it was asked to write. A second signal of the same kind ends the process at once, as usual.
class StopSignal {
public:
    /// Call once, before the engine starts (SDL is then told to leave these signals alone).
    static void Install();
    /// The signal that asked to stop, or 0.
    static int Received();
};

} // namespace engine
