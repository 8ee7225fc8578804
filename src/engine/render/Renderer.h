#pragma once
#include <SDL2/SDL.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/CurrentInstance.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/TextCache.h"

namespace engine {

class Camera;
class SceneManager;
class Window;

/// A rectangle in pixels of the render target, origin at the top left, y down.
struct ScreenRect {
    float x = 0.0f, y = 0.0f, w = 0.0f, h = 0.0f;
};

enum class TextAlign { Left, Center, Right };

/// How DrawText draws: sizes in pixels. The position given to DrawText is the left end, the centre or
/// the right end of the line, per `align`, and always its vertical middle.
struct TextStyle {
    float size = 32.0f; ///< em height
    glm::vec4 color{1.0f};
    TextAlign align = TextAlign::Center;
    float outline = 0.0f; ///< outline width; 0 for none
    glm::vec4 outlineColor{0.043f, 0.118f, 0.247f, 1.0f};
    Font font = Font::Title;
};

/// Draws the world through the main camera, then world text, then the overlay passes (screens), into a
/// window or into an off-screen picture. One renderer is current at a time (Current()), set by its
/// constructor and restored by its destructor.
///
/// A frame: clear with the main camera's background colour (black without a camera); every enabled
/// SpriteRenderer of the world by (sortingOrder, creation order); every enabled TextRenderer; the
/// overlay passes in the order added; present.
class Renderer : public CurrentInstance<Renderer> {
public:
    using OverlayPass = std::function<void(Renderer&)>;
    /// A pass's place among the others, asked for every frame.
    using PassOrder = std::function<int()>;

    /// Accelerated with vsync, else software. Throws std::runtime_error when neither can be made.
    explicit Renderer(Window& window);
    /// A software renderer drawing into a picture of `width` × `height` pixels; needs no display.
    static std::unique_ptr<Renderer> CreateOffscreen(int width, int height);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    void Render(SceneManager& world);

    /// Passes run after the world each frame, in pixels of the target, by ascending `order` and then in
    /// the order added (later ones cover earlier ones). Remove a pass before whatever it captures dies.
    /// Passes only draw: a screenshot of a window draws them once more.
    int AddOverlayPass(OverlayPass pass, int order = 0);
    /// The same with an order read each frame, so a pass whose order changes moves at once.
    int AddOverlayPass(OverlayPass pass, PassOrder order);
    void RemoveOverlayPass(int id);

    // Drawing in pixels of the target, for overlay passes.
    /// `rotation` in degrees counter-clockwise about the rectangle's centre; `uv` is the part of the
    /// sprite shown, in fractions of its width and height (a partly filled bar shows {0, 0, fill, 1}).
    void DrawSprite(const std::string& name, const ScreenRect& rect, float rotation = 0.0f,
                    const glm::vec4& color = glm::vec4(1.0f), bool flipX = false, bool flipY = false,
                    const ScreenRect& uv = {0.0f, 0.0f, 1.0f, 1.0f});
    void FillRect(const ScreenRect& rect, const glm::vec4& color);
    /// Nine-sliced: the sprite's four corners keep their shape at `cornerPixels` wide and high, its edges
    /// stretch along one axis and its middle along both. `border` is the corner's share of the sprite's
    /// height (the same on every side). Corners shrink to fit a rectangle smaller than two of them.
    void DrawSliced(const std::string& name, const ScreenRect& rect, float border, float cornerPixels,
                    const glm::vec4& color);
    /// The part of the sprite swept clockwise from twelve o'clock through `fill` (0..1) of a full turn,
    /// as a cooldown dial. An empty name fills the swept part with `color`.
    void DrawRadial(const std::string& name, const ScreenRect& rect, float fill, const glm::vec4& color);
    void DrawText(const std::string& text, glm::vec2 position, const TextStyle& style);
    glm::vec2 MeasureText(const std::string& text, float size, Font font = Font::Title);
    /// Limits drawing to `rect` until changed; nullptr draws everywhere again.
    void SetClipRect(const ScreenRect* rect);

    glm::ivec2 OutputSize() const;
    bool IsOffscreen() const { return m_Target != nullptr; }
    /// Writes the last frame as a PNG. An off-screen picture is written as it stands; a window's
    /// frame is drawn once more from the same world, since a presented frame cannot be read back.
    /// False, with a log line, when there is no frame yet or the file cannot be written.
    bool SaveScreenshot(const std::filesystem::path& path);

    /// Seconds the last present took. Near zero means vsync did not wait (as under Xvfb), so the
    /// frame loop has to pace itself.
    double LastPresentSeconds() const { return m_LastPresentSeconds; }
    bool PresentWasInstant() const { return m_LastPresentSeconds < 0.001; }

    SDL_Renderer* handle() const { return m_Renderer; }
    SpriteCache& spriteCache() { return *m_Sprites; }
    TextCache& textCache() { return *m_Texts; }

private:
    Renderer(SDL_Renderer* renderer, SDL_Surface* target);
    void Draw(SceneManager& world);
    void DrawSprites(const SceneManager& world, const Camera& camera);
    void DrawWorldTexts(const SceneManager& world, const Camera& camera);
    /// Draws `texture` over the parallelogram origin + u·axisU + v·axisV (u, v in [0, 1]; v runs down the
    /// picture), showing the part `uv` of the texture shifted by `wrap` with wrap-around.
    void DrawQuad(SDL_Texture* texture, glm::vec2 origin, glm::vec2 axisU, glm::vec2 axisV, const ScreenRect& uv,
                  glm::vec2 wrap, const glm::vec4& color);

    SDL_Renderer* m_Renderer = nullptr;
    SDL_Surface* m_Target = nullptr; // off-screen picture
    std::unique_ptr<SpriteCache> m_Sprites;
    std::unique_ptr<TextCache> m_Texts;
    struct Pass {
        int id;
        PassOrder order;
        OverlayPass draw;
    };
    std::vector<Pass> m_Passes; // in the order added
    int m_NextPassId = 1;
    SceneManager* m_LastWorld = nullptr;
    bool m_HasFrame = false;
    double m_LastPresentSeconds = 0.0;
    glm::ivec2 m_PreviousViewSize{0}; // restored on destruction, so headless code sees its logical size again
};

} // namespace engine
