#include "game/ads/AdsMediationController.h"

#include "engine/core/Ref.h"
#include "game/ads/demo/DemoAdService.h"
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

void AdsMediationController::ListenTo(DemoAdNetwork& network) {
    m_Network = &network;
    const engine::Ref<AdsMediationController> self(this);
    m_Listener = network.Subscribe([self](const DemoAdReport& report) {
        EventManager::AddEventNextFrame([self, report] {
            if (AdsMediationController* adapter = self.Get()) adapter->OnReport(report);
        });
    });
}

void AdsMediationController::QueueNextFrame(Callback action) {
    if (action) StartRoutine(CallNextFrame(std::move(action)));
}

engine::Routine AdsMediationController::CallNextFrame(Callback action) {
    co_await engine::NextFrame{};
    action();
}

DevicePlatform AdsMediationController::Platform() const {
    const DemoAdService* service = DemoAdService::Instance();
    return service ? service->platform() : DevicePlatform::Android;
}

DemoAdNetwork* AdsMediationController::Network() {
    DemoAdService* service = DemoAdService::Instance();
    return service ? &service->Network(GetAdsMediationType()) : nullptr;
}

bool AdsMediationController::IsLoaded(int adId) {
    DemoAdNetwork* network = Network();
    return network && adId && network->IsLoaded(adId);
}

void AdsMediationController::OnDestroy() {
    // The network is gone already when the demonstration service went first (its threads end then too).
    if (m_Network && DemoAdService::Instance()) m_Network->Unsubscribe(m_Listener);
    m_Network = nullptr;
}

} // namespace game::SDK
