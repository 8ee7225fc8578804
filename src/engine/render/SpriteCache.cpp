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

SpriteCache::~SpriteCache() {
    for (auto& [name, buckets] : m_Textures)
        for (auto& [height, entry] : buckets) SDL_DestroyTexture(entry.texture);
    SDL_DestroyTexture(m_Placeholder);
}

int SpriteCache::Bucket(float pixelHeight) {
    if (!(pixelHeight > kMinHeight)) return kMinHeight; // also NaN
    if (pixelHeight >= kMaxHeight) return kMaxHeight;
    const float steps = std::ceil(std::log(pixelHeight / kMinHeight) / std::log(kBucketStep) - 1e-4f);
    const int height = static_cast<int>(std::ceil(kMinHeight * std::pow(kBucketStep, steps) - 1e-3f));
    return std::clamp(height, kMinHeight, kMaxHeight);
}

SpriteCache::Texture SpriteCache::Get(const std::string& name, float pixelHeight) {
    if (m_Broken.contains(name)) return {m_Placeholder, true};
    // Very wide sprites are bounded by their width instead.
    const int widest = std::max(1, static_cast<int>(kMaxHeight / std::max(Sprites::AspectRatio(name), 1.0f)));
    const int height = std::min(Bucket(pixelHeight), widest);
    Entry& entry = m_Textures[name][height];
    if (!entry.texture) {
        entry.texture = Rasterise(name, height);
        if (!entry.texture) {
            m_Textures[name].erase(height);
            if (m_Textures[name].empty()) m_Textures.erase(name);
            m_Broken.insert(name);
            return {m_Placeholder, true};
        }
    }
    entry.lastUsed = m_Frame;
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
        auto& buckets = it->second;
        std::erase_if(buckets, [&](auto& item) {
            const bool stale = m_Frame - item.second.lastUsed > kEvictAfterFrames;
            if (stale) SDL_DestroyTexture(item.second.texture);
            return stale;
        });
        it = buckets.empty() ? m_Textures.erase(it) : std::next(it);
    }
}

std::size_t SpriteCache::TextureCount() const {
    std::size_t n = 0;
    for (auto& [name, buckets] : m_Textures) n += buckets.size();
    return n;
}

} // namespace engine
