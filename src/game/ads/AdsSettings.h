#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "game/ads/AdsTypes.h"

namespace game::SDK {

/// One kind's adapter list as authored: the providers in order of preference.
struct AdsConfigSettings {
    bool isActive = true;
    int maxReloadTime = 3;
    std::vector<AdsMediationType> adsMediations;
};

/// The authored advertisement set-up (data/ads.json): which providers serve each kind, and each provider's
/// keys and ad unit ids. Throws DataError on a fault.
struct AdsSettings {
    AdsConfigSettings interstitial, rewarded, banner;
    struct Max {
        bool m_IsActive = true;
        std::string m_MaxSdkKey, m_RewardAdUnitID_Android, m_RewardAdUnitID_IOS, m_InterstitialAdUnitID_Android,
            m_InterstitialAdUnitID_IOS, m_BannerAdUnitID_Android, m_BannerAdUnitID_IOS;
    } max;
    struct Admob {
        bool m_IsActive = true;
        std::string m_AndroidAdmobID_AppId;
        std::vector<std::string> m_AdmobID_Intertitials, m_AdmobID_RewardVideo, m_AdmobID_Banner;
    } admob;
    struct AppOpen {
        bool m_IsActiveByInspector = true;
        std::string AD_UNIT_ID;
    } appOpen;

    static AdsSettings Load(const std::filesystem::path& file);
};

} // namespace game::SDK
