/*
 * Turns sprite names into SVG paths under g_Root and reads each picture's size from the text of
 * its opening tag, without rasterising it. ShapeOf reads a file on the first question about a name
 * and keeps the answer in g_Shapes, failures included, so a file changed later is not noticed
 * until SetRoot clears the map. Fault builds on these lookups and can also try the real SVG
 * loader.
 */
#include "engine/render/Sprites.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <unordered_map>
#include <vector>

#include <SDL_image.h>
#include <fmt/format.h>

#include "engine/platform/DataError.h"
#include "engine/platform/DataFile.h"

namespace engine {

namespace {
std::filesystem::path g_Root = "assets";
// The defaults are the answer for a missing or unreadable sprite: square, with no size.
struct Shape {
    bool readable = false; // an <svg> tag with a size
    float aspect = 1.0f;
    glm::vec2 size{0.0f};
};
std::unordered_map<std::string, Shape> g_Shapes;

// Names come from data files: anything that is not a plain file name is refused rather than followed.
bool IsPlainName(const std::string& name) {
    // A NUL is refused because it would cut the path short once it is passed on as a C string.
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos &&
           name.find('\0') == std::string::npos;
}

// The opening <svg ...> tag, quotes respected.
std::string SvgTag(const std::string& svg) {
    for (std::size_t at = svg.find("<svg"); at != std::string::npos; at = svg.find("<svg", at + 1)) {
        const char next = at + 4 < svg.size() ? svg[at + 4] : '\0';
        // The name has to end here, so a longer tag name that merely begins with "svg" is passed
        // over.
        if (!std::isspace(static_cast<unsigned char>(next)) && next != '>') continue;
        char quote = 0;
        for (std::size_t i = at; i < svg.size(); ++i) {
            // Inside quotes a '>' is part of the value and does not end the tag; only the quote
            // character that opened the value closes it.
            if (quote) {
                if (svg[i] == quote) quote = 0;
            } else if (svg[i] == '"' || svg[i] == '\'') {
                quote = svg[i];
            } else if (svg[i] == '>') {
                return svg.substr(at, i - at + 1);
            }
        }
        // The tag is never closed, so there is nothing to read attributes from.
        return {};
    }
    return {};
}

// The value of attribute `name` in `tag`, or nullopt.
std::optional<std::string> Attribute(const std::string& tag, const std::string& name) {
    for (std::size_t at = tag.find(name); at != std::string::npos; at = tag.find(name, at + 1)) {
        // White space has to come before the name, or "width" would be found inside
        // "stroke-width".
        if (at == 0 || !std::isspace(static_cast<unsigned char>(tag[at - 1]))) continue;
        std::size_t i = at + name.size();
        while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
        if (i >= tag.size() || tag[i] != '=') continue;
        ++i;
        while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
        if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) continue;
        const std::size_t close = tag.find(tag[i], i + 1);
        if (close == std::string::npos) return std::nullopt;
        return tag.substr(i + 1, close - i - 1);
    }
    return std::nullopt;
}

// Numbers separated by spaces or commas; a unit after a number ("100px") is ignored.
std::vector<float> Numbers(std::string text) {
    // "0,0,200,100" and "0 0 200 100" give the same four numbers, and "100px 50%" gives 100 and
    // 50. The first token that does not start with a number ends the list.
    std::replace(text.begin(), text.end(), ',', ' ');
    std::vector<float> out;
    const char* p = text.c_str();
    for (;;) {
        char* end = nullptr;
        const float v = std::strtof(p, &end);
        if (end == p) break;
        out.push_back(v);
        p = end;
        while (*p && !std::isspace(static_cast<unsigned char>(*p))) ++p;
    }
    return out;
}

Shape ReadShape(const std::filesystem::path& file) {
    std::string text;
    try {
        text = ReadDataFile(file);
    } catch (const DataError&) {
        return {};
    }
    const std::string tag = SvgTag(text);
    float w = 0.0f, h = 0.0f;
    // A viewBox holds x, y, width and height, so "0 0 200 100" gives 200 × 100 and an aspect of 2.
    // Width and height attributes count only when there is no viewBox of four numbers; a viewBox
    // with a zero side is not replaced by them.
    if (auto box = Attribute(tag, "viewBox"); box && Numbers(*box).size() == 4) {
        w = Numbers(*box)[2];
        h = Numbers(*box)[3];
    } else if (auto width = Attribute(tag, "width"), height = Attribute(tag, "height"); width && height) {
        const auto ws = Numbers(*width), hs = Numbers(*height);
        if (!ws.empty() && !hs.empty()) w = ws[0], h = hs[0];
    }
    const float aspect = (w > 0.0f && h > 0.0f) ? w / h : 0.0f;
    // Also refuses an infinite side: infinity over 5 is not finite, and 5 over infinity is 0.
    if (!std::isfinite(aspect) || aspect <= 0.0f) return {};
    return {true, aspect, {w, h}};
}
} // namespace

