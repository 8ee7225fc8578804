/*
 * Exposes the build's FINBLADE_VERSION macro as a string view.
 */
#include "engine/platform/AppVersion.h"

namespace engine {

std::string_view AppVersion() { return FINBLADE_VERSION; }

} // namespace engine
