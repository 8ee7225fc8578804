#pragma once
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <initializer_list>

#include <glm/glm.hpp>

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace engine::ui_test {

/// A headless world with an Input whose window is `kScreen` pixels, fed with SDL touch and mouse
/// events one frame at a time. Positions are in pixels of that window (the widgets' target).
class PointerTest : public ::testing::Test {
protected:
    static constexpr glm::vec2 kScreen{1920.0f, 1080.0f};

    PointerTest() {
        Time::Reset();
        input.SetWindowSize(glm::ivec2(kScreen));
    }
    ~PointerTest() override { Time::Reset(); }

    static SDL_Event Finger(std::uint32_t type, SDL_FingerID finger, glm::vec2 at) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.type = type;
        e.tfinger.touchId = 7;
        e.tfinger.fingerId = finger;
        e.tfinger.x = at.x / kScreen.x;
        e.tfinger.y = at.y / kScreen.y;
        return e;
    }
    static SDL_Event Down(SDL_FingerID finger, glm::vec2 at) { return Finger(SDL_FINGERDOWN, finger, at); }
    static SDL_Event Move(SDL_FingerID finger, glm::vec2 at) { return Finger(SDL_FINGERMOTION, finger, at); }
    static SDL_Event Up(SDL_FingerID finger, glm::vec2 at) { return Finger(SDL_FINGERUP, finger, at); }
    static SDL_Event Mouse(std::uint32_t type, glm::vec2 at) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = static_cast<int>(at.x);
            e.motion.y = static_cast<int>(at.y);
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = static_cast<int>(at.x);
            e.button.y = static_cast<int>(at.y);
        }
        return e;
    }
    static SDL_Event FocusLost() {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
        return e;
    }

    /// One frame of 1/60 s: the events arrive, then every component updates.
    void Frame(std::initializer_list<SDL_Event> events = {}) {
        Time::Advance(1.0f / 60.0f, 1.0 / 60.0);
        input.BeginFrame();
        for (const SDL_Event& e : events) input.HandleEvent(e);
        world.RunUpdate();
        world.RunLateUpdate();
    }

    SceneManager world;
    Input input;
};

} // namespace engine::ui_test
