/*
 * Turns one pointer into a two-axis input shown by two child discs. A press moves the base, Follow
 * turns the pointer's offset from the base into the handle's position and m_Input, and Release
 * brings both discs to rest and zeroes the input. Radius and centre come from the last layout, so
 * code that moves a disc also brings its laid-out position up to date at once. Snapping is applied
 * only on reading, so m_Input keeps the analogue value.
 */
#include "engine/ui/Joystick.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

const SpriteName Joystick::kBaseSprite{"Joystick_Base"};
const SpriteName Joystick::kHandleSprite{"Joystick_Handle"};

namespace {
// sin 22.5°: a snapped axis counts when the stick points within 67.5° of it.
constexpr float kSnapThreshold = 0.38268343f;

// (0.3, 0.9) is 0.949 long and 0.3 / 0.949 = 0.316 is below the threshold, so x reads 0 while y
// reads 1. The zero length is tested first to avoid dividing by it.
float Snap(float value, float other) {
    const float length = std::hypot(value, other);
    if (length == 0.0f || std::abs(value) / length < kSnapThreshold) return 0.0f;
    return value > 0.0f ? 1.0f : -1.0f;
}

Image& MakeDisc(const std::string& name, Transform& parent, const std::string& sprite) {
    GameObject& go = SceneManager::Current().CreateGameObject(name, &parent);
    go.AddComponent<RectTransform>();
    auto& image = go.AddComponent<Image>(sprite);
    image.raycastTarget = false;
    return image;
}
} // namespace

float Joystick::Horizontal() const { return snapX ? Snap(m_Input.x, m_Input.y) : m_Input.x; }

float Joystick::Vertical() const { return snapY ? Snap(m_Input.y, m_Input.x) : m_Input.y; }

void Joystick::SetActive(bool active) { gameObject().SetActive(active); }

void Joystick::Awake() {
    m_Base = &MakeDisc("Base", transform(), baseSprite);
    // The handle is a child of the base, so moving the base carries it along.
    m_Handle = &MakeDisc("Handle", m_Base->transform(), handleSprite);
    Release();
}

glm::vec2 Joystick::BaseCenter() const { return m_Base ? m_Base->rectTransform().PivotOnScreen() : glm::vec2(0.0f); }

glm::vec2 Joystick::HandleCenter() const {
    return m_Handle ? m_Handle->rectTransform().PivotOnScreen() : glm::vec2(0.0f);
}

float Joystick::BaseRadius() const {
    return m_Base ? 0.5f * baseSize * std::abs(m_Base->rectTransform().PixelScale().x) : 0.0f;
}

void Joystick::OnPointerDown(const PointerEventData& e) {
    // A held pointer that matches the recorded one gets the old base centre, so the same thumb
    // position gives the same input. Any other press centres the base on the pointer, which gives
    // offset 0.
    const bool backAgain = e.held && m_LetGo && m_LetGo->pointerId == e.pointerId;
    m_Base->rectTransform().SetPivotOnScreen(backAgain ? m_LetGo->base : e.position);
    m_LetGo.reset();
    Follow(e.position);
}

void Joystick::OnPointerMove(const PointerEventData& e) { Follow(e.position); }

void Joystick::OnPointerUp(const PointerEventData& e) {
    // BaseCenter must be read before Release moves the base to rest.
    if (e.canceled)
        m_LetGo = LetGo{e.pointerId, BaseCenter()};
    else
        m_LetGo.reset();
    Release();
}

void Joystick::Follow(glm::vec2 pointer) {
    const float radius = BaseRadius();
    if (radius <= 0.0f) return;
    glm::vec2 offset = (pointer - BaseCenter()) / radius; // base radii, y down
    const float length = glm::length(offset);
    // With a radius of 130 pixels, a pointer 260 to the right gives (2, 0), cut to (1, 0); the
    // handle stops at the rim.
    if (length > 1.0f) offset /= length;
    m_Handle->rectTransform().anchoredPosition = offset * (0.5f * baseSize);
    m_Handle->rectTransform().Layout(m_Base->rectTransform().LocalToScreen({0, 0}), m_Base->rectTransform().Size(),
                                     m_Base->rectTransform().PixelScale());
    // Inside the dead zone the handle still moves, but the input is zero. Beyond it the offset is
    // not rescaled, so the input starts at the dead zone's length.
    m_Input = length < deadZone ? glm::vec2(0.0f) : glm::vec2(offset.x, -offset.y);
}

void Joystick::Release() {
    if (!m_Base) return;
    RectTransform& base = m_Base->rectTransform();
    base.anchorMin = base.anchorMax = restAnchor;
    base.pivot = glm::vec2(0.5f);
    base.anchoredPosition = restOffset;
    base.sizeDelta = glm::vec2(baseSize);
    RectTransform& handle = m_Handle->rectTransform();
    handle.SetAnchored({0.5f, 0.5f}, {0, 0}, glm::vec2(handleSize));
    m_Input = glm::vec2(0.0f);
    // Place both at once, so the rest position reads right before the next layout.
    if (const RectTransform* area = gameObject().GetComponent<RectTransform>())
        base.Layout(area->LocalToScreen({0, 0}), area->Size(), area->PixelScale());
}

void Joystick::LateUpdate() {
    const float alpha = IsHeld() ? 1.0f : idleAlpha;
    if (m_Base) m_Base->color.a = alpha;
    if (m_Handle) m_Handle->color.a = alpha;
}

void Joystick::OnDisable() {
    Selectable::OnDisable();
    // Release leaves m_LetGo alone, so a recorded pointer is still known when the stick comes
    // back.
    Release();
}

} // namespace engine
