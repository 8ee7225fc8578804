#pragma once
#include <SDL2/SDL.h>

#include <string>

#include <glm/glm.hpp>

namespace engine {

/// The game's desktop window: resizable, high-DPI aware, landscape 1280 × 720 by default. The picture is
/// drawn at the window's full pixel size; screens are laid out for a 1920 × 1080 reference and scaled
/// by UiScale(). The engine passes every SDL event to HandleEvent so the window knows when it is
/// minimised or in the background.
class Window {
public:
    static constexpr glm::ivec2 kDefaultSize{1280, 720};
    static constexpr glm::ivec2 kReferenceSize{1920, 1080};

    /// Throws std::runtime_error when SDL cannot open a window.
    explicit Window(const std::string& title, glm::ivec2 size = kDefaultSize);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* handle() const { return m_Window; }
    void HandleEvent(const SDL_Event& event);

    bool IsMinimized() const { return m_Minimized; }
    bool HasFocus() const { return m_Focused; }

    /// Size in window points (what pointer events report).
    glm::ivec2 Size() const;
    /// Size in pixels (what is drawn; larger than Size() on high-DPI screens).
    glm::ivec2 PixelSize() const;
    /// Pixels per window point: multiply pointer positions by it to get screen pixels.
    float PixelDensity() const;
    /// Scale of the 1920 × 1080 reference layout that fits inside the window's pixels.
    float UiScale() const;

private:
    SDL_Window* m_Window = nullptr;
    bool m_Minimized = false;
    bool m_Focused = true;
};

} // namespace engine
