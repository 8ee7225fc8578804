#pragma once
#include <functional>
#include <string>

namespace game::SDK {

enum class AdFormat { Interstitial, Rewarded, Banner, AppOpen };

/// The device an ad network runs on. The two providers report an earned reward in a different order on
/// each, so the adapters ask.
enum class DevicePlatform { Android, IPhone };

/// What an ad network tells its listeners, as a vendor SDK does.
struct AdReport {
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

/// One mediation provider's SDK, as its adapter sees it. The composition root hands each adapter its
/// network; the local demonstration service is one implementation, a test's scripted network another.
///
/// Calls are made on the main thread. Listeners may be called on any thread (the network's own) and must
/// only hand the report on, to the service layer's next-frame queue; a listener is never called after
/// Unsubscribe returns.
class AdNetwork {
public:
    using Listener = std::function<void(const AdReport&)>;

    virtual ~AdNetwork() = default;

    virtual DevicePlatform Platform() const = 0;
    virtual int Subscribe(Listener listener) = 0;
    virtual void Unsubscribe(int id) = 0;
    /// Reports Initialized once per call.
    virtual void Initialize() = 0;
    /// Starts loading an ad for `unitId` and returns its id; Loaded or LoadFailed follows.
    virtual int Load(AdFormat format, const std::string& unitId) = 0;
    virtual bool IsLoaded(int adId) const = 0;
    /// Shows a loaded ad: Displayed and RevenuePaid follow, then RewardEarned (a rewarded video watched to
    /// the end) and Hidden; a failed show gives DisplayFailed.
    virtual void Show(int adId) = 0;
    /// Forgets an ad; it can no longer be shown.
    virtual void Destroy(int adId) = 0;
};

} // namespace game::SDK
