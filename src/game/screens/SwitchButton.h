#pragma once
#include <functional>

#include <glm/glm.hpp>

#include "engine/ui/Selectable.h"

namespace engine {
class GameObject;
class RectTransform;
} // namespace engine

namespace game {

/// An on/off switch: a click flips it and its knob slides to the other side in 0.2 s. The knob moves on
/// unscaled time, so it slides on the pause screen while the match stands still.
class SwitchButton : public engine::Selectable {
public:
    static constexpr float kSlideSeconds = 0.2f;

    std::function<void(bool)> m_OnClick; ///< the new value, after each press
    bool m_Value = false;
    engine::GameObject* m_ImageOn = nullptr;
    engine::GameObject* m_ImageOff = nullptr;
    engine::RectTransform* m_ImageBtn = nullptr; ///< the knob
    float m_XPosition = 0.0f;                    ///< the knob's offset from the middle, either way
    glm::vec2 m_Position{0.0f};                  ///< the knob's place as built

    /// Builds a switch filling `node`: a green track (on), a dark one (off) and a round knob.
    static SwitchButton& Build(engine::RectTransform& node);

    /// Reads the knob's place; call once the three parts are set (Build does).
    void Init();
    /// Shows `value` at once; raises nothing.
    void Setup(bool value);
    /// Flips the value, slides the knob and raises m_OnClick; nothing when hidden or not interactable.
    void Press();
    /// Where the knob is heading (its x offset), for checks.
    float KnobTarget() const { return m_SlideTo; }

protected:
    void OnPointerDown(const engine::PointerEventData& e) override;
    void OnPointerMove(const engine::PointerEventData& e) override;
    void OnPointerUp(const engine::PointerEventData& e) override;
    void Update() override;

private:
    void ShowImages();

    bool m_Canceled = false;
    float m_SlideFrom = 0.0f, m_SlideTo = 0.0f, m_SlideTime = kSlideSeconds;
};

} // namespace game
