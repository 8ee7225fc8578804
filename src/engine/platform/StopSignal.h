#pragma once

namespace engine {

/// SIGTERM and SIGINT as a polite request to stop: the frame loop ends at the next frame and the run writes
/// what it was asked to write. A second one while stopping is absorbed (`timeout` signals the game and then
/// its whole process group, and a report lost to that would be lost for nothing); a third ends the process
/// at once, should the stop hang. SIGQUIT keeps its usual meaning and ends it at once.
class StopSignal {
public:
    /// Call once, before the engine starts (SDL is then told to leave these signals alone).
    static void Install();
    /// The signal that asked to stop first, or 0.
    static int Received();
};

} // namespace engine
