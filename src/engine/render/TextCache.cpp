/*
 * Renders whole strings to white textures and keeps them until they go undrawn for a while. Get
 * clamps the request, looks it up and, on a miss, picks a face through FaceFor, which opens fonts
 * on demand through FontAt. Measure takes the same route to a face but makes no texture and keeps
 * none alive. EndFrame has to run once per frame, because entries age by its counter.
 */
#include "engine/render/TextCache.h"

#include <algorithm>
#include <filesystem>
#include <spdlog/spdlog.h>
#include <stdexcept>

namespace engine {

namespace {
// Whether `face` has a glyph for every character of the UTF-8 `text` (bad bytes count as missing).
bool Covers(TTF_Font* face, const std::string& text) {
    // Decodes one character per turn. The bytes D0 96 have a two-byte lead: D0 & 1F is 10, and (10
    // << 6) | 16 gives U+0416.
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80           ? 1
                           : (lead >> 5) == 0x6  ? 2
                           : (lead >> 4) == 0xE  ? 3
                           : (lead >> 3) == 0x1E ? 4
                                                 : 0;
        // Checked before the following bytes are read, so a character cut off at the end does not
        // read past the string.
        if (length == 0 || i + length > text.size()) return false;
        Uint32 code = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next >> 6) != 0x2) return false;
            code = (code << 6) | (next & 0x3F);
        }
        // Control characters such as a line break need no glyph.
        if (code >= 0x20 && !TTF_GlyphIsProvided32(face, code)) return false;
        i += length;
    }
    return true;
}
} // namespace

const char* TextCache::FontFile(Font font) {
    switch (font) {
    case Font::Title:
        return "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
    case Font::Body:
        return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    }
    return "";
}

TextCache::TextCache(SDL_Renderer* renderer) : m_Renderer(renderer) {
    // Both files are checked before TTF_Init: a constructor that throws runs no destructor, so
    // TTF_Quit would not be called.
    for (Font font : {Font::Title, Font::Body}) {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(FontFile(font), ec))
            throw std::runtime_error(std::string("font not installed: ") + FontFile(font) +
                                     " (install fonts-quicksand and fonts-dejavu-core)");
    }
    if (TTF_Init() != 0) throw std::runtime_error(std::string("cannot start SDL_ttf: ") + TTF_GetError());
}

TextCache::~TextCache() {
    for (auto& [key, entry] : m_Texts) {
        SDL_DestroyTexture(entry.text.fill);
        SDL_DestroyTexture(entry.text.outline);
    }
    // Fonts have to be closed while SDL_ttf is still running, so TTF_Quit comes last.
    for (auto& [key, font] : m_Fonts) TTF_CloseFont(font);
    TTF_Quit();
}

TTF_Font* TextCache::FontAt(Font font, int pixelSize) {
    // A reference to the map's slot, so the opened font is stored by assigning to it. Fonts stay
    // open until the cache is destroyed, one per face and size.
    TTF_Font*& open = m_Fonts[{font, pixelSize}];
    if (!open) {
        open = TTF_OpenFont(FontFile(font), pixelSize);
        if (!open) {
            spdlog::error("Cannot open font {}: {}", FontFile(font), TTF_GetError());
            // Removes the null slot made by the lookup; the next call tries to open the file
            // again.
            m_Fonts.erase({font, pixelSize});
            return nullptr;
        }
    }
    return open;
}

TTF_Font* TextCache::FaceFor(const std::string& text, Font font, int pixelSize) {
    TTF_Font* face = FontAt(font, pixelSize);
    // One character missing from the title face moves the whole string to the body face, so a line
    // never mixes the two.
    if (face && font == Font::Title && !Covers(face, text)) return FontAt(Font::Body, pixelSize);
    return face;
}

SDL_Texture* TextCache::Rasterise(TTF_Font* font, const std::string& text) {
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(m_Renderer, surface);
    SDL_FreeSurface(surface);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

const TextCache::Text* TextCache::Get(const std::string& text, Font font, int pixelSize, int outlinePx) {
    if (text.empty() || pixelSize <= 0) return nullptr;
    // Clamped before the key is built, so requests for 600 and 512 pixels share one entry.
    pixelSize = std::min(pixelSize, kMaxPixelSize);
    outlinePx = std::clamp(outlinePx, 0, pixelSize);
    const auto key = std::make_tuple(text, font, pixelSize, outlinePx);
    if (auto it = m_Texts.find(key); it != m_Texts.end()) {
        it->second.lastUsed = m_Frame;
        // The pointer stays valid while other texts are added, as map nodes do not move, until
        // EndFrame evicts this entry.
        return &it->second.text;
    }
    TTF_Font* face = FaceFor(text, font, pixelSize);
    if (!face) return nullptr;
    Text made;
    made.fill = Rasterise(face, text);
    // A failure is not stored, so the same text is tried again on the next call.
    if (!made.fill) return nullptr;
    SDL_QueryTexture(made.fill, nullptr, nullptr, &made.size.x, &made.size.y);
    if (outlinePx > 0) {
        TTF_SetFontOutline(face, outlinePx);
        made.outline = Rasterise(face, text);
        // The face is shared by all texts of this size, so a leftover outline would widen the next
        // fill and the next Measure.
        TTF_SetFontOutline(face, 0);
        // If the outline fails, the text is still kept and drawn without one.
        made.outlinePx = made.outline ? outlinePx : 0;
    }
    return &m_Texts.emplace(key, Entry{made, m_Frame}).first->second.text;
}

glm::ivec2 TextCache::Measure(const std::string& text, Font font, int pixelSize) {
    if (text.empty() || pixelSize <= 0) return {0, 0};
    // The same clamp and choice of face as in Get, so the size matches the texture that Get would
    // make.
    TTF_Font* face = FaceFor(text, font, std::min(pixelSize, kMaxPixelSize));
    glm::ivec2 size{0};
    if (face) TTF_SizeUTF8(face, text.c_str(), &size.x, &size.y);
    return size;
}

void TextCache::EndFrame() {
    ++m_Frame;
    std::erase_if(m_Texts, [&](auto& item) {
        // A text last fetched at frame 10 is kept through frame 130 and freed at 131.
        const bool stale = m_Frame - item.second.lastUsed > kEvictAfterFrames;
        if (stale) {
            SDL_DestroyTexture(item.second.text.fill);
            SDL_DestroyTexture(item.second.text.outline);
        }
        return stale;
    });
}

} // namespace engine
