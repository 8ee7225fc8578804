/*
 * Stores the callbacks the manager hands over and carries provider reports to the concrete
 * adapter. Awake subscribes to the network, each report waits in the EventManager queue for the
 * next frame and then reaches OnReport, and OnDestroy ends the subscription.
 */
#include "game/ads/AdsMediationController.h"

#include "engine/core/Ref.h"
#include "game/util/EventBus.h"

namespace game::SDK {

void AdsMediationController::InitInterstitialAd(Callback adClosedCallback, Callback adLoadSuccessCallback,
                                                Callback adLoadFailedCallback, Callback adShowSuccessCallback,
                                                Callback adShowFailCallback) {
    m_InterstitialAdCloseCallback = std::move(adClosedCallback);
    m_InterstitialAdLoadSuccessCallback = std::move(adLoadSuccessCallback);
    m_InterstitialAdLoadFailCallback = std::move(adLoadFailedCallback);
    m_InterstitialAdShowSuccessCallback = std::move(adShowSuccessCallback);
    m_InterstitialAdShowFailCallback = std::move(adShowFailCallback);
}

void AdsMediationController::ShowInterstitialAd(Callback intersShowSuccessCallback) {
    m_InterstitialAdShowSuccessCallback = std::move(intersShowSuccessCallback);
}

void AdsMediationController::InitRewardVideoAd(Callback videoClosed, Callback videoLoadSuccess,
                                               Callback videoLoadFailed, Callback videoStart) {
    m_RewardedVideoCloseCallback = std::move(videoClosed);
    m_RewardedVideoLoadSuccessCallback = std::move(videoLoadSuccess);
    m_RewardedVideoLoadFailedCallback = std::move(videoLoadFailed);
    m_RewardedVideoShowStartCallback = std::move(videoStart);
}

void AdsMediationController::ShowRewardVideoAd(Callback successCallback, Callback failedCallback) {
    m_RewardedVideoEarnSuccessCallback = std::move(successCallback);
    m_RewardedVideoShowFailCallback = std::move(failedCallback);
}

void AdsMediationController::Awake() {
    if (!m_Network) return;
    const engine::Ref<AdsMediationController> self(this);
    m_Listener = m_Network->Subscribe([self](const AdReport& report) {
        // The report is captured by value because the reference ends with the listener call. The
        // adapter is looked up again on delivery, since it may have been destroyed while the
        // report was waiting.
        EventManager::AddEventNextFrame([self, report] {
            if (AdsMediationController* adapter = self.Get()) adapter->OnReport(report);
        });
    });
}

void AdsMediationController::QueueNextFrame(Callback action) {
    if (action) StartRoutine(CallNextFrame(std::move(action)));
}

// The action is taken by value so that the coroutine frame owns it; a reference could dangle once
// the routine is suspended.
engine::Routine AdsMediationController::CallNextFrame(Callback action) {
    co_await engine::NextFrame{};
    action();
}

bool AdsMediationController::IsLoaded(int adId) {
    AdNetwork* network = Network();
    // Answers false without a network, which lets callers use Network() unchecked after a true
    // result.
    return network && adId && network->IsLoaded(adId);
}

void AdsMediationController::OnDestroy() {
    // A network whose service went first has stopped, and unsubscribing from it is still safe.
    if (m_Network) m_Network->Unsubscribe(m_Listener);
    // From here on Network() returns null, so an override must finish its own work with the
    // network before calling this.
    m_Network.reset();
}

} // namespace game::SDK
