/*
 * Draws a world's sprites and texts through its main camera, then the overlay passes on top, into
 * a window or an off-screen surface. Render runs Draw, ends the frame in both caches and presents.
 * Sprites and texts end in DrawQuad as an origin and two edge vectors in target pixels, while
 * sliced and radial shapes build their own triangles. Draw hands the output size to Camera first,
 * because the camera's pixel arithmetic depends on it. SaveScreenshot relies on the world
 * remembered by the last Render.
 */
#include "engine/render/Renderer.h"

#include <SDL2/SDL_image.h>
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <spdlog/spdlog.h>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/OutputFile.h"
#include "engine/render/Camera.h"
#include "engine/render/LiveComponents.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/Window.h"

namespace engine {

namespace {
Uint8 ToByte(float channel) { return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f)); }

SDL_Color ToColor(const glm::vec4& c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

// Floor rather than truncation keeps negative shifts wrapping the same way: -0.25 gives 0.75.
float Fraction(float x) { return x - std::floor(x); }

/// One axis of a wrapped quad: pieces of [0, 1] on the quad and the texture range each shows.
struct Span {
    float from, to, texFrom, texTo;
};
// Splits one axis where the shifted texture passes its end, and returns the number of pieces. With
// the range 0 to 1 and a shift of 0.25, the first 0.75 of the quad shows texture 0.25 to 1 and the
// rest shows 0 to 0.25.
int Spans(float texFrom, float texTo, float shift, std::array<Span, 2>& out) {
    const float s = Fraction(shift);
    // Fraction can round up to exactly 1 for a tiny negative shift; that would leave an empty
    // first piece.
    if (s <= 0.0f || s >= 1.0f) {
        out[0] = {0.0f, 1.0f, texFrom, texTo};
        return 1;
    }
    const float cut = texFrom + s * (texTo - texFrom);
    out[0] = {0.0f, 1.0f - s, cut, texTo};
    out[1] = {1.0f - s, 1.0f, texFrom, cut};
    return 2;
}
} // namespace

// Owns both handles from the start, even when it throws: the destructor does not run for a
// half-built object, so the catch block frees them.
Renderer::Renderer(SDL_Renderer* renderer, SDL_Surface* target) : m_Renderer(renderer), m_Target(target) {
    try {
        m_Sprites = std::make_unique<SpriteCache>(m_Renderer);
        m_Texts = std::make_unique<TextCache>(m_Renderer);
    } catch (...) {
        // The sprite cache goes before the renderer it was made with. The text cache is made last,
        // so it is still empty here.
        m_Sprites.reset();
        SDL_DestroyRenderer(m_Renderer);
        if (m_Target) SDL_FreeSurface(m_Target);
        throw;
    }
    SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_BLEND);
    // Read before it is replaced, so the destructor can put the former view size back.
    m_PreviousViewSize = Camera::ViewSize();
    Camera::SetViewSize(OutputSize());
}

static SDL_Renderer* CreateWindowRenderer(Window& window) {
    SDL_Renderer* r = SDL_CreateRenderer(window.handle(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!r) {
        spdlog::info("No accelerated renderer ({}); drawing in software", SDL_GetError());
        // The fallback asks for no vsync, so presenting may not pace the frames here.
        r = SDL_CreateRenderer(window.handle(), -1, SDL_RENDERER_SOFTWARE);
    }
    if (!r) throw std::runtime_error(std::string("cannot create a renderer: ") + SDL_GetError());
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(r, &info) == 0) spdlog::info("Renderer {}", info.name);
    return r;
}

// The null surface also marks a window renderer for SaveScreenshot.
Renderer::Renderer(Window& window) : Renderer(CreateWindowRenderer(window), nullptr) {}

