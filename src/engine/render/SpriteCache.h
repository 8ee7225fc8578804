#pragma once
#include <SDL2/SDL.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace engine {

/// The textures of one renderer's sprites, one texture per sprite. An SVG is rasterised at the largest pixel
/// height it is drawn at, rounded up to a bucket (steps of 1.25×), so a sprite that grows does not rasterise
/// again every frame, and a texture is never magnified by more than a quarter, except that no side is made
/// longer than the render target's longer side (a background drawn past the screen's edges needs no more
/// pixels than the screen has). A texture larger than any drawing of its sprite needed for a while is made
/// again at the size now needed; a new target size makes every texture again.
/// A sprite that is missing or cannot be read is logged once and drawn as a magenta square.
class SpriteCache {
public:
    static constexpr int kMinHeight = 8;
    static constexpr int kMaxHeight = 4096; ///< also the widest texture made
    /// Textures not drawn for this many frames are freed; one drawn only smaller for as long is made smaller.
    static constexpr std::uint64_t kEvictAfterFrames = 600;

    explicit SpriteCache(SDL_Renderer* renderer);
    ~SpriteCache();
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;

    /// The smallest bucket height at least `pixelHeight` (clamped to [kMinHeight, kMaxHeight]).
    static int Bucket(float pixelHeight);

    struct Texture {
        SDL_Texture* texture = nullptr;
        bool placeholder = false;
    };
    /// The texture to draw `name` at `pixelHeight` pixels high; never null.
    Texture Get(const std::string& name, float pixelHeight);
    /// The size of what is drawn on (once a frame, before drawing); zero: no bound but kMaxHeight.
    void SetTargetSize(int width, int height);

    /// Frees what has not been drawn for a while; called once per frame.
    void EndFrame();

    std::size_t TextureCount() const;
    std::uint64_t RasterCount() const { return m_Rasterised; }

private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        int height = 0;
        std::uint64_t lastUsed = 0;
        int needed = 0;                // the largest height asked for since `since`
        std::uint64_t since = 0;
    };
    void Clear();
    SDL_Texture* Rasterise(const std::string& name, int height);

    SDL_Renderer* m_Renderer;
    SDL_Texture* m_Placeholder = nullptr;
    std::unordered_map<std::string, Entry> m_Textures;
    int m_TargetLongest = 0;
    std::unordered_set<std::string> m_Broken;                         // missing or unreadable, logged once
    std::uint64_t m_Frame = 0;
    std::uint64_t m_Rasterised = 0;
};

} // namespace engine
