/*
 * Opens an SDL window, tracks its minimised and focus state from events, and measures it in points
 * and pixels. The constructor starts SDL's video subsystem and the destructor releases it. Sizes
 * are asked from SDL on each call rather than stored, so a resize needs no handling here.
 */
#include "engine/render/Window.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

Window::Window(const std::string& title, glm::ivec2 size) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(std::string("cannot start SDL video: ") + SDL_GetError());
    // Made for OpenGL from the start: the renderer would otherwise destroy the window and make it again.
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    m_Window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                flags | SDL_WINDOW_OPENGL);
    if (!m_Window) // no OpenGL here: the renderer draws in software
        m_Window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                    flags);
    if (!m_Window) {
        // Copied before the subsystem is shut down, since later SDL calls may overwrite the error
        // text.
        const std::string error = SDL_GetError();
        // The destructor does not run when a constructor throws, so the subsystem is released
        // here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("cannot open a window: " + error);
    }
    m_Minimized = (SDL_GetWindowFlags(m_Window) & SDL_WINDOW_MINIMIZED) != 0;
}

Window::~Window() {
    SDL_DestroyWindow(m_Window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::HandleEvent(const SDL_Event& event) {
    if (event.type != SDL_WINDOWEVENT || event.window.windowID != SDL_GetWindowID(m_Window)) return;
    switch (event.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
        m_Minimized = true;
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        m_Minimized = false;
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        m_Focused = true;
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        m_Focused = false;
        break;
    default:
        break;
    }
}

glm::ivec2 Window::Size() const {
    glm::ivec2 s{0};
    SDL_GetWindowSize(m_Window, &s.x, &s.y);
    return s;
}

glm::ivec2 Window::PixelSize() const {
    glm::ivec2 s{0};
    SDL_GetWindowSizeInPixels(m_Window, &s.x, &s.y);
    return s;
}

float Window::PixelDensity() const {
    const glm::ivec2 points = Size();
    // 2560 pixels over 1280 points give 2; a zero width gives 1 instead of a division by zero.
    return points.x > 0 ? static_cast<float>(PixelSize().x) / static_cast<float>(points.x) : 1.0f;
}

float Window::UiScale() const {
    const glm::vec2 pixels = PixelSize();
    // The smaller ratio wins so the whole layout fits: 2560 × 1080 pixels give min(1.33, 1) = 1.
    return std::min(pixels.x / kReferenceSize.x, pixels.y / kReferenceSize.y);
}

} // namespace engine
