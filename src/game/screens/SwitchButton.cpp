#include "game/screens/SwitchButton.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiNode.h"
#include "game/screens/UiStyle.h"
#include "game/sound/GameSound.h"
#include "game/sound/SoundNames.h"

namespace game {

SwitchButton& SwitchButton::Build(engine::RectTransform& node) {
    const glm::vec2 size = node.sizeDelta;
    const float corner = size.y / 2;
    auto& on = ui::AddRound(engine::CreateStretched(node, "On"), ui::kPositive, corner);
    auto& off = ui::AddRound(engine::CreateStretched(node, "Off"), ui::kTrack, corner);
    const float knob = size.y - 16;
    engine::RectTransform& handle =
        engine::CreateNode(node, "Knob", {0.5f, 0.5f}, {(size.x - size.y) / 2, 0}, {knob, knob});
    handle.gameObject().AddComponent<engine::Image>("UI_Circle").raycastTarget = false;
    auto& button = node.gameObject().AddComponent<SwitchButton>();
    // The tracks take the press for the switch.
    on.raycastTarget = off.raycastTarget = true;
    button.m_ImageOn = &on.gameObject();
    button.m_ImageOff = &off.gameObject();
    button.m_ImageBtn = &handle;
    button.Init();
    return button;
}

void SwitchButton::Init() {
    if (!m_ImageOn || !m_ImageOff || !m_ImageBtn) return;
    m_Position = m_ImageBtn->anchoredPosition;
    m_XPosition = std::abs(m_Position.x);
}

void SwitchButton::ShowImages() {
    m_ImageOn->SetActive(m_Value);
    m_ImageOff->SetActive(!m_Value);
}

void SwitchButton::Setup(bool value) {
    m_Value = value;
    ShowImages();
    m_SlideTo = m_SlideFrom = value ? m_XPosition : -m_XPosition;
    m_SlideTime = kSlideSeconds;
    m_ImageBtn->anchoredPosition = {m_SlideTo, m_Position.y};
}

void SwitchButton::Press() {
    if (!gameObject().activeInHierarchy() || !IsInteractable()) return;
    m_Value = !m_Value;
    ShowImages();
    // A press during a slide turns the knob round from where it stands.
    m_SlideFrom = m_ImageBtn->anchoredPosition.x;
    m_SlideTo = m_Value ? m_XPosition : -m_XPosition;
    m_SlideTime = 0.0f;
    if (m_OnClick) m_OnClick(m_Value);
    GameSound::Play(Sounds::kButtonTap); // after the switch: turning the sound off is silent
}

void SwitchButton::Update() {
    if (m_SlideTime >= kSlideSeconds) return;
    m_SlideTime = std::min(kSlideSeconds, m_SlideTime + static_cast<float>(engine::Time::unscaledDeltaTime));
    const float k = engine::EaseValue(engine::Ease::OutQuad, m_SlideTime / kSlideSeconds);
    m_ImageBtn->anchoredPosition = {m_SlideFrom + (m_SlideTo - m_SlideFrom) * k, m_Position.y};
}

void SwitchButton::OnPointerDown(const engine::PointerEventData&) { m_Canceled = false; }

void SwitchButton::OnPointerMove(const engine::PointerEventData& e) {
    if (!e.inside) m_Canceled = true;
}

void SwitchButton::OnPointerUp(const engine::PointerEventData& e) {
    // A click: released where it was pressed, never dragged off on the way. Only the primary pointer
    // (the left mouse button or a finger) reaches widgets at all.
    if (!e.canceled && !m_Canceled && e.inside) Press();
}

} // namespace game