std::unique_ptr<Renderer> Renderer::CreateOffscreen(int width, int height) {
    if (width <= 0 || height <= 0) throw std::invalid_argument("off-screen picture needs a positive size");
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!target) throw std::runtime_error(std::string("cannot create an off-screen picture: ") + SDL_GetError());
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    if (!renderer) {
        // No Renderer owns the surface yet, so it is freed by hand.
        SDL_FreeSurface(target);
        throw std::runtime_error(std::string("cannot create a software renderer: ") + SDL_GetError());
    }
    return std::unique_ptr<Renderer>(new Renderer(renderer, target));
}

Renderer::~Renderer() {
    // Textures belong to the renderer, so the caches go first; the renderer draws into the
    // surface, so the surface goes last.
    m_Sprites.reset();
    m_Texts.reset();
    SDL_DestroyRenderer(m_Renderer);
    if (m_Target) SDL_FreeSurface(m_Target);
    Camera::SetViewSize(m_PreviousViewSize);
}

glm::ivec2 Renderer::OutputSize() const {
    // Stays 0 × 0 if the query fails, a size that Camera::SetViewSize ignores.
    glm::ivec2 size{0};
    SDL_GetRendererOutputSize(m_Renderer, &size.x, &size.y);
    return size;
}

void Renderer::Render(SceneManager& world) {
    Draw(world);
    m_Sprites->EndFrame();
    m_Texts->EndFrame();
    // Times the present call alone; with vsync this includes the wait for the display.
    const auto start = std::chrono::steady_clock::now();
    SDL_RenderPresent(m_Renderer);
    m_LastPresentSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Remembered but not owned: the world may be gone by the time a screenshot is asked for.
    m_LastWorld = &world;
    m_HasFrame = true;
}

void Renderer::Draw(SceneManager& world) {
    const glm::ivec2 output = OutputSize();
    Camera::SetViewSize(output);
    m_Sprites->SetTargetSize(output.x, output.y);
    // A clip set between frames would otherwise cut the sprites and texts.
    SDL_RenderSetClipRect(m_Renderer, nullptr);
    Camera* camera = Camera::MainOf(world);
    // The camera's background alpha is ignored. Without a camera the picture is cleared to black
    // and only the overlay passes draw.
    const SDL_Color bg = ToColor(camera ? glm::vec4(glm::vec3(camera->backgroundColor), 1.0f) : glm::vec4(0, 0, 0, 1));
    SDL_SetRenderDrawColor(m_Renderer, bg.r, bg.g, bg.b, 255);
    SDL_RenderClear(m_Renderer);
    if (camera) {
        DrawSprites(world, *camera);
        DrawWorldTexts(world, *camera);
    }
    // A copy, since a pass may add or remove passes; sorted now, since orders may have changed.
    std::vector<std::pair<int, const Pass*>> order;
    order.reserve(m_Passes.size());
    for (const Pass& pass : m_Passes) order.emplace_back(pass.order(), &pass);
    // Stable, so passes of equal order run as they were added: orders 10, 0, 10 run second, first,
    // third.
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<OverlayPass> passes;
    passes.reserve(order.size());
    // A pass removed by an earlier one still runs in this frame, and one added during the frame
    // first runs in the next.
    for (const auto& [_, pass] : order) passes.push_back(pass->draw);
    // A clip left set by one pass still applies to the following ones; it is lifted only after the
    // last.
    for (const OverlayPass& pass : passes) pass(*this);
    SDL_RenderSetClipRect(m_Renderer, nullptr);
}

