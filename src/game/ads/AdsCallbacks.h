#pragma once
#include "game/ads/AdsTypes.h"

namespace game::SDK {

/// The hooks of one ad's life, per kind: the manager keeps the outer ones its callers set, each adapter the
/// ones the manager hands it.
struct AdsCallbacks {
    Callback m_InterstitialAdCloseCallback, m_InterstitialAdLoadSuccessCallback, m_InterstitialAdLoadFailCallback,
        m_InterstitialAdShowSuccessCallback, m_InterstitialAdShowFailCallback;
    Callback m_RewardedVideoCloseCallback, m_RewardedVideoLoadSuccessCallback, m_RewardedVideoLoadFailedCallback,
        m_RewardedVideoEarnSuccessCallback, m_RewardedVideoShowStartCallback, m_RewardedVideoShowFailCallback;
};

} // namespace game::SDK
