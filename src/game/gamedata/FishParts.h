#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <unordered_map>

#include <glm/glm.hpp>

namespace game {

/// Where a fish kind's swaying parts turn: the tail's base and the front fin's root, as fractions of the
/// fish's picture (x to the right, y down), as the art generator wrote them into assets/fish_parts.json.
struct FishPartPivots {
    std::optional<glm::vec2> tail;
    std::optional<glm::vec2> fin;
};

/// The pivots of every fish kind, by fish id.
class FishParts {
public:
    /// Reads the table; a missing or malformed file, or a pivot outside the picture, is a DataError.
    static FishParts Load(const std::filesystem::path& file);
    /// The table beside the sprites (assets/fish_parts.json); empty when the art has none, so every fish
    /// is drawn whole.
    static std::shared_ptr<const FishParts> LoadShipped();

    /// None for a kind the table does not list: such a fish is drawn whole and does not sway.
    const FishPartPivots* Find(int fishID) const;

private:
    std::unordered_map<int, FishPartPivots> m_Kinds;
};

} // namespace game