namespace {
// World to target pixels through `camera`, as a 4×4 matrix.
glm::mat4 WorldToScreen(const Camera& camera, glm::vec2 screen) {
    // On a 1920 × 1080 target with orthographicSize 5, ppu is 108. A point 1 unit right of and 2
    // above an unrotated camera lands at (960 + 108, 540 - 216) = (1068, 324).
    const float ppu = camera.PixelsPerUnit();
    glm::mat4 toScreen(1.0f);
    toScreen[0][0] = ppu;
    toScreen[1][1] = -ppu;
    toScreen[3] = glm::vec4(screen.x / 2.0f, screen.y / 2.0f, 0.0f, 1.0f);
    const glm::mat4 cameraToWorld =
        glm::translate(glm::mat4(1.0f), camera.transform().position()) * glm::mat4_cast(camera.transform().rotation());
    return toScreen * glm::inverse(cameraToWorld);
}

// Tests the bounding box of the four corners, since mirrored or rotated axes may point in any
// direction. A rotated quad near a corner of the screen can therefore pass although none of it
// shows.
bool OffScreen(glm::vec2 origin, glm::vec2 axisU, glm::vec2 axisV, glm::vec2 screen) {
    const std::array<glm::vec2, 4> corners{origin, origin + axisU, origin + axisV, origin + axisU + axisV};
    glm::vec2 lo = corners[0], hi = corners[0];
    for (auto& c : corners) {
        lo = glm::min(lo, c);
        hi = glm::max(hi, c);
    }
    return hi.x < 0.0f || hi.y < 0.0f || lo.x > screen.x || lo.y > screen.y;
}
} // namespace

void Renderer::DrawSprites(const SceneManager& world, const Camera& camera) {
    auto sprites = LiveComponents<SpriteRenderer>::Active(world);
    // Stable, so sprites with equal sortingOrder keep their creation order and do not swap between
    // frames.
    std::stable_sort(sprites.begin(), sprites.end(), [](const SpriteRenderer* a, const SpriteRenderer* b) {
        return a->sortingOrder < b->sortingOrder;
    });
    const glm::vec2 screen = OutputSize();
    const glm::mat4 view = WorldToScreen(camera, screen);
    for (const SpriteRenderer* s : sprites) {
        if (s->sprite.empty() || s->color.a <= 0.0f) continue;
        const float aspect = Sprites::AspectRatio(s->sprite);
        // `size` is the sprite's height in local units. A negative extent mirrors the quad about
        // its centre, because the origin below changes sign along with the axis.
        const float h = s->size * (s->flipY ? -1.0f : 1.0f);
        const float w = s->size * aspect * (s->flipX ? -1.0f : 1.0f);
        const glm::mat4 m = view * s->transform().localToWorld();
        // Texture (u, v) = (0, 0) is the picture's top left: local (-w/2, +h/2).
        const glm::vec2 origin = m * glm::vec4(-w / 2.0f, h / 2.0f, 0.0f, 1.0f);
        // The last component is 0, so the axes take rotation and scale but not the translation.
        const glm::vec2 axisU = m * glm::vec4(w, 0.0f, 0.0f, 0.0f);
        const glm::vec2 axisV = m * glm::vec4(0.0f, -h, 0.0f, 0.0f);
        // The height the whole texture needs to stay sharp on its more stretched axis. With aspect
        // 2, a sprite drawn 400 pixels wide and 100 high asks for max(100, 400 / 2) = 200.
        const float pixelHeight = std::max(glm::length(axisV), glm::length(axisU) / aspect);
        // Skipped before the cache is asked, so sprites that cannot be seen request no texture.
        if (pixelHeight < 0.5f || OffScreen(origin, axisU, axisV, screen)) continue;
        const auto texture = m_Sprites->Get(s->sprite, pixelHeight);
        // A placeholder keeps its own colours; only the alpha is taken over.
        const glm::vec4 color = texture.placeholder ? glm::vec4(1, 1, 1, s->color.a) : s->color;
        // Texture v runs down, so uvOffset.y is negated to make a positive offset move the sampled
        // part up.
        DrawQuad(texture.texture, origin, axisU, axisV, {0, 0, 1, 1}, {s->uvOffset.x, -s->uvOffset.y}, color);
    }
}

