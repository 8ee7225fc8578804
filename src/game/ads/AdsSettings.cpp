/*
 * Reads the advertisement settings from a JSON file into a plain AdsSettings value. Load checks
 * the root's keys, sends the three per-kind sections through one shared reader, then fills the
 * three provider sections field by field. An object's key list goes to CheckKeys before its values
 * are read, so a new setting has to be named there as well as fetched with Get. The result holds
 * its own strings and vectors.
 */
#include "game/ads/AdsSettings.h"

#include <array>
#include <string_view>

#include "engine/platform/JsonDocument.h"
#include "engine/platform/JsonNode.h"

namespace game::SDK {

namespace {

// The position here becomes the enum value through the cast in Config: "MAX" is 0 and "ADMOB" is
// 1, as in AdsMediationType. Reordering this list alone, or the enum alone, would silently swap
// the providers.
constexpr std::array<std::string_view, 2> kProviders{"MAX", "ADMOB"};

// Copies the texts in file order; an empty list gives an empty vector, and repeated or empty texts
// are kept.
std::vector<std::string> Texts(const engine::JsonNode& list) {
    std::vector<std::string> out;
    for (const engine::JsonNode& item : list.Items()) out.push_back(item.AsString());
    return out;
}

AdsConfigSettings Config(const engine::JsonNode& c) {
    c.CheckKeys({"isActive", "maxReloadTime", "adsMediations"});
    AdsConfigSettings s;
    s.isActive = c.Get("isActive").AsBool();
    const engine::JsonNode reload = c.Get("maxReloadTime");
    s.maxReloadTime = reload.AsInt();
    // Both ends are allowed: 1 and 100 pass, 0 and 101 fail. The node is kept in a variable so
    // that the fault is raised on the value itself.
    if (s.maxReloadTime < 1 || s.maxReloadTime > 100) reload.Fail("expected a whole number from 1 to 100");
    // File order is the order of preference, so it is kept as it stands and nothing is sorted or
    // merged.
    for (const engine::JsonNode& item : c.Get("adsMediations").Items())
        s.adsMediations.push_back(static_cast<AdsMediationType>(item.AsChoice(kProviders)));
    return s;
}

} // namespace

AdsSettings AdsSettings::Load(const std::filesystem::path& file) {
    const engine::JsonDocument document = engine::JsonDocument::Load(file);
    const engine::JsonNode root = document.Root();
    root.CheckKeys({"m_InterstitialAdsConfig", "m_RewardVideoAdsConfig", "m_BannerAdsConfig", "MaxMediationController",
                    "AdmobMediationController", "AppOpenAdsManager"});
    AdsSettings s;
    s.interstitial = Config(root.Get("m_InterstitialAdsConfig"));
    s.rewarded = Config(root.Get("m_RewardVideoAdsConfig"));
    s.banner = Config(root.Get("m_BannerAdsConfig"));

    const engine::JsonNode max = root.Get("MaxMediationController");
    max.CheckKeys({"m_IsActive", "m_MaxSdkKey", "m_RewardAdUnitID_Android", "m_RewardAdUnitID_IOS",
                   "m_InterstitialAdUnitID_Android", "m_InterstitialAdUnitID_IOS", "m_BannerAdUnitID_Android",
                   "m_BannerAdUnitID_IOS"});
    s.max.m_IsActive = max.Get("m_IsActive").AsBool();
    s.max.m_MaxSdkKey = max.Get("m_MaxSdkKey").AsString();
    s.max.m_RewardAdUnitID_Android = max.Get("m_RewardAdUnitID_Android").AsString();
    s.max.m_RewardAdUnitID_IOS = max.Get("m_RewardAdUnitID_IOS").AsString();
    s.max.m_InterstitialAdUnitID_Android = max.Get("m_InterstitialAdUnitID_Android").AsString();
    s.max.m_InterstitialAdUnitID_IOS = max.Get("m_InterstitialAdUnitID_IOS").AsString();
    s.max.m_BannerAdUnitID_Android = max.Get("m_BannerAdUnitID_Android").AsString();
    s.max.m_BannerAdUnitID_IOS = max.Get("m_BannerAdUnitID_IOS").AsString();

    const engine::JsonNode admob = root.Get("AdmobMediationController");
    admob.CheckKeys({"m_IsActive", "m_AndroidAdmobID_AppId", "m_AdmobID_Intertitials", "m_AdmobID_RewardVideo",
                     "m_AdmobID_Banner"});
    s.admob.m_IsActive = admob.Get("m_IsActive").AsBool();
    s.admob.m_AndroidAdmobID_AppId = admob.Get("m_AndroidAdmobID_AppId").AsString();
    s.admob.m_AdmobID_Intertitials = Texts(admob.Get("m_AdmobID_Intertitials"));
    s.admob.m_AdmobID_RewardVideo = Texts(admob.Get("m_AdmobID_RewardVideo"));
    s.admob.m_AdmobID_Banner = Texts(admob.Get("m_AdmobID_Banner"));

    const engine::JsonNode appOpen = root.Get("AppOpenAdsManager");
    appOpen.CheckKeys({"m_IsActiveByInspector", "AD_UNIT_ID"});
    s.appOpen.m_IsActiveByInspector = appOpen.Get("m_IsActiveByInspector").AsBool();
    s.appOpen.AD_UNIT_ID = appOpen.Get("AD_UNIT_ID").AsString();
    return s;
}

} // namespace game::SDK
