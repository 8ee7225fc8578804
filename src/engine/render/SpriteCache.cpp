/*
 * Keeps one texture per sprite name, rasterised from its SVG and replaced when a larger one is
 * needed. Get finds or makes the entry, taking the sprite's shape from Sprites; a name that fails
 * goes into m_Broken and is answered with the placeholder from then on. SetTargetSize belongs
 * before a frame's drawing and EndFrame after it, since EndFrame advances the frame counter by
 * which entries age.
 */
#include "engine/render/SpriteCache.h"

#include <SDL2/SDL_image.h>
#include <algorithm>
#include <cmath>
#include <spdlog/spdlog.h>
#include <stdexcept>

#include "engine/render/Sprites.h"

namespace engine {

namespace {
constexpr float kBucketStep = 1.25f;
} // namespace

SpriteCache::SpriteCache(SDL_Renderer* renderer) : m_Renderer(renderer) {
    m_Placeholder = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
    if (!m_Placeholder) throw std::runtime_error(std::string("cannot create a texture: ") + SDL_GetError());
    const Uint32 magenta = 0xFFFF00FF;
    SDL_UpdateTexture(m_Placeholder, nullptr, &magenta, sizeof magenta);
    SDL_SetTextureBlendMode(m_Placeholder, SDL_BLENDMODE_BLEND);
}

// The renderer is borrowed and has to outlive the cache, because destroying it frees its textures
// too.
SpriteCache::~SpriteCache() {
    Clear();
    SDL_DestroyTexture(m_Placeholder);
}

// Leaves m_Broken alone, so a failed name is not tried or logged again after a change of target
// size.
void SpriteCache::Clear() {
    for (auto& [name, entry] : m_Textures) SDL_DestroyTexture(entry.texture);
    m_Textures.clear();
}

void SpriteCache::SetTargetSize(int width, int height) {
    const int longest = std::max({width, height, 0});
    // Going from 1280×720 to 1280×800 keeps the textures, since the bound depends on the longer
    // side alone.
    if (longest == m_TargetLongest) return;
    m_TargetLongest = longest;
    Clear(); // made again at the sizes drawn on the new target
}

int SpriteCache::Bucket(float pixelHeight) {
    if (!(pixelHeight > kMinHeight)) return kMinHeight; // also NaN
    if (pixelHeight >= kMaxHeight) return kMaxHeight;
    // For 100 pixels: log(12.5) / log(1.25) is about 11.3, so 12 steps, and 8 × 1.25^12 = 116.4
    // gives 117. The small subtractions keep rounding noise from lifting an exact step, such as
    // 10, to the next one.
    const float steps = std::ceil(std::log(pixelHeight / kMinHeight) / std::log(kBucketStep) - 1e-4f);
    const int height = static_cast<int>(std::ceil(kMinHeight * std::pow(kBucketStep, steps) - 1e-3f));
    return std::clamp(height, kMinHeight, kMaxHeight);
}

SpriteCache::Texture SpriteCache::Get(const std::string& name, float pixelHeight) {
    if (m_Broken.contains(name)) return {m_Placeholder, true};
    // No side longer than the target's longest (or kMaxHeight): very wide sprites are bounded by their width.
    const float longest = static_cast<float>(m_TargetLongest > 0 ? std::min(m_TargetLongest, kMaxHeight) : kMaxHeight);
    const float aspect = Sprites::AspectRatio(name);
    // With a longest side of 1920, a 4:1 sprite may be 480 high, which makes it 1920 wide; a tall
    // sprite is bounded by its height.
    const int bound = std::max(1, static_cast<int>(longest / std::max(aspect, 1.0f)));
    const int height = std::min(Bucket(pixelHeight), bound);
    Entry& entry = m_Textures[name];
    if (!entry.texture || height > entry.height) {
        SDL_Texture* texture = Rasterise(name, height);
        if (!texture) {
            SDL_DestroyTexture(entry.texture);
            m_Textures.erase(name);
            m_Broken.insert(name);
            return {m_Placeholder, true};
        }
        // Only a new entry starts a period; growing the texture does not restart it.
        if (!entry.texture) entry.since = m_Frame;
        SDL_DestroyTexture(entry.texture);
        entry.texture = texture;
        entry.height = height;
    }
    entry.lastUsed = m_Frame;
    entry.needed = std::max(entry.needed, height);
    return {entry.texture, false};
}

SDL_Texture* SpriteCache::Rasterise(const std::string& name, int height) {
    if (!Sprites::Exists(name)) {
        spdlog::warn("Sprite '{}' not found at {}", name, Sprites::PathOf(name).string());
        return nullptr;
    }
    if (!Sprites::IsReadable(name)) {
        spdlog::warn("Sprite '{}' is not an SVG with a size: {}", name, Sprites::PathOf(name).string());
        return nullptr;
    }
    SDL_RWops* file = SDL_RWFromFile(Sprites::PathOf(name).string().c_str(), "rb");
    // Width 0 lets SDL_image derive the width from the height. The loader leaves the file open, so
    // it is closed here.
    SDL_Surface* surface = file ? IMG_LoadSizedSVG_RW(file, 0, height) : nullptr;
    if (file) SDL_RWclose(file);
    SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(m_Renderer, surface) : nullptr;
    if (surface) SDL_FreeSurface(surface);
    if (!texture) {
        spdlog::warn("Sprite '{}' cannot be drawn: {}", name, SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    ++m_Rasterised;
    return texture;
}

void SpriteCache::EndFrame() {
    ++m_Frame;
    for (auto it = m_Textures.begin(); it != m_Textures.end();) {
        Entry& e = it->second;
        // Unused for a while, or drawn only smaller than made: freed, and made at the size needed when drawn.
        const bool periodOver = m_Frame - e.since > kEvictAfterFrames;
        // Has to be read before `needed` is reset below. A texture 457 high whose sprite needed at
        // most 117 during the period is dropped, and the next Get makes it at 117.
        const bool drop = m_Frame - e.lastUsed > kEvictAfterFrames || (periodOver && e.needed < e.height);
        if (periodOver) {
            e.since = m_Frame;
            e.needed = 0;
        }
        if (drop) SDL_DestroyTexture(e.texture);
        it = drop ? m_Textures.erase(it) : std::next(it);
    }
}

std::size_t SpriteCache::TextureCount() const { return m_Textures.size(); }

} // namespace engine