void Renderer::DrawWorldTexts(const SceneManager& world, const Camera& camera) {
    const glm::vec2 screen = OutputSize();
    const glm::mat4 view = WorldToScreen(camera, screen);
    const float ppu = camera.PixelsPerUnit();
    // Not sorted: texts are drawn in creation order, above every world sprite.
    for (const TextRenderer* t : LiveComponents<TextRenderer>::Active(world)) {
        if (t->text.empty()) continue;
        // Font and outline sizes are in local units. A fontSize of 0.5 at scale 2 and 108 pixels
        // per unit gives 108 pixels. The object's rotation does not turn the text.
        const float scale = std::abs(t->transform().lossyScale().y) * ppu;
        const glm::vec2 at = view * glm::vec4(t->transform().position(), 1.0f);
        DrawText(t->text, at,
                 {.size = t->fontSize * scale,
                  .color = t->color,
                  .align = TextAlign::Center,
                  .outline = t->outline * scale,
                  .outlineColor = t->outlineColor,
                  .font = t->font});
    }
}

void Renderer::DrawQuad(SDL_Texture* texture, glm::vec2 origin, glm::vec2 axisU, glm::vec2 axisV, const ScreenRect& uv,
                        glm::vec2 wrap, const glm::vec4& color) {
    // Two pieces per axis make at most four quads, hence 16 vertices and 24 indices below.
    std::array<Span, 2> us{}, vs{};
    const int nu = Spans(uv.x, uv.x + uv.w, wrap.x, us);
    const int nv = Spans(uv.y, uv.y + uv.h, wrap.y, vs);
    const SDL_Color c = ToColor(color);
    std::array<SDL_Vertex, 16> vertices{};
    std::array<int, 24> indices{};
    int nvert = 0, nind = 0;
    for (int i = 0; i < nu; ++i)
        for (int j = 0; j < nv; ++j) {
            const Span& a = us[i];
            const Span& b = vs[j];
            const std::array<glm::vec2, 4> quad{glm::vec2{a.from, b.from}, glm::vec2{a.to, b.from},
                                                glm::vec2{a.to, b.to}, glm::vec2{a.from, b.to}};
            const std::array<glm::vec2, 4> tex{glm::vec2{a.texFrom, b.texFrom}, glm::vec2{a.texTo, b.texFrom},
                                               glm::vec2{a.texTo, b.texTo}, glm::vec2{a.texFrom, b.texTo}};
            for (int k = 0; k < 4; ++k) {
                // Piece corners are fractions of the edge vectors, so the pieces meet and follow
                // any rotation or mirroring. They share no vertices, because the texture
                // coordinate jumps at a cut.
                const glm::vec2 p = origin + quad[k].x * axisU + quad[k].y * axisV;
                vertices[nvert + k] = {{p.x, p.y}, c, {tex[k].x, tex[k].y}};
            }
            for (int k : {0, 1, 2, 0, 2, 3}) indices[nind++] = nvert + k;
            nvert += 4;
        }
    SDL_RenderGeometry(m_Renderer, texture, vertices.data(), nvert, indices.data(), nind);
}

void Renderer::DrawSprite(const std::string& name, const ScreenRect& rect, float rotation, const glm::vec4& color,
                          bool flipX, bool flipY, const ScreenRect& uv) {
    if (color.a <= 0.0f || rect.w <= 0.0f || rect.h <= 0.0f) return;
    const float a = glm::radians(rotation);
    // Counter-clockwise on screen, where y runs down.
    const glm::vec2 right{std::cos(a), -std::sin(a)};
    // At 90 degrees `right` is (0, -1) and `down` is (1, 0): the picture's right side points up
    // the screen.
    const glm::vec2 down{std::sin(a), std::cos(a)};
    glm::vec2 axisU = right * rect.w * (flipX ? -1.0f : 1.0f);
    glm::vec2 axisV = down * rect.h * (flipY ? -1.0f : 1.0f);
    const glm::vec2 centre{rect.x + rect.w / 2.0f, rect.y + rect.h / 2.0f};
    // Worked back from the centre after flipping, so neither rotation nor a flip moves the sprite.
    const glm::vec2 origin = centre - axisU / 2.0f - axisV / 2.0f;
    const float aspect = Sprites::AspectRatio(name);
    // The texture is made for the whole sprite; a part shown at this size needs a larger whole.
    const float pixelHeight = std::max(rect.h / std::max(uv.h, 1e-3f), rect.w / std::max(uv.w, 1e-3f) / aspect);
    const auto texture = m_Sprites->Get(name, pixelHeight);
    DrawQuad(texture.texture, origin, axisU, axisV, uv, {0.0f, 0.0f},
             texture.placeholder ? glm::vec4(1, 1, 1, color.a) : color);
}

