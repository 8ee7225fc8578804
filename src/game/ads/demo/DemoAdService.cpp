#include "game/ads/demo/DemoAdService.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Random.h"

namespace game::SDK {

DemoAdService::~DemoAdService() { OnDestroy(); }

void DemoAdService::InitService() {
    m_Card = &DemoAdCard::Build(gameObject(), m_Settings.video_seconds, m_Settings.close_button_seconds);
    // Each network draws from its own seed, so one's traffic never changes the other's luck.
    std::uint32_t seed = m_Settings.seed;
    if (!seed && m_Timing == DemoAdTiming::Game) seed = engine::Random::Default().GetSeed();
    const DevicePlatform platform = m_Settings.platform;
    m_Max = std::make_shared<DemoAdNetwork>("DemoMax", m_Settings.max, seed, m_Card, m_Timing, platform);
    m_Admob =
        std::make_shared<DemoAdNetwork>("DemoAdmob", m_Settings.admob, seed ? seed + 1 : 0, m_Card, m_Timing, platform);
}

void DemoAdService::Update() {
    if (m_Timing != DemoAdTiming::Game) return;
    m_Max->DeliverDue();
    m_Admob->DeliverDue();
}

void DemoAdService::OnDestroy() {
    // The threads go before anything they report to.
    if (m_Max) m_Max->Stop();
    if (m_Admob) m_Admob->Stop();
}

std::shared_ptr<DemoAdNetwork> DemoAdService::Network(AdsMediationType provider) const {
    return provider == AdsMediationType::MAX ? m_Max : m_Admob;
}

} // namespace game::SDK
