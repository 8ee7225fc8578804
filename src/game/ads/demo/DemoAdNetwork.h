#pragma once
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <string>

#include "engine/tasks/TaskQueue.h"
#include "game/ads/AdNetwork.h"
#include "game/ads/demo/DemoAdSettings.h"

namespace game::SDK {

class DemoAdNetwork;

/// What a network's delays are counted in. `Wall`: its own task runner hands reports out on the wall clock,
/// as a vendor SDK does. `Game`: there is no runner; the main thread hands out what is due at each frame
/// (DeliverDue), counting unscaled game time, so a seeded headless run plays the same game every time.
enum class DemoAdTiming { Wall, Game };

/// Puts an ad on screen. The demonstration service hands every ad it shows to one presenter (the ad
/// card), which tells the network when the ad was displayed, earned its reward and was closed.
class DemoAdPresenter {
public:
    virtual ~DemoAdPresenter() = default;
    virtual bool IsPresenting() const = 0;
    virtual void Present(DemoAdNetwork& network, int adId, AdFormat format) = 0;
};

/// A local stand-in for an ad mediation SDK. Loads finish on the network's own task runner after a delay,
/// fill or fail at the configured rates, and every report reaches the listeners from that runner (on game
/// timing, from DeliverDue) — never inside the call that caused it. Showing hands the ad to the presenter; a
/// shown ad is used up. No listener is called after Stop.
class DemoAdNetwork : public AdNetwork {
public:
    DemoAdNetwork(std::string name, DemoAdNetworkSettings settings, std::uint32_t seed, DemoAdPresenter* presenter,
                  DemoAdTiming timing = DemoAdTiming::Wall, DevicePlatform platform = DevicePlatform::Android);
    ~DemoAdNetwork() override;
    DemoAdNetwork(const DemoAdNetwork&) = delete;
    DemoAdNetwork& operator=(const DemoAdNetwork&) = delete;

    const std::string& name() const { return m_Name; }
    /// Takes effect from the next load or show.
    void SetSettings(const DemoAdNetworkSettings& settings);
    DemoAdNetworkSettings settings() const;

    DevicePlatform Platform() const override { return m_Platform; }
    int Subscribe(Listener listener) override;
    void Unsubscribe(int id) override;
    /// From the network's runner.
    void Initialize() override;
    /// An empty unit id fails with "INVALID_UNIT".
    int Load(AdFormat format, const std::string& unitId) override;
    bool IsLoaded(int adId) const override;
    /// An ad that is not loaded gives DisplayFailed too.
    void Show(int adId) override;
    void Destroy(int adId) override;
    /// Ends the runner; later calls report nothing.
    void Stop();
    /// On game timing, delivers the reports due by now (on the main thread, once a frame); what they cause
    /// waits for the next call.
    void DeliverDue();

    // From the presenter, on the main thread.
    void OnDisplayed(int adId);
    void OnRewardEarned(int adId);
    void OnHidden(int adId);

    /// Reports delivered so far (for tests and diagnostics).
    std::uint64_t DeliveredCount() const { return m_Delivered; }

private:
    enum class State { Loading, Loaded, Showing, Used };
    struct Ad {
        AdFormat format;
        std::string unitId;
        State state = State::Loading;
    };
    /// The network's clock: the wall clock, or unscaled game time on game timing.
    std::chrono::steady_clock::time_point Now() const;
    /// Queues a report for delivery at `due`; the caller holds m_Lock.
    void Post(AdReport report, std::chrono::steady_clock::time_point due);
    void PostNow(AdReport report) { Post(std::move(report), Now()); }
    AdReport ReportFor(AdReport::Kind kind, int adId) const;
    bool Draw(double percent);
    void Deliver(const AdReport& report);

    const std::string m_Name;
    DemoAdPresenter* m_Presenter;
    const DevicePlatform m_Platform;

    mutable std::mutex m_Lock; // everything below but the listeners
    DemoAdNetworkSettings m_Settings;
    std::mt19937 m_Random;
    std::map<int, Ad> m_Ads;
    int m_NextAd = 1;
    bool m_Stopping = false;
    engine::TaskQueue m_GameQueue; // the reports to come on game timing

    std::mutex m_ListenerLock; // held while listeners run, so Unsubscribe waits for a running one
    std::map<int, Listener> m_Listeners;
    int m_NextListener = 1;
    std::atomic<std::uint64_t> m_Delivered{0};

    std::unique_ptr<engine::TaskRunner> m_Runner; // last: made once everything its tasks use exists; none on game timing
};

} // namespace game::SDK
