#pragma once
#include "engine/core/Component.h"
#include "game/ads/demo/DemoAdNetwork.h"

namespace engine {
class GameObject;
class RectTransform;
} // namespace engine

namespace game::SDK {

/// The full-screen card of the demonstration ad service, on a canvas of its own above every screen: the
/// game's own promotional art, a countdown and a close button that appears after a few seconds. A
/// rewarded video earns its reward only when its countdown runs out; closing it earlier gives nothing.
/// While shown it swallows every press. It counts frame time, so an ad waits while the app is away.
class DemoAdCard : public engine::Component, public DemoAdPresenter {
public:
    static constexpr int kSortOrder = 1000;

    DemoAdCard(double videoSeconds, double closeButtonSeconds);

    /// Builds the card's tree on `root` (hidden until an ad comes).
    static DemoAdCard& Build(engine::GameObject& root, double videoSeconds, double closeButtonSeconds);

    /// Autoplay watches rewarded videos to the end and closes every ad as soon as it can.
    bool autoplay = false;

    bool IsPresenting() const override { return m_Network != nullptr; }
    void Present(DemoAdNetwork& network, int adId, AdFormat format) override;

    bool IsCloseButtonShown() const;
    /// Closes the ad if its close button is shown (what a tap on it does).
    void PressClose();

    // What the art shows.
    AdFormat format() const { return m_Format; }
    double elapsed() const { return m_Elapsed; }
    double videoSeconds() const { return m_VideoSeconds; }
    double closeButtonSeconds() const { return m_CloseButtonSeconds; }
    bool HasEarned() const { return m_Earned; }
    int shown() const { return m_Shown; }
    const std::string& networkName() const;

protected:
    void Update() override;

private:
    double m_VideoSeconds, m_CloseButtonSeconds;
    DemoAdNetwork* m_Network = nullptr; // the network of the ad on screen; nullptr when none is
    int m_AdId = 0;
    AdFormat m_Format = AdFormat::Interstitial;
    double m_Elapsed = 0;
    bool m_Earned = false;
    int m_Shown = 0; // ads shown so far, to vary the art
    engine::GameObject* m_CloseButton = nullptr;
};

} // namespace game::SDK
