/*
 * Loads the turning points of each fish kind's tail and fin and finds them by fish id. Load fills
 * the map through ReadPivot, and LoadShipped wraps it for the table beside the sprites, whose
 * absence gives an empty map. Find returns a pointer into that map, so it must not be used after
 * the FishParts is gone.
 */
#include "game/gamedata/FishParts.h"

#include "engine/platform/JsonDocument.h"
#include "engine/render/Sprites.h"

namespace game {

namespace {
// An empty array is a valid way to give no pivot. The borders count as inside, so [0.5, 1] is
// accepted and [0.5, 1.1] is refused.
std::optional<glm::vec2> ReadPivot(const engine::JsonNode& node) {
    const std::vector<engine::JsonNode> xy = node.Items();
    if (xy.empty()) return std::nullopt;
    if (xy.size() != 2) node.Fail("expected [x, y] or []");
    const glm::vec2 pivot(xy[0].AsFloat(), xy[1].AsFloat());
    if (pivot.x < 0.0f || pivot.x > 1.0f || pivot.y < 0.0f || pivot.y > 1.0f) node.Fail("pivot outside the picture");
    return pivot;
}
} // namespace

FishParts FishParts::Load(const std::filesystem::path& file) {
    const engine::JsonDocument document = engine::JsonDocument::Load(file);
    FishParts parts;
    for (const engine::JsonNode& kind : document.Root().Get("m_FishParts").Items()) {
        kind.CheckKeys({"m_ID", "tail", "fin"});
        // A repeated id replaces the earlier entry.
        parts.m_Kinds[kind.Get("m_ID").AsInt()] = {ReadPivot(kind.Get("tail")), ReadPivot(kind.Get("fin"))};
    }
    return parts;
}

std::shared_ptr<const FishParts> FishParts::LoadShipped() {
    const std::filesystem::path file = engine::Sprites::Root() / "fish_parts.json";
    // A name that cannot even be examined is read, so the reader refuses it by name.
    std::error_code error;
    const bool present = std::filesystem::exists(file, error) || error;
    return std::make_shared<const FishParts>(present ? Load(file) : FishParts{});
}

const FishPartPivots* FishParts::Find(int fishID) const {
    const auto found = m_Kinds.find(fishID);
    return found == m_Kinds.end() ? nullptr : &found->second;
}

} // namespace game
