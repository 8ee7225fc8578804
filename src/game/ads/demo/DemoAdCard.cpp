/*
 * Shows one full-screen ad at a time and tells the network that owns it what happens to it. Build
 * makes the hidden card once; Present then resets its state, shows it and reports the display.
 * Update counts the time, earns the reward and brings out the close button, and PressClose hides
 * the card and reports the end. The art keeps no state of its own and reads the card at every
 * draw.
 */
#include "game/ads/demo/DemoAdCard.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/RequiredNames.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiNode.h"
#include "game/screens/UiStyle.h"
#include "game/util/HexColor.h"

namespace game::SDK {

namespace {
// Sprite numbers run from 1 to these counts. Draw builds the sprite names from them, so a larger
// count needs the matching sprites.
constexpr int kFishKinds = 20, kWeaponKinds = 12;
constexpr float kCloseSize = 120;
const engine::SpriteName kFar{"Bg_Far"}, kMid{"Bg_Mid"};

/// The card's picture: the arena's water, a three-star fish with its weapon, the title, the countdown.
class DemoAdArt : public engine::Graphic {
public:
    explicit DemoAdArt(const DemoAdCard& card) : m_Card(card) {}

    void Draw(engine::Renderer& r, float alpha) override {
        const engine::ScreenRect full = rectTransform().ScreenRectangle();
        // Sizes are written for a screen 1080 high and scaled by height alone: at 720 the factor
        // is 2/3, and the title's 150 becomes 100.
        const float s = full.h / 1080.0f;
        const glm::vec4 fade(1, 1, 1, alpha);
        const auto at = [&](float fx, float fy) { return glm::vec2(full.x + full.w * fx, full.y + full.h * fy); };

        r.FillRect(full, HexColor(0x0B1E3F) * fade);
        r.DrawSprite(kFar, full, 0, fade);
        r.DrawSprite(kMid, {full.x, full.y + full.h * 0.35f, full.w, full.h * 0.65f}, 0, fade);
        r.FillRect(full, glm::vec4(0.043f, 0.118f, 0.247f, 0.35f) * fade);

        r.DrawText("FINBLADE", at(0.5f, 0.17f),
                   {.size = 150 * s, .color = HexColor(0xFFE14D) * fade, .outline = 8 * s});

        // 7 shares no factor with 20, nor 5 with 12, so each kind comes up once before any
        // repeats, and a pairing returns after 60 ads. The first ad has shown() = 1, which gives
        // fish 8 and weapon 6.
        const int fish = 1 + (m_Card.shown() * 7) % kFishKinds, weapon = 1 + (m_Card.shown() * 5) % kWeaponKinds;
        const float bob = 12.0f * s * static_cast<float>(std::sin(m_Card.elapsed() * 2.0));
        const glm::vec2 centre = at(0.5f, 0.5f) + glm::vec2(-80 * s, bob);
        const float fw = 720 * s, fh = 360 * s;
        // Drawn before the fish, so that the fish covers the inner end of the weapon where the two
        // overlap.
        r.DrawSprite(fmt::format("Weapon_{}_Level_3", weapon),
                     {centre.x + fw * 0.2f, centre.y - fh * 0.2f, fw * 0.8f, fh * 0.4f}, 0, fade);
        r.DrawSprite(fmt::format("Fish_{}_lv_3", fish), {centre.x - fw / 2, centre.y - fh / 2, fw, fh}, 0, fade);

        const bool rewarded = m_Card.format() == AdFormat::Rewarded;
        const char* tagline = rewarded                               ? "Watch to the end for your reward"
                              : m_Card.format() == AdFormat::AppOpen ? "Welcome back to the arena!"
                                                                     : "Grow, dash and slash your way to the top";
        r.DrawText(tagline, at(0.5f, 0.8f), {.size = 56 * s, .color = fade, .outline = 4 * s});

        const engine::TextStyle badge{.size = 48 * s,
                                      .color = HexColor(0xBFD7FF) * fade,
                                      .align = engine::TextAlign::Left,
                                      .outline = 3 * s,
                                      .font = engine::Font::Body};
        const glm::vec2 corner(full.x + 58 * s, full.y + 90 * s);
        if (rewarded) {
            // Rounding up keeps the number above zero until the time is over: with a 5 second
            // video and 3.4 elapsed, 1.6 are left and the text says 2.
            const double left = std::max(0.0, m_Card.videoSeconds() - m_Card.elapsed());
            r.DrawText(m_Card.HasEarned() ? std::string("Reward earned!")
                                          : fmt::format("Reward in {}", static_cast<int>(std::ceil(left))),
                       corner, badge);
            // A video of length 0 counts as finished, which avoids a division by zero and draws a
            // full bar.
            const float progress = m_Card.videoSeconds() > 0
                                       ? static_cast<float>(std::min(1.0, m_Card.elapsed() / m_Card.videoSeconds()))
                                       : 1.0f;
            const float barH = 18 * s;
            r.FillRect({full.x, full.y + full.h - barH, full.w, barH}, glm::vec4(0, 0, 0, 0.5f) * fade);
            r.FillRect({full.x, full.y + full.h - barH, full.w * progress, barH}, HexColor(0x4CD964) * fade);
        } else if (!m_Card.IsCloseButtonShown()) {
            const double left = m_Card.closeButtonSeconds() - m_Card.elapsed();
            r.DrawText(fmt::format("Ad closes in {}", std::max(1, static_cast<int>(std::ceil(left)))), corner, badge);
        }
        r.DrawText(fmt::format("Demo ad · {}", m_Card.networkName()), at(0.5f, 1) - glm::vec2(0, 60 * s),
                   {.size = 32 * s, .color = HexColor(0xBFD7FF) * fade, .outline = 2 * s, .font = engine::Font::Body});
    }

private:
    // The card must outlive its art; Build puts both in the same canvas tree.
    const DemoAdCard& m_Card;
};
} // namespace

DemoAdCard::DemoAdCard(double videoSeconds, double closeButtonSeconds)
    : m_VideoSeconds(videoSeconds), m_CloseButtonSeconds(closeButtonSeconds) {}

DemoAdCard& DemoAdCard::Build(engine::GameObject& root, double videoSeconds, double closeButtonSeconds) {
    engine::RectTransform& canvasNode = engine::CreateNode(root.transform, "DemoAdCanvas");
    canvasNode.gameObject().AddComponent<engine::Canvas>().sortOrder = kSortOrder;
    DemoAdCard& card = canvasNode.gameObject().AddComponent<DemoAdCard>(videoSeconds, closeButtonSeconds);
    engine::RectTransform& art = engine::CreateStretched(canvasNode, "Art");
    // The card is added before the art, because the art takes a reference to it.
    art.gameObject().AddComponent<DemoAdArt>(card); // a raycast target: presses stop at the card
    engine::RectTransform& close =
        engine::CreateNode(canvasNode, "Close", {1, 0}, {-ui::kSafeMargin, 40}, {kCloseSize, kCloseSize});
    ui::AddButton(close, glm::vec4(0.08f, 0.19f, 0.36f, 0.9f), "✕", 64).onClick = [&card] { card.PressClose(); };
    // Kept so that Present can hide the button and Update can show it again.
    card.m_CloseButton = &close.gameObject();
    canvasNode.gameObject().SetActive(false);
    return card;
}

const std::string& DemoAdCard::networkName() const {
    // The function returns a reference, so the name used when no ad is up needs storage that
    // outlasts the call.
    static const std::string none;
    return m_Network ? m_Network->name() : none;
}

// Setting m_Network is what marks the card as busy: from then on a Show on any network sharing
// this presenter reports ALREADY_SHOWING. The state is reset before the card becomes active, so
// nothing from the previous ad is drawn. OnDisplayed takes the network's lock, so the caller must
// not hold it.
void DemoAdCard::Present(DemoAdNetwork& network, int adId, AdFormat format) {
    m_Network = &network;
    m_AdId = adId;
    m_Format = format;
    m_Elapsed = 0;
    m_Earned = false;
    ++m_Shown;
    m_CloseButton->SetActive(false);
    gameObject().SetActive(true);
    // A full-screen ad is heard alone: the game's music and sounds wait for it.
    if (engine::Audio::HasCurrent()) engine::Audio::Current().Hold(engine::AudioHold::FullScreenAd);
    network.OnDisplayed(adId);
}

bool DemoAdCard::IsCloseButtonShown() const {
    // An earned reward brings the button at once, even before its own delay is over: with a video
    // of 5 seconds and a button delay of 10, it appears at 5.
    return IsPresenting() && (m_Earned || m_Elapsed >= m_CloseButtonSeconds);
}

void DemoAdCard::PressClose() {
    if (!IsCloseButtonShown()) return;
    // Clearing the pointer first makes a second press do nothing, as IsCloseButtonShown is then
    // false. The card is also free and the audio hold released before the network hears of it,
    // since a listener may answer the Hidden report by showing the next ad.
    DemoAdNetwork* network = std::exchange(m_Network, nullptr);
    gameObject().SetActive(false);
    if (engine::Audio::HasCurrent()) engine::Audio::Current().Release(engine::AudioHold::FullScreenAd);
    network->OnHidden(m_AdId);
}

void DemoAdCard::Update() {
    if (!IsPresenting()) return;
    m_Elapsed += engine::Time::deltaTime;
    // Checked before the close button, so when one long frame passes both times the reward is
    // reported ahead of the closing. m_Earned keeps it to one report per ad.
    if (m_Format == AdFormat::Rewarded && !m_Earned && m_Elapsed >= m_VideoSeconds) {
        m_Earned = true;
        m_Network->OnRewardEarned(m_AdId);
    }
    if (!IsCloseButtonShown()) return;
    m_CloseButton->SetActive(true);
    // A rewarded ad is held until it has paid out: with a video of 5 seconds and a button delay of
    // 3, autoplay closes an interstitial at 3 but a rewarded ad at 5.
    const bool autoplayCloses = autoplay && (m_Format != AdFormat::Rewarded || m_Earned);
    if (autoplayCloses) PressClose();
}

} // namespace game::SDK
