#pragma once
#include <memory>

#include "game/ads/AdsTypes.h"
#include "game/ads/demo/DemoAdCard.h"
#include "game/ads/demo/DemoAdNetwork.h"
#include "game/ads/demo/DemoAdSettings.h"
#include "game/util/ServiceSingleton.h"

namespace game::SDK {

/// The local demonstration ad service: one network per mediation provider, each on its own thread (or on
/// game time, handed out every frame), and the ad card both show their ads on. It plays the part of the
/// vendors' SDKs: the composition root hands its networks to the adapters, which see them only as ad
/// networks. Its threads end when its object is destroyed; a network an adapter still holds then reports
/// nothing more. On game time a seed of 0 in the settings means the game's own seed, so a run replays.
class DemoAdService : public ServiceSingleton<DemoAdService> {
public:
    explicit DemoAdService(DemoAdSettings settings, DemoAdTiming timing = DemoAdTiming::Wall)
        : m_Settings(settings), m_Timing(timing) {}
    ~DemoAdService() override;

    const DemoAdSettings& settings() const { return m_Settings; }
    /// The provider's network, shared with the adapters that are handed it.
    std::shared_ptr<DemoAdNetwork> Network(AdsMediationType provider) const;
    DemoAdCard& card() { return *m_Card; }
    const DemoAdCard& card() const { return *m_Card; }

protected:
    void InitService() override;
    void Update() override;
    void OnDestroy() override;

private:
    DemoAdSettings m_Settings;
    DemoAdTiming m_Timing;
    DemoAdCard* m_Card = nullptr;
    std::shared_ptr<DemoAdNetwork> m_Max, m_Admob;
};

} // namespace game::SDK
