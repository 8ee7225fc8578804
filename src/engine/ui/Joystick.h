#pragma once
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "engine/render/Renderer.h"
#include "engine/ui/ScreenWidget.h"

namespace engine {

/// A floating on-screen stick. A pointer that goes down inside `area` takes the stick (one pointer at a
/// time, followed by its id, so other fingers stay free for buttons): the base jumps under it and the
/// handle follows the pointer within the base's radius. When that pointer lifts, the input is (0, 0)
/// and the base goes back to its rest position.
///
/// The input is the handle's offset over the base radius, at most 1 long, y up; inside the dead zone it
/// is (0, 0). Lengths are in reference pixels (1920 × 1080), scaled with the target.
class Joystick : public ScreenWidget {
public:
    /// Where a touch takes the stick, in fractions of the target (x, y from the top left, width, height).
    ScreenRect area{0.0f, 0.35f, 0.5f, 0.65f};
    /// Where the base rests while the stick is free (see ScreenWidget for anchors and offsets).
    glm::vec2 restAnchor{0.0f, 1.0f};
    glm::vec2 restOffset{250.0f, -250.0f};
    float baseSize = 260.0f;   ///< diameter of the base; the handle travels up to half of it
    float handleSize = 120.0f; ///< diameter of the handle
    float deadZone = 0.18f;    ///< inputs shorter than this, in base radii, count as none
    /// Snapped axes read −1, 0 or 1: the axis is 0 when the stick points within 67.5° of the other axis.
    /// Both snapped give eight directions.
    bool snapX = false;
    bool snapY = false;
    std::string baseSprite = "Joystick_Base";
    std::string handleSprite = "Joystick_Handle";

    float Horizontal() const;
    float Vertical() const;
    /// (Horizontal(), Vertical()).
    glm::vec2 Direction() const { return {Horizontal(), Vertical()}; }

    /// Shows and enables the stick, or hides it and lets go of its pointer (the input becomes (0, 0)).
    void SetActive(bool active);

    bool IsHeld() const { return m_PointerId.has_value(); }
    /// Centre of the base and of the handle, and the base radius, in pixels of the target.
    glm::vec2 BaseCenter() const;
    glm::vec2 HandleCenter() const;
    float BaseRadius() const;

protected:
    void Update() override;
    void OnDisable() override;
    void Draw(Renderer& renderer) override;

private:
    void Follow(glm::vec2 pointer);
    void Release();

    std::optional<int> m_PointerId;
    glm::vec2 m_BaseCenter{0.0f};   // pixels, while held
    glm::vec2 m_HandleOffset{0.0f}; // pixels from the base centre, y down, within the radius
    glm::vec2 m_Input{0.0f};        // y up
};

} // namespace engine
