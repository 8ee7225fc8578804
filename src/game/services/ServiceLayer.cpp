/*
 * Builds the service layer on one object from two settings sources: ads.json in the data folder
 * and the demonstration ads' own file. Both are read before the first component is added, so a
 * load that throws leaves the object as it was. The analytics, remote configuration and
 * demonstration ad services go on first, then the managers and both mediation adapters. The ads
 * manager comes after the adapters because its three configurations point at them.
 */
#include "game/services/ServiceLayer.h"

#include "engine/core/GameObject.h"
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
// Copies one ad format's settings and turns its list of mediation types into adapter pointers,
// keeping the order of the file. It appends, so the configuration's list is expected to be empty.
// The pointers do not own the adapters, which must outlive the configuration.
void Fill(AdsConfig& config, const AdsConfigSettings& settings, MaxMediationController& max,
          AdmobMediationController& admob) {
    config.isActive = settings.isActive;
    config.maxReloadTime = settings.maxReloadTime;
    // MAX selects the first adapter and any other value the second. The cast gives both branches
    // of the conditional the common base pointer type.
    for (AdsMediationType type : settings.adsMediations)
        config.adsMediations.push_back(type == AdsMediationType::MAX ? static_cast<AdsMediationController*>(&max)
                                                                     : &admob);
}
} // namespace

void AddServiceLayer(engine::GameObject& services, const ServiceLayerConfig& config) {
    const AdsSettings ads = AdsSettings::Load(config.dataDir / "ads.json");
    const bool adsFileGiven = !config.adsSettingsFile.empty();
    // A path from the configuration wins over the file in the profile folder, and the flag tells
    // the loader which of the two it was given.
    const DemoAdSettings demo = DemoAdSettings::Load(
        adsFileGiven ? config.adsSettingsFile : config.profileDir / DemoAdSettings::kFileName, adsFileGiven);

    services.AddComponent<AnalyticsService>(config.profileDir);
    services.AddComponent<RemoteConfigService>(
        config.remoteConfigFile.empty() ? config.profileDir / RemoteConfigService::kFileName : config.remoteConfigFile);
    // Headless runs count game time, so the ads keep pace with the simulation and not with the
    // real clock.
    DemoAdService& demoService =
        services.AddComponent<DemoAdService>(demo, config.adsOnGameTime ? DemoAdTiming::Game : DemoAdTiming::Wall);
    demoService.card().autoplay = config.autoplay;
    services.AddComponent<FirebaseManager>();
    services.AddComponent<AnalyticsManager>();
    services.AddComponent<FacebookManager>();

    auto& max = services.AddComponent<MaxMediationController>();
    max.m_IsActive = ads.max.m_IsActive;
    max.m_MaxSdkKey = ads.max.m_MaxSdkKey;
    max.m_RewardAdUnitID_Android = ads.max.m_RewardAdUnitID_Android;
    max.m_RewardAdUnitID_IOS = ads.max.m_RewardAdUnitID_IOS;
    max.m_InterstitialAdUnitID_Android = ads.max.m_InterstitialAdUnitID_Android;
    max.m_InterstitialAdUnitID_IOS = ads.max.m_InterstitialAdUnitID_IOS;
    max.m_BannerAdUnitID_Android = ads.max.m_BannerAdUnitID_Android;
    max.m_BannerAdUnitID_IOS = ads.max.m_BannerAdUnitID_IOS;
    auto& admob = services.AddComponent<AdmobMediationController>();
    admob.m_IsActive = ads.admob.m_IsActive;
    admob.m_AndroidAdmobID_AppId = ads.admob.m_AndroidAdmobID_AppId;
    admob.m_AdmobID_Intertitials.ids = ads.admob.m_AdmobID_Intertitials;
    admob.m_AdmobID_RewardVideo.ids = ads.admob.m_AdmobID_RewardVideo;
    admob.m_AdmobID_Banner.ids = ads.admob.m_AdmobID_Banner;

    auto& manager = services.AddComponent<AdsManager>();
    // All three formats share the same two adapter objects; only the activity flag, the reload
    // time and the adapter order differ between them.
    Fill(manager.m_InterstitialAdsConfig, ads.interstitial, max, admob);
    Fill(manager.m_RewardVideoAdsConfig, ads.rewarded, max, admob);
    Fill(manager.m_BannerAdsConfig, ads.banner, max, admob);

    services.AddComponent<AppOpenAdsManager>(ads.appOpen.AD_UNIT_ID, ads.appOpen.m_IsActiveByInspector);
}

} // namespace game::SDK
