/*
 * Drives the AdMob adapter against a scripted network in place of a real one, checking which unit
 * id it asks for, when its callbacks run and when a reward is paid. A test calls the adapter,
 * looks at what the network recorded, then feeds a report back through the listener. The adapter
 * acts on a report only after an engine tick, so a Step has to come between a report and the
 * callback it should cause. Both sides meet on the ad id that Load returned, and later reports
 * must carry it.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/ads/AdmobMediationController.h"
#include "game/util/EventBus.h"

namespace game::SDK {
namespace {

/// An ad network the test drives by hand: it records what the adapter asks for and reports only what the
/// test tells it to, on the test's own thread.
class ScriptedAdNetwork final : public AdNetwork {
public:
    struct Request {
        AdFormat format;
        std::string unitId;
    };
    DevicePlatform platform = DevicePlatform::Android;
    std::vector<Request> loads;
    std::vector<int> shown;
    // Keyed by ad id. Destroy erases the entry, so an id that is missing here counts as not
    // loaded.
    std::map<int, bool> loaded;

    DevicePlatform Platform() const override { return platform; }
    int Subscribe(Listener listener) override {
        // One listener is held at a time: a second Subscribe replaces the first, and the fixed id
        // 1 is enough because Unsubscribe ignores it.
        m_Listener = std::move(listener);
        return 1;
    }
    void Unsubscribe(int) override { m_Listener = nullptr; }
    void Initialize() override { Report({.kind = AdReport::Kind::Initialized}); }
    int Load(AdFormat format, const std::string& unitId) override {
        loads.push_back({format, unitId});
        // The id is the list's size after the push, so the first request gets 1 and the second 2.
        // The tests rely on this when they write the adId of a report.
        return static_cast<int>(loads.size());
    }
    bool IsLoaded(int adId) const override { return loaded.contains(adId) && loaded.at(adId); }
    void Show(int adId) override { shown.push_back(adId); }
    void Destroy(int adId) override { loaded.erase(adId); }

    void Report(AdReport report) {
        // Set before the listener runs, so a listener that asks IsLoaded during the call already
        // sees the ad. Neither Show nor a Hidden report clears the flag.
        if (report.kind == AdReport::Kind::Loaded) loaded[report.adId] = true;
        if (m_Listener) m_Listener(report);
    }

private:
    Listener m_Listener;
};

class MediationAdapterTest : public ::testing::Test {
protected:
    // The constructor body runs after the members are built, so `services` already refers to a
    // live object here.
    MediationAdapterTest() { services.AddComponent<SDK::EventManager>(); }

    /// A frame: the next-frame queue hands the reports to the adapters.
    void Step() { engine.Tick(1.0 / 60.0, 1.0 / 60.0); }

    // Must stay above `services`, which is created in this engine's scene while the members are
    // initialised.
    engine::Engine engine{engine::EngineOptions{.headless = true, .fixedDt = 1.0 / 60.0}};
    engine::GameObject& services = engine.scenes().CreateGameObject("Services");
    std::shared_ptr<ScriptedAdNetwork> network = std::make_shared<ScriptedAdNetwork>();
};

TEST_F(MediationAdapterTest, SecondProviderWalksItsUnitIdsOnTheNetworkItWasHanded) {
    AdsSettings::Admob settings;
    settings.m_AdmobID_Intertitials = {"first", "second"};
    auto& admob = services.AddComponent<AdmobMediationController>(network, settings);
    int failed = 0, loadedOk = 0, closed = 0;
    // Setting up the interstitial already sends the first load, before any explicit request.
    admob.InitInterstitialAd([&] { ++closed; }, [&] { ++loadedOk; }, [&] { ++failed; }, nullptr, nullptr);
    ASSERT_EQ(network->loads.size(), 1u);
    EXPECT_EQ(network->loads[0].unitId, "first");

    network->Report({.kind = AdReport::Kind::LoadFailed, .adId = 1, .format = AdFormat::Interstitial});
    EXPECT_EQ(failed, 0) << "reports reach the adapter in the next frame, not on the network's call";
    Step();
    EXPECT_EQ(failed, 1);
    // The request after a failure moves on to the second unit id. It is the network's second load,
    // so the reports below carry ad id 2.
    admob.RequestInterstitialAd();
    ASSERT_EQ(network->loads.size(), 2u);
    EXPECT_EQ(network->loads[1].unitId, "second");

    network->Report({.kind = AdReport::Kind::Loaded, .adId = 2, .format = AdFormat::Interstitial});
    Step();
    EXPECT_EQ(loadedOk, 1);
    ASSERT_TRUE(admob.IsInterstitialLoaded());
    admob.ShowInterstitialAd(nullptr);
    EXPECT_EQ(network->shown, std::vector<int>{2});
    network->Report({.kind = AdReport::Kind::Hidden, .adId = 2, .format = AdFormat::Interstitial});
    Step();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(admob.IsInterstitialLoaded()) << "a shown ad is used up";
}

TEST_F(MediationAdapterTest, SecondProviderPaysInTheOrderOfItsNetworksPlatform) {
    struct Case {
        DevicePlatform platform;
        // How often the reward callback has run once the reward is reported but the ad is still
        // open: Android pays at once, iPhone waits for the close.
        int earnedBeforeClose;
    };
    for (const Case c : {Case{DevicePlatform::Android, 1}, Case{DevicePlatform::IPhone, 0}}) {
        SCOPED_TRACE(c.platform == DevicePlatform::Android ? "Android" : "IPhone");
        // A fresh network per case starts its ids at 1 again, so both cases can report on ad 1.
        auto scripted = std::make_shared<ScriptedAdNetwork>();
        scripted->platform = c.platform;
        AdsSettings::Admob settings;
        settings.m_AdmobID_RewardVideo = {"video"};
        engine::GameObject& object = engine.scenes().CreateGameObject("Admob");
        auto& admob = object.AddComponent<AdmobMediationController>(scripted, settings);
        admob.InitRewardVideoAd(nullptr, nullptr, nullptr, nullptr);
        admob.RequestRewardVideoAd();
        ASSERT_EQ(scripted->loads.size(), 1u);
        EXPECT_EQ(scripted->loads[0].unitId, "video");
        scripted->Report({.kind = AdReport::Kind::Loaded, .adId = 1, .format = AdFormat::Rewarded});
        Step();
        ASSERT_TRUE(admob.IsRewardVideoLoaded());
        int earned = 0;
        admob.ShowRewardVideoAd([&] { ++earned; }, nullptr);
        EXPECT_EQ(scripted->shown, std::vector<int>{1});
        scripted->Report({.kind = AdReport::Kind::RewardEarned, .adId = 1, .format = AdFormat::Rewarded});
        // Three frames rather than one, so a payment that takes more than a frame to come through
        // would still be counted before the close.
        for (int i = 0; i < 3; ++i) Step();
        EXPECT_EQ(earned, c.earnedBeforeClose);
        scripted->Report({.kind = AdReport::Kind::Hidden, .adId = 1, .format = AdFormat::Rewarded});
        for (int i = 0; i < 3; ++i) Step();
        // On Android the count must stay at 1, where a second payment on close would make it 2; on
        // iPhone it goes from 0 to 1 here.
        EXPECT_EQ(earned, 1) << "paid once, in whichever order the platform reports";
        engine.scenes().Destroy(object);
    }
}

} // namespace
} // namespace game::SDK
