#pragma once
#include <string>

#include "engine/render/Renderer.h"
#include "engine/ui/ScreenWidget.h"
#include "game/ads/demo/DemoAdNetwork.h"

namespace game::SDK {

/// The full-screen card of the demonstration ad service: the game's own promotional art, a countdown and
/// a close button that appears after a few seconds. A rewarded video earns its reward only when its
/// countdown runs out; closing it earlier gives nothing. The card counts frame time, so an ad waits while
/// the app is in the background. Drawn over everything else.
class DemoAdCard : public engine::ScreenWidget, public DemoAdPresenter {
public:
    static constexpr int kOverlayOrder = 1000;

    DemoAdCard(double videoSeconds, double closeButtonSeconds);

    /// Autoplay watches rewarded videos to the end and closes every ad as soon as it can.
    bool autoplay = false;

    bool IsPresenting() const override { return m_Network != nullptr; }
    void Present(DemoAdNetwork& network, int adId, AdFormat format) override;

    bool IsCloseButtonShown() const;
    bool HasEarned() const { return m_Earned; }
    /// Closes the ad if its close button is shown (as a tap on it does).
    void PressClose();
    /// The close button, in pixels of the target.
    engine::ScreenRect CloseRect() const;

protected:
    void Update() override;
    void Draw(engine::Renderer& r) override;

private:
    double SecondsLeft() const;

    double m_VideoSeconds, m_CloseButtonSeconds;
    DemoAdNetwork* m_Network = nullptr; // the network of the ad on screen; nullptr when none is
    int m_AdId = 0;
    AdFormat m_Format = AdFormat::Interstitial;
    double m_Elapsed = 0;
    bool m_Earned = false;
    int m_Shown = 0; // ads shown so far, to vary the art
};

} // namespace game::SDK
