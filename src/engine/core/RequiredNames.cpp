#include "engine/core/RequiredNames.h"

#include <string_view>

namespace engine {

namespace {
// Built on first use, so registrations from any file's static constants find it ready.
std::vector<RequiredName>& Registry() {
    static std::vector<RequiredName> names;
    return names;
}

// The path inside the source tree, as people know the file.
std::string SourcePath(std::string_view file) {
    const std::string_view root = FINBLADE_SOURCE_DIR "/";
    if (file.starts_with(root)) file.remove_prefix(root.size());
    return std::string(file);
}
} // namespace

void RequiredNames::Add(NameKind kind, std::string name, const std::source_location& where) {
    Registry().push_back({kind, std::move(name), SourcePath(where.file_name()) + ":" + std::to_string(where.line())});
}

const std::vector<RequiredName>& RequiredNames::All() { return Registry(); }

} // namespace engine
