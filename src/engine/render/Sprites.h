#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include <glm/vec2.hpp>

namespace engine {

/// Where sprites live and what shape they have. A sprite named "Fish_3_lv_2" is the SVG file
/// <root>/sprites/Fish_3_lv_2.svg. Works without a renderer, so data checks can ask about sprites headless.
class Sprites {
public:
    /// The assets folder (the one holding sprites/). Set once at start-up; forgets what it learnt before.
    static void SetRoot(const std::filesystem::path& assetsRoot);
    static const std::filesystem::path& Root();

    /// The file of a sprite, or an empty path for a name that could reach outside the sprites folder.
    static std::filesystem::path PathOf(const std::string& name);
    static bool Exists(const std::string& name);
    /// Exists and is an SVG with a size (a viewBox, or a width and a height).
    static bool IsReadable(const std::string& name);
    /// Width over height, from the SVG's viewBox (or its width and height); 1 for a sprite that is
    /// missing or has no readable size, which is also the shape of the placeholder drawn for it.
    static float AspectRatio(const std::string& name);
    /// The sprite's own size: its viewBox (or width and height); (0, 0) when it has none.
    static glm::vec2 Size(const std::string& name);

    /// Wider or taller pictures are no art of ours and would tile or scale without end.
    static constexpr float kMinAspect = 1.0f / 8.0f, kMaxAspect = 8.0f;
    /// Sides of a sprite's own size (its viewBox), which screens take as reference pixels.
    static constexpr float kMaxSide = 16384.0f;
    /// Why the sprite cannot be drawn as the game draws it (missing, not an SVG with a size, an aspect
    /// outside [kMinAspect, kMaxAspect], and with `rasterise` a picture the rasteriser refuses), or
    /// nothing when it can. Rasterising is most of the cost: every sprite is a whole SVG parse.
    static std::optional<std::string> Fault(const std::string& name, bool rasterise = true);
    static constexpr const char* kNoFile = "no such file"; ///< the fault of a sprite that does not exist
};

} // namespace engine