// Draws a frame whose corners keep their shape while the edges stretch along one axis and the
// middle along both.
void Renderer::DrawSliced(const std::string& name, const ScreenRect& rect, float border, float cornerPixels,
                          const glm::vec4& color) {
    if (color.a <= 0.0f || rect.w <= 0.0f || rect.h <= 0.0f) return;
    // Not zero, since it is a divisor below; not above a half, or the top and bottom cuts would
    // cross.
    border = std::clamp(border, 0.001f, 0.5f);
    // Corners shrink to fit a small rectangle: 40 pixels asked for in a rect 50 high become 25.
    const float corner = std::min({cornerPixels, rect.w / 2.0f, rect.h / 2.0f});
    if (corner <= 0.0f) return;
    const float aspect = Sprites::AspectRatio(name);
    // The texture height at which the border measures exactly `corner` pixels: 20 / 0.25 = 80.
    const auto texture = m_Sprites->Get(name, corner / border);
    const glm::vec4 tint = texture.placeholder ? glm::vec4(1, 1, 1, color.a) : color;
    // Cuts along each axis, on the screen and in the texture (the border is a share of the height).
    // Cuts on whole pixels: the software rasteriser leaves a hairline between pieces that meet in between.
    const auto px = [](float v) { return std::round(v); };
    const std::array<float, 4> xs{px(rect.x), px(rect.x + corner), px(rect.x + rect.w - corner), px(rect.x + rect.w)};
    const std::array<float, 4> ys{px(rect.y), px(rect.y + corner), px(rect.y + rect.h - corner), px(rect.y + rect.h)};
    // u is a share of the width, so the height share is divided by the aspect: 0.2 at aspect 2
    // becomes 0.1, the same length in the texture.
    const float bu = border / aspect;
    const std::array<float, 4> us{0.0f, bu, 1.0f - bu, 1.0f};
    const std::array<float, 4> vs{0.0f, border, 1.0f - border, 1.0f};
    // One grid of 4 × 4 corners, nine quads, one call.
    const SDL_Color c = ToColor(tint);
    std::array<SDL_Vertex, 16> vertices{};
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i) vertices[j * 4 + i] = {{xs[i], ys[j]}, c, {us[i], vs[j]}};
    std::array<int, 54> indices{};
    int n = 0;
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            // a and b are the upper corners of a cell, d and e those below them; the cell is split
            // along a to e.
            const int a = j * 4 + i, b = a + 1, d = a + 4, e = d + 1;
            for (int k : {a, b, e, a, e, d}) indices[n++] = k;
        }
    SDL_RenderGeometry(m_Renderer, texture.texture, vertices.data(), 16, indices.data(), n);
}

