#pragma once
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/RequiredNames.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Image;

/// A floating on-screen stick. Its node's rectangle is the area where a thumb takes it (give the node a
/// transparent Image so pointers hit it); the base rests at `restAnchor` of that area plus `restOffset`.
/// A pointer that goes down in the area takes the stick: the base jumps under it and the handle follows the
/// pointer within the base's radius, while other fingers stay free for buttons. When the pointer lifts, the
/// input is (0, 0) and the base goes back to rest. A pointer still down when the stick comes back (shown
/// again, enabled, uncovered, interactable) takes it at once; the thumb it let go of gets its base back where
/// it was, so the stick reads as it did before.
///
/// The input is the handle's offset over the base radius, at most 1 long, y up; inside the dead zone it
/// is (0, 0). Sizes are reference pixels. The base and the handle are child Images made on first activation.
class Joystick : public Selectable {
public:
    glm::vec2 restAnchor{0.0f, 1.0f};
    glm::vec2 restOffset{250.0f, -250.0f};
    float baseSize = 260.0f;   ///< diameter of the base; the handle travels up to half of it
    float handleSize = 120.0f; ///< diameter of the handle
    float deadZone = 0.18f;    ///< inputs shorter than this, in base radii, count as none
    /// Snapped axes read −1, 0 or 1: the axis is 0 when the stick points within 67.5° of the other axis.
    /// Both snapped give eight directions.
    bool snapX = false;
    bool snapY = false;
    static const SpriteName kBaseSprite, kHandleSprite;
    std::string baseSprite = kBaseSprite;
    std::string handleSprite = kHandleSprite;
    float idleAlpha = 0.6f; ///< a free stick stays out of the way of the arena

    float Horizontal() const;
    float Vertical() const;
    /// (Horizontal(), Vertical()).
    glm::vec2 Direction() const { return {Horizontal(), Vertical()}; }

    /// Shows and enables the stick, or hides it and lets go of its pointer (the input becomes (0, 0)).
    void SetActive(bool active);

    bool IsHeld() const { return IsPressed(); }
    /// Centre of the base and of the handle, and the base radius, in target pixels (as last laid out).
    glm::vec2 BaseCenter() const;
    glm::vec2 HandleCenter() const;
    float BaseRadius() const;

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;
    bool HandlesDrag() const override { return true; }
    bool TakesHeldPointer() const override { return true; }
    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerMove(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;

private:
    void Follow(glm::vec2 pointer);
    void Release();

    Image* m_Base = nullptr;
    Image* m_Handle = nullptr;
    glm::vec2 m_Input{0.0f}; // y up
    struct LetGo {
        int pointerId;
        glm::vec2 base; // target pixels
    };
    std::optional<LetGo> m_LetGo; // the pointer taken away from the stick while still down
};

} // namespace engine
