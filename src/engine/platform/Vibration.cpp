/*
 * Counts vibration calls in one process-wide atomic, whatever length is asked.
 */
#include "engine/platform/Vibration.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<int> g_Asked{0};
}

void Vibration::Vibrate(int /*milliseconds*/) { ++g_Asked; }

int Vibration::Asked() { return g_Asked; }

} // namespace engine
