/*
 * Reads the ad settings first, then adds the services so that each one exists before another needs
 * it. The demonstration ad service comes before the two mediation adapters, which take their
 * networks from it, and the adapters come before the ads manager, whose lists point at them. All
 * of them are components of the same object.
 */
#include "app/ServiceLayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/ads/AdmobMediationController.h"
#include "game/ads/AdsManager.h"
#include "game/ads/AdsSettings.h"
#include "game/ads/AppOpenAdsManager.h"
#include "game/ads/FirebaseManager.h"
#include "game/ads/MaxMediationController.h"
#include "game/ads/RemoteConfigService.h"
#include "game/ads/demo/DemoAdService.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/AnalyticsService.h"
#include "game/services/FacebookManager.h"

namespace game::SDK {

namespace {
// Appends to the ad kind's list in the order the settings give, so MAX then ADMOB becomes &max
// then &admob; an empty list adds nothing. Any type other than MAX goes to the AdMob adapter. The
// pointers do not own: the adapters belong to the services object.
void Fill(AdsConfig& config, const AdsConfigSettings& settings, MaxMediationController& max,
          AdmobMediationController& admob) {
    config.isActive = settings.isActive;
    config.maxReloadTime = settings.maxReloadTime;
    for (AdsMediationType type : settings.adsMediations)
        config.adsMediations.push_back(type == AdsMediationType::MAX ? static_cast<AdsMediationController*>(&max)
                                                                     : &admob);
}
} // namespace

void AddServiceLayer(engine::GameObject& services, const ServicesConfig& config, Callback onRewardVideoWatched) {
    const AdsSettings ads = AdsSettings::Load(config.dataDir / "ads.json");
    const bool adsFileGiven = !config.adsSettingsFile.empty();
    // The flag tells Load whether the path was named in the configuration or is the profile
    // folder's default.
    const DemoAdSettings demo = DemoAdSettings::Load(
        adsFileGiven ? config.adsSettingsFile : config.profileDir / DemoAdSettings::kFileName, adsFileGiven);

    services.AddComponent<AnalyticsService>(config.profileDir);
    services.AddComponent<RemoteConfigService>(
        config.remoteConfigFile.empty() ? config.profileDir / RemoteConfigService::kFileName : config.remoteConfigFile);
    DemoAdService& demoService =
        services.AddComponent<DemoAdService>(demo, config.adsOnGameTime ? DemoAdTiming::Game : DemoAdTiming::Wall);
    demoService.card().autoplay = config.adsAutoplay;
    auto& firebase = services.AddComponent<FirebaseManager>();
    // The sender holds a Ref and checks it at every event, so an event is dropped when the Ref no
    // longer yields the manager.
    services.AddComponent<AnalyticsManager>().m_Send =
        [firebase = engine::Ref<FirebaseManager>(&firebase)](const std::string& name,
                                                              const std::vector<AnalyticsParameter>& parameters) {
            if (FirebaseManager* f = firebase.Get()) f->LogFirebaseEvent(name, parameters);
        };
    services.AddComponent<FacebookManager>();

    auto& max = services.AddComponent<MaxMediationController>(demoService.Network(AdsMediationType::MAX), ads.max);
    auto& admob =
        services.AddComponent<AdmobMediationController>(demoService.Network(AdsMediationType::ADMOB), ads.admob);

    auto& manager = services.AddComponent<AdsManager>();
    manager.m_OnRewardVideoWatched = std::move(onRewardVideoWatched);
    Fill(manager.m_InterstitialAdsConfig, ads.interstitial, max, admob);
    Fill(manager.m_RewardVideoAdsConfig, ads.rewarded, max, admob);
    Fill(manager.m_BannerAdsConfig, ads.banner, max, admob);

    // App-open ads take the ADMOB network directly, without the adapter or the manager's lists.
    services.AddComponent<AppOpenAdsManager>(ads.appOpen.AD_UNIT_ID, ads.appOpen.m_IsActiveByInspector,
                                             demoService.Network(AdsMediationType::ADMOB));
}

} // namespace game::SDK
