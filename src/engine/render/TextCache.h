#pragma once
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include <glm/glm.hpp>

namespace engine {

/// The game's two faces: Quicksand Bold for titles and numbers, DejaVu Sans for small text. A title
/// with characters Quicksand lacks (Cyrillic, Greek, …) is set in DejaVu Sans instead.
enum class Font { Title, Body };

/// Text rasterised by SDL_ttf, one texture per (text, font, pixel size, outline width). Glyphs are
/// rasterised white and tinted when drawn, so fading or recolouring a label does not rasterise it again.
class TextCache {
public:
    static constexpr int kMaxPixelSize = 512;
    /// Texts not drawn for this many frames are freed (timers and scores change every second).
    static constexpr std::uint64_t kEvictAfterFrames = 120;

    /// Throws std::runtime_error naming the file when a font is not installed.
    explicit TextCache(SDL_Renderer* renderer);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    static const char* FontFile(Font font);

    struct Text {
        SDL_Texture* fill = nullptr;
        SDL_Texture* outline = nullptr; ///< null without an outline; larger than fill by `outlinePx` per side
        glm::ivec2 size{0};             ///< of the fill
        int outlinePx = 0;
    };
    /// Null for empty text or text that cannot be rasterised.
    const Text* Get(const std::string& text, Font font, int pixelSize, int outlinePx);
    /// Pixel size of the rendered text (without outline).
    glm::ivec2 Measure(const std::string& text, Font font, int pixelSize);

    void EndFrame();
    std::size_t TextureCount() const { return m_Texts.size(); }

private:
    struct Entry {
        Text text;
        std::uint64_t lastUsed = 0;
    };
    TTF_Font* FontAt(Font font, int pixelSize);
    TTF_Font* FaceFor(const std::string& text, Font font, int pixelSize);
    SDL_Texture* Rasterise(TTF_Font* font, const std::string& text);

    SDL_Renderer* m_Renderer;
    std::map<std::pair<Font, int>, TTF_Font*> m_Fonts;
    std::map<std::tuple<std::string, Font, int, int>, Entry> m_Texts;
    std::uint64_t m_Frame = 0;
};

} // namespace engine
