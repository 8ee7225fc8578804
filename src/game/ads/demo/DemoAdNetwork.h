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
#include "game/ads/demo/DemoAdSettings.h"

namespace game::SDK {

enum class AdFormat { Interstitial, Rewarded, Banner, AppOpen };

/// What a demonstration network tells its listeners, as a vendor SDK does.
struct DemoAdReport {
    enum class Kind {
        Initialized,
        Loaded,
        LoadFailed,
        Displayed,
        DisplayFailed,
        RewardEarned,
        Hidden,
        RevenuePaid,
        ImpressionRecorded,
    };
    Kind kind = Kind::Initialized;
    int adId = 0; ///< the ad the report is about; 0 for Initialized
    AdFormat format = AdFormat::Interstitial;
    std::string unitId{};
    std::string errorCode{}; ///< LoadFailed, DisplayFailed: "NO_FILL", "NOT_READY", ...
    std::string message{};
    std::string network{}; ///< the network that served the ad (RevenuePaid)
    double revenue = 0;    ///< USD (RevenuePaid)
};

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

/// A local stand-in for an ad mediation SDK. Loads finish on the network's own task runner after a delay, fill
/// or fail at the configured rates, and every report reaches the listeners from that runner (on game timing,
/// from DeliverDue) — never inside the call that caused it. Showing hands the ad to the presenter; a shown ad
/// is used up.
///
/// Calls are made on the main thread; listeners must only hand the report on (to the service layer's
/// next-frame queue). A listener is never called after Unsubscribe returns, nor after Stop.
class DemoAdNetwork {
public:
    using Listener = std::function<void(const DemoAdReport&)>;

    DemoAdNetwork(std::string name, DemoAdNetworkSettings settings, std::uint32_t seed, DemoAdPresenter* presenter,
                  DemoAdTiming timing = DemoAdTiming::Wall);
    ~DemoAdNetwork();
    DemoAdNetwork(const DemoAdNetwork&) = delete;
    DemoAdNetwork& operator=(const DemoAdNetwork&) = delete;

    const std::string& name() const { return m_Name; }
    /// Takes effect from the next load or show.
    void SetSettings(const DemoAdNetworkSettings& settings);
    DemoAdNetworkSettings settings() const;

    int Subscribe(Listener listener);
    void Unsubscribe(int id);

    /// Reports Initialized (once per call) from the network's runner.
    void Initialize();
    /// Starts loading an ad for `unitId` and returns its id; Loaded or LoadFailed follows. An empty unit
    /// id fails with "INVALID_UNIT".
    int Load(AdFormat format, const std::string& unitId);
    bool IsLoaded(int adId) const;
    /// Shows a loaded ad: Displayed and RevenuePaid follow, then RewardEarned (a rewarded video watched to
    /// the end) and Hidden. An ad that is not loaded, or a show that fails, gives DisplayFailed.
    void Show(int adId);
    /// Forgets an ad; it can no longer be shown.
    void Destroy(int adId);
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
    void Post(DemoAdReport report, std::chrono::steady_clock::time_point due);
    void PostNow(DemoAdReport report) { Post(std::move(report), Now()); }
    DemoAdReport ReportFor(DemoAdReport::Kind kind, int adId) const;
    bool Draw(double percent);
    void Deliver(const DemoAdReport& report);

    const std::string m_Name;
    DemoAdPresenter* m_Presenter;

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