// Shows the share `fill` of the picture as a clockwise sector starting at the top. An empty name
// draws plain colour, as SDL takes a null texture for untextured triangles.
void Renderer::DrawRadial(const std::string& name, const ScreenRect& rect, float fill, const glm::vec4& color) {
    fill = std::clamp(fill, 0.0f, 1.0f);
    if (fill <= 0.0f || color.a <= 0.0f || rect.w <= 0.0f || rect.h <= 0.0f) return;
    SDL_Texture* texture = nullptr;
    glm::vec4 tint = color;
    if (!name.empty()) {
        const auto t = m_Sprites->Get(name, rect.h);
        texture = t.texture;
        if (t.placeholder) tint = glm::vec4(1, 1, 1, color.a);
    }
    const SDL_Color c = ToColor(tint);
    const glm::vec2 centre{rect.x + rect.w / 2.0f, rect.y + rect.h / 2.0f};
    const glm::vec2 half{rect.w / 2.0f, rect.h / 2.0f};
    // A fan from the centre to points on the rectangle's edge, 10 degrees apart.
    constexpr int kSteps = 36;
    // Rounded up and then spread evenly, so the sector ends exactly at `fill`: 0.26 gives 9.36, so
    // 10 steps of 9.36 degrees.
    const int steps = std::max(1, static_cast<int>(std::ceil(fill * kSteps)));
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(static_cast<std::size_t>(steps) + 2);
    vertices.push_back({{centre.x, centre.y}, c, {0.5f, 0.5f}});
    for (int k = 0; k <= steps; ++k) {
        const float a = glm::two_pi<float>() * fill * static_cast<float>(k) / static_cast<float>(steps);
        const glm::vec2 d{std::sin(a), -std::cos(a)}; // clockwise from twelve o'clock, y down
        // Stretches the direction until its larger component is 1. At 30 degrees (0.5, -0.87)
        // becomes about (0.58, -1), on the top edge. Sine and cosine are never both near zero, so
        // the division holds.
        const float t = 1.0f / std::max(std::abs(d.x), std::abs(d.y));
        const glm::vec2 unit = d * t; // on the square [-1, 1]²
        const glm::vec2 p = centre + unit * half;
        vertices.push_back({{p.x, p.y}, c, {0.5f + unit.x / 2.0f, 0.5f + unit.y / 2.0f}});
    }
    std::vector<int> indices;
    indices.reserve(static_cast<std::size_t>(steps) * 3);
    // Vertex 0 is the centre and the edge points start at 1, so the last triangle ends on vertex
    // steps + 1.
    for (int k = 1; k <= steps; ++k) indices.insert(indices.end(), {0, k, k + 1});
    SDL_RenderGeometry(m_Renderer, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

// Translucent colours mix with what is already drawn, through the blend mode set in the
// constructor.
void Renderer::FillRect(const ScreenRect& rect, const glm::vec4& color) {
    const SDL_Color c = ToColor(color);
    SDL_SetRenderDrawColor(m_Renderer, c.r, c.g, c.b, c.a);
    const SDL_FRect r{rect.x, rect.y, rect.w, rect.h};
    SDL_RenderFillRectF(m_Renderer, &r);
}

namespace {
// SDL_ttf rasterises whole pixel sizes; the rest of the size is made up by scaling the texture.
int RasterSize(float size) { return std::clamp(static_cast<int>(std::lround(size)), 1, TextCache::kMaxPixelSize); }
} // namespace

void Renderer::DrawText(const std::string& text, glm::vec2 position, const TextStyle& style) {
    if (text.empty() || style.size < 1.0f || style.color.a <= 0.0f) return;
    const int px = RasterSize(style.size);
    // A size of 30.4 is rasterised at 30 and drawn 30.4 / 30 times as large, so text grows
    // smoothly between whole sizes.
    const float k = style.size / static_cast<float>(px);
    // Counted in raster pixels, hence the division by k. A thin outline gets at least one pixel
    // rather than vanishing.
    const int outlinePx = style.outline > 0.0f ? std::max(1, static_cast<int>(std::lround(style.outline / k))) : 0;
    const TextCache::Text* t = m_Texts->Get(text, style.font, px, outlinePx);
    if (!t) return;
    const glm::vec2 size = glm::vec2(t->size) * k;
    // `position` is the vertical middle of the text and, by alignment, its left end, centre or
    // right end.
    glm::vec2 topLeft{position.x, position.y - size.y / 2.0f};
    if (style.align == TextAlign::Center) topLeft.x -= size.x / 2.0f;
    if (style.align == TextAlign::Right) topLeft.x -= size.x;
    const glm::vec2 screen = OutputSize();
    // The outline picture starts this far left of and above the fill, so the visibility test
    // includes it.
    const float margin = static_cast<float>(t->outlinePx) * k;
    if (OffScreen(topLeft - margin, {size.x + 2 * margin, 0}, {0, size.y + 2 * margin}, screen)) return;
    if (t->outline) {
        int w = 0, h = 0;
        SDL_QueryTexture(t->outline, nullptr, nullptr, &w, &h);
        glm::vec4 outline = style.outlineColor;
        // The outline fades with the text: alpha 0.5 on both gives 0.25.
        outline.a *= style.color.a;
        DrawQuad(t->outline, topLeft - margin, {w * k, 0}, {0, h * k}, {0, 0, 1, 1}, {0, 0}, outline);
    }
    // Drawn after the outline, so that the letters cover its inner part.
    DrawQuad(t->fill, topLeft, {size.x, 0}, {0, size.y}, {0, 0, 1, 1}, {0, 0}, style.color);
}

// Uses the same rounding and scaling as DrawText, so layouts match what is drawn. The outline is
// not counted.
glm::vec2 Renderer::MeasureText(const std::string& text, float size, Font font) {
    if (text.empty() || size <= 0.0f) return {0.0f, 0.0f};
    const int px = RasterSize(size);
    return glm::vec2(m_Texts->Measure(text, font, px)) * (size / static_cast<float>(px));
}

// Null lifts the clip. A new rectangle replaces the former one and is not intersected with it.
void Renderer::SetClipRect(const ScreenRect* rect) {
    if (!rect) {
        SDL_RenderSetClipRect(m_Renderer, nullptr);
        return;
    }
    const SDL_Rect r{static_cast<int>(std::floor(rect->x)), static_cast<int>(std::floor(rect->y)),
                     static_cast<int>(std::ceil(rect->w)), static_cast<int>(std::ceil(rect->h))};
    SDL_RenderSetClipRect(m_Renderer, &r);
}

int Renderer::AddOverlayPass(OverlayPass pass, int order) {
    // A fixed order becomes a function too, so Draw sorts both kinds alike.
    return AddOverlayPass(std::move(pass), [order] { return order; });
}

int Renderer::AddOverlayPass(OverlayPass pass, PassOrder order) {
    m_Passes.push_back(Pass{m_NextPassId, std::move(order), std::move(pass)});
    // Ids count up and are not reused on removal, so removing an id twice does no harm to a later
    // pass.
    return m_NextPassId++;
}

void Renderer::RemoveOverlayPass(int id) {
    std::erase_if(m_Passes, [&](const Pass& p) { return p.id == id; });
}

bool Renderer::SaveScreenshot(const std::filesystem::path& path) {
    if (!m_HasFrame) {
        spdlog::warn("No frame drawn yet; screenshot {} not written", path.string());
        return false;
    }
    // A window's back buffer is undefined after presenting, so its frame is drawn again. An
    // off-screen surface still holds the last one.
    if (!m_Target) {
        // The remembered pointer may dangle, so only its address is compared before it is used.
        if (!SceneManager::HasCurrent() || &SceneManager::Current() != m_LastWorld) {
            spdlog::warn("The world of the last frame is gone; screenshot {} not written", path.string());
            return false;
        }
        // The overlay passes run once more here, outside Render.
        Draw(*m_LastWorld);
    }
    const glm::ivec2 size = OutputSize();
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_ARGB8888);
    std::string error;
    // The null check comes first, so a failed allocation is never read into; SDL_GetError
    // describes either failure.
    if (!shot || SDL_RenderReadPixels(m_Renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) != 0) {
        error = SDL_GetError();
    } else {
        error = OutputFile::Write(path, [shot](std::FILE* file) -> std::string {
            SDL_RWops* out = SDL_RWFromFP(file, SDL_FALSE); // the file is closed, and checked, by its owner
            // The 1 makes SDL_image close the SDL stream, which leaves the underlying file open.
            // An empty string reports success.
            if (!out || IMG_SavePNG_RW(shot, out, 1) != 0) return SDL_GetError();
            return "";
        });
    }
    if (!error.empty()) spdlog::error("Screenshot {} not written: {}", path.string(), error);
    if (shot) SDL_FreeSurface(shot);
    return error.empty();
}

} // namespace engine
