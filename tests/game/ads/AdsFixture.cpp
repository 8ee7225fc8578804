/*
 * Builds a headless engine with its services on a private folder, drives it frame by frame and
 * reads the analytics log back. The constructor writes the settings files first, then adds the
 * profile components if asked for and the service layer, and calls `beforeStart` last, before any
 * frame has run. Waiting joins fixed steps of game time with short real sleeps, because some
 * reports come from other threads.
 */
#include "AdsFixture.h"

#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>

#include <unistd.h>

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/ads/FirebaseManager.h"
#include "game/gamedata/GameData.h"
#include "game/gamedata/SkinManager.h"
#include "game/profile/PlayerData.h"
#include "game/services/AnalyticsService.h"
#include "app/ServiceLayer.h"
#include "game/util/EventBus.h"

namespace game::SDK {

namespace {
constexpr float kFrame = 1.0f / 60.0f;

// The process id keeps test programs running side by side apart, and the counter does so for
// fixtures within one program. Process ids come round again, so a folder left by an earlier run is
// emptied first.
std::filesystem::path FreshDir() {
    static std::atomic<int> counter{0};
    auto dir = std::filesystem::temp_directory_path() /
               ("finblade-ads-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// Fills in only what is missing: {"max": {"fill_rate": 0}} keeps its rate and gains a load time of
// 0, and "admob" is added with the same load time. A load time the test gave stays.
nlohmann::json WithInstantLoads(nlohmann::json settings) {
    for (const char* network : {"max", "admob"})
        if (!settings.contains(network) || !settings[network].contains("load_seconds"))
            settings[network]["load_seconds"] = 0;
    return settings;
}
} // namespace

AdsFixture::AdsFixture(nlohmann::json demoSettings, nlohmann::json remoteConfig,
                       const std::function<void(AdsManager&)>& beforeStart, bool withProfile)
    : m_Dir(FreshDir()) {
    std::ofstream(m_Dir / DemoAdSettings::kFileName) << WithInstantLoads(std::move(demoSettings)).dump();
    // A text is written as it stands (to write a broken file); anything else as JSON.
    if (remoteConfig.is_string())
        std::ofstream(m_Dir / "remote_config.json") << remoteConfig.get<std::string>();
    else if (!remoteConfig.is_null())
        std::ofstream(m_Dir / "remote_config.json") << remoteConfig.dump();
    m_Engine = std::make_unique<engine::Engine>(engine::EngineOptions{.headless = true, .fixedDt = kFrame});
    engine::GameObject& services = m_Engine->scenes().CreateGameObject("Services");
    services.AddComponent<SDK::EventManager>();
    if (withProfile) {
        m_Store = std::make_unique<engine::PreferenceStore>(m_Dir / "prefs.sqlite");
        services.AddComponent<game::EventManager>();
        services.AddComponent<GameData>(FINBLADE_TEST_DATA_DIR "/data", m_Store.get());
        services.AddComponent<SkinManager>(FINBLADE_TEST_DATA_DIR "/data");
        services.AddComponent<PlayerData>(*m_Store);
    }
    AddServiceLayer(services, {.dataDir = FINBLADE_TEST_DATA_DIR "/data", .profileDir = m_Dir, .adsAutoplay = true});
    // No frame has run yet, so limits, callbacks and the selected provider set here are in place
    // before WaitForStart begins to step.
    if (beforeStart) beforeStart(ads());
}

AdsFixture::~AdsFixture() {
    // The engine goes first because its components were given the store and the folder. The error
    // code keeps a failed removal from throwing out of the destructor.
    m_Engine.reset();
    m_Store.reset();
    std::error_code ec;
    std::filesystem::remove_all(m_Dir, ec);
}

void AdsFixture::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        m_Engine->input().BeginFrame();
        m_Engine->Tick(kFrame, kFrame);
    }
}

bool AdsFixture::StepUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        Step();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return done();
}

// Runs whole frames, so it can overshoot by up to one: 0.02 s takes two frames of 1/60 s. It does
// not sleep, so hardly any real time passes for the service threads.
void AdsFixture::StepSeconds(double seconds) {
    const double until = engine::Time::time + seconds;
    while (engine::Time::time < until) Step();
}

void AdsFixture::WaitForStart() {
    StepUntil([this] { return ads().IsMediationReady() && FirebaseManager::Instance().IsFirebaseReady(); });
}

std::vector<nlohmann::json> AdsFixture::Events() {
    AnalyticsService::Instance().Flush();
    std::vector<nlohmann::json> out;
    std::ifstream in(m_Dir / AnalyticsService::kFileName);
    for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
    return out;
}

std::vector<std::string> AdsFixture::EventNames() {
    std::vector<std::string> names;
    for (const nlohmann::json& e : Events()) names.push_back(e["event"]);
    return names;
}

} // namespace game::SDK
