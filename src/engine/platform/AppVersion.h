#pragma once
#include <string_view>

namespace engine {

/// The application's version string, e.g. "0.1.0", as set by the build.
std::string_view AppVersion();

} // namespace engine
