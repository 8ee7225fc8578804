#include "game/ads/demo/DemoAdCard.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "game/util/HexColor.h"

namespace game::SDK {

namespace {
constexpr int kFishKinds = 20, kWeaponKinds = 12;
constexpr float kCloseSize = 110, kMargin = 60;
} // namespace

DemoAdCard::DemoAdCard(double videoSeconds, double closeButtonSeconds)
    : m_VideoSeconds(videoSeconds), m_CloseButtonSeconds(closeButtonSeconds) {
    overlayOrder = kOverlayOrder;
}

void DemoAdCard::Present(DemoAdNetwork& network, int adId, AdFormat format) {
    m_Network = &network;
    m_AdId = adId;
    m_Format = format;
    m_Elapsed = 0;
    m_Earned = false;
    ++m_Shown;
    network.OnDisplayed(adId);
}

bool DemoAdCard::IsCloseButtonShown() const {
    return IsPresenting() && (m_Earned || m_Elapsed >= m_CloseButtonSeconds);
}

void DemoAdCard::PressClose() {
    if (!IsCloseButtonShown()) return;
    DemoAdNetwork* network = std::exchange(m_Network, nullptr);
    network->OnHidden(m_AdId);
}

double DemoAdCard::SecondsLeft() const { return std::max(0.0, m_VideoSeconds - m_Elapsed); }

engine::ScreenRect DemoAdCard::CloseRect() const {
    const glm::vec2 target = TargetSize();
    const float s = UiScale(target);
    const glm::vec2 c = Place({1, 0}, {-kMargin - kCloseSize / 2, kMargin + kCloseSize / 2}, target);
    return {c.x - kCloseSize * s / 2, c.y - kCloseSize * s / 2, kCloseSize * s, kCloseSize * s};
}

void DemoAdCard::Update() {
    if (!IsPresenting()) return;
    m_Elapsed += engine::Time::deltaTime;
    if (m_Format == AdFormat::Rewarded && !m_Earned && m_Elapsed >= m_VideoSeconds) {
        m_Earned = true;
        m_Network->OnRewardEarned(m_AdId);
    }
    if (!IsCloseButtonShown()) return;
    const bool autoplayCloses = autoplay && (m_Format != AdFormat::Rewarded || m_Earned);
    bool tapped = engine::Input::GetBackKeyDown();
    const engine::ScreenRect close = CloseRect();
    for (const engine::Pointer& p : engine::Input::GetPointers()) {
        if (p.pressedThisFrame && p.position.x >= close.x && p.position.x <= close.x + close.w &&
            p.position.y >= close.y && p.position.y <= close.y + close.h)
            tapped = true;
    }
    if (autoplayCloses || tapped) PressClose();
}

void DemoAdCard::Draw(engine::Renderer& r) {
    if (!IsPresenting()) return;
    const glm::vec2 target = TargetSize();
    const float s = UiScale(target);
    const engine::ScreenRect full{0, 0, target.x, target.y};

    // The arena's water, its far and middle layers, and a soft light from above.
    r.FillRect(full, HexColor(0x0B1E3F));
    r.DrawSprite("Bg_Far", full);
    r.DrawSprite("Bg_Mid", {0, target.y * 0.35f, target.x, target.y * 0.65f});
    r.FillRect(full, {0.043f, 0.118f, 0.247f, 0.35f});

    const engine::TextStyle title{.size = 150 * s, .color = HexColor(0xFFE14D), .outline = 8 * s};
    r.DrawText("FINBLADE", Place({0.5f, 0.17f}, {0, 0}, target), title);

    // The hero: a three-star fish with a three-star weapon, drifting a little.
    const int fish = 1 + (m_Shown * 7) % kFishKinds, weapon = 1 + (m_Shown * 5) % kWeaponKinds;
    const float bob = 12.0f * s * static_cast<float>(std::sin(m_Elapsed * 2.0));
    const glm::vec2 centre = Place({0.5f, 0.5f}, {-80, 0}, target) + glm::vec2(0, bob);
    const float fw = 720 * s, fh = 360 * s;
    r.DrawSprite(fmt::format("Weapon_{}_Level_3", weapon),
                 {centre.x + fw * 0.2f, centre.y - fh * 0.2f, fw * 0.8f, fh * 0.4f});
    r.DrawSprite(fmt::format("Fish_{}_lv_3", fish), {centre.x - fw / 2, centre.y - fh / 2, fw, fh});

    const engine::TextStyle line{.size = 56 * s, .color = glm::vec4(1), .outline = 4 * s};
    const char* tagline = m_Format == AdFormat::Rewarded  ? "Watch to the end for your reward"
                          : m_Format == AdFormat::AppOpen ? "Welcome back to the arena!"
                                                          : "Grow, dash and slash your way to the top";
    r.DrawText(tagline, Place({0.5f, 0.8f}, {0, 0}, target), line);

    // The countdown, top left; a rewarded video also shows its progress along the bottom.
    const engine::TextStyle badge{.size = 48 * s,
                                  .color = HexColor(0xBFD7FF),
                                  .align = engine::TextAlign::Left,
                                  .outline = 3 * s,
                                  .font = engine::Font::Body};
    const glm::vec2 corner = Place({0, 0}, {kMargin, kMargin + kCloseSize / 2}, target);
    const int left =
        static_cast<int>(std::ceil(m_Format == AdFormat::Rewarded ? SecondsLeft() : m_CloseButtonSeconds - m_Elapsed));
    if (m_Format == AdFormat::Rewarded) {
        r.DrawText(m_Earned ? std::string("Reward earned!") : fmt::format("Reward in {}", left), corner, badge);
        const float progress = m_VideoSeconds > 0 ? static_cast<float>(std::min(1.0, m_Elapsed / m_VideoSeconds)) : 1;
        r.FillRect({0, target.y - 18 * s, target.x, 18 * s}, {0, 0, 0, 0.5f});
        r.FillRect({0, target.y - 18 * s, target.x * progress, 18 * s}, HexColor(0x4CD964));
    } else if (!IsCloseButtonShown()) {
        r.DrawText(fmt::format("Ad closes in {}", std::max(left, 1)), corner, badge);
    }
    const engine::TextStyle small{
        .size = 32 * s, .color = HexColor(0xBFD7FF), .outline = 2 * s, .font = engine::Font::Body};
    r.DrawText(fmt::format("Demo ad · {}", m_Network->name()), Place({0.5f, 1}, {0, -60}, target), small);

    if (IsCloseButtonShown()) {
        const engine::ScreenRect close = CloseRect();
        r.FillRect(close, {0, 0, 0, 0.6f});
        const engine::TextStyle cross{.size = 72 * s, .color = glm::vec4(1), .font = engine::Font::Body};
        r.DrawText("✕", {close.x + close.w / 2, close.y + close.h / 2}, cross);
    }
}

} // namespace game::SDK
