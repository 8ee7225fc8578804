// The JSON data loader on any bytes: a document parses or is refused with a DataError; every value of a
// parsed one can be read as each kind and placed; a text table file loads or is refused.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/platform/DataError.h"
#include "engine/platform/JsonDocument.h"
#include "game/gamedata/GameTexts.h"

namespace {

template <typename Read>
void Try(Read read) {
    try {
        read();
    } catch (const engine::DataError&) {}
}

void Walk(const engine::JsonNode& node) {
    node.Position();
    Try([&] { node.AsInt(); });
    Try([&] { node.AsFloat(); });
    Try([&] { node.AsBool(); });
    Try([&] { node.AsString(); });
    Try([&] { node.CheckKeys({"id", "text"}); });
    if (node.Value().is_array()) {
        for (const engine::JsonNode& item : node.Items()) Walk(item);
    } else if (node.Value().is_object()) {
        for (const auto& [key, value] : node.Value().items()) Walk(node.Get(key));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    Try([&] { Walk(engine::JsonDocument::Parse(text, "fuzz.json").Root()); });

    static const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("finblade-fuzz-texts-" + std::to_string(::getpid()) + ".json");
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    Try([&] { game::GameTexts::LoadFile(file); });
    return 0;
}
