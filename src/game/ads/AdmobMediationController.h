#pragma once
#include <string>

#include "game/ads/AdsID.h"
#include "game/ads/AdsMediationController.h"
#include "game/ads/AdsSettings.h"

namespace game::SDK {

/// The second mediation provider's adapter. It keeps one provider object per loaded ad and walks through
/// its unit ids on failures. Its rewarded video loads only when first requested.
class AdmobMediationController : public AdsMediationController {
public:
    AdmobMediationController(std::shared_ptr<AdNetwork> network, const AdsSettings::Admob& settings)
        : AdsMediationController(std::move(network)), m_AndroidAdmobID_AppId(settings.m_AndroidAdmobID_AppId),
          m_AdmobID_Intertitials{settings.m_AdmobID_Intertitials},
          m_AdmobID_RewardVideo{settings.m_AdmobID_RewardVideo}, m_AdmobID_Banner{settings.m_AdmobID_Banner} {
        m_AdsMediationType = AdsMediationType::ADMOB;
        m_IsActive = settings.m_IsActive;
    }

    std::string m_AndroidAdmobID_AppId; ///< a setting; not read
    AdsID m_AdmobID_Intertitials, m_AdmobID_RewardVideo, m_AdmobID_Banner;

    void Init() override;
    void InitBannerAds() override;
    void RequestBannerAds() override;
    void ShowBannerAds() override { m_BannerShown = true; }
    void HideBannerAds() override { m_BannerShown = false; }
    void InitInterstitialAd(Callback adClosedCallback, Callback adLoadSuccessCallback, Callback adLoadFailedCallback,
                            Callback adShowSuccessCallback, Callback adShowFailCallback) override;
    void RequestInterstitialAd() override;
    bool IsInterstitialLoaded() override;
    void ShowInterstitialAd(Callback intersShowSuccessCallback) override;
    void InitRewardVideoAd(Callback videoClosed, Callback videoLoadSuccess, Callback videoLoadFailed,
                           Callback videoStart) override;
    void RequestRewardVideoAd() override;
    bool IsRewardVideoLoaded() override;
    void ShowRewardVideoAd(Callback successCallback, Callback failedCallback) override;
    bool IsActive(AdsType adsType) override;
    AdsMediationType GetAdsMediationType() override { return AdsMediationType::ADMOB; }

protected:
    void OnReport(const AdReport& report) override;
    void OnDestroy() override;

private:
    /// A new provider object for `ids`' current id replaces `object` (unless that one is on screen).
    void Replace(int& object, AdFormat format, const AdsID& ids);
    void Discard(int& object);
    void OnInterstitialReport(const AdReport& report);
    void OnRewardedReport(const AdReport& report);
    void OnBannerReport(const AdReport& report);

    // The provider objects on screen.
    int m_ShownInterstitial = 0, m_ShownRewardVideo = 0;
    bool m_BannerShown = false;
};

} // namespace game::SDK