void Sprites::SetRoot(const std::filesystem::path& assetsRoot) {
    g_Root = assetsRoot;
    // Shapes are keyed by name and not by path, so those of the old root would answer for the new
    // one.
    g_Shapes.clear();
}

const std::filesystem::path& Sprites::Root() { return g_Root; }

std::filesystem::path Sprites::PathOf(const std::string& name) {
    if (!IsPlainName(name)) return {};
    return g_Root / "sprites" / (name + ".svg");
}

bool Sprites::Exists(const std::string& name) {
    const auto path = PathOf(name);
    std::error_code ec;
    // The error_code overload reports a failed lookup as false instead of throwing.
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

// The reference stays valid while other names are added, since an unordered_map does not move its
// elements, but not past SetRoot.
static const Shape& ShapeOf(const std::string& name) {
    if (auto it = g_Shapes.find(name); it != g_Shapes.end()) return it->second;
    return g_Shapes.emplace(name, Sprites::Exists(name) ? ReadShape(Sprites::PathOf(name)) : Shape{}).first->second;
}

bool Sprites::IsReadable(const std::string& name) { return ShapeOf(name).readable; }

float Sprites::AspectRatio(const std::string& name) { return ShapeOf(name).aspect; }

glm::vec2 Sprites::Size(const std::string& name) { return ShapeOf(name).size; }
// The first check that fails gives the answer, and the costly one comes last. Readability has to
// be tested before size and aspect, because an unreadable sprite reports (0, 0) and 1, which would
// give a misleading reason.
std::optional<std::string> Sprites::Fault(const std::string& name, bool rasterise) {
    const std::filesystem::path file = PathOf(name);
    if (file.empty()) return "not a plain sprite name";
    if (!Exists(name)) return std::string(kNoFile);
    if (!IsReadable(name)) return "not an SVG with a size";
    const glm::vec2 size = Size(name);
    if (std::max(size.x, size.y) > kMaxSide || std::min(size.x, size.y) < 1.0f)
        return fmt::format("{:g} x {:g} is no size to draw (1 to {:g} a side)", size.x, size.y, kMaxSide);
    const float aspect = AspectRatio(name);
    // A 900 × 100 picture passes the size check but is refused here with an aspect of 9.
    if (aspect < kMinAspect || aspect > kMaxAspect)
        return fmt::format("{:.3g} times as wide as high (1/8 to 8 can be drawn)", aspect);
    if (!rasterise) return std::nullopt;
    // The renderer's own loader, at a small size: what it refuses, the game cannot draw.
    SDL_RWops* in = SDL_RWFromFile(file.string().c_str(), "rb");
    SDL_Surface* surface = in ? IMG_LoadSizedSVG_RW(in, 0, 16) : nullptr;
    if (in) SDL_RWclose(in);
    if (!surface) return std::string("does not load: ") + SDL_GetError();
    SDL_FreeSurface(surface);
    return std::nullopt;
}

} // namespace engine
