/*
 * Simulates an ad network by turning each call into reports that are queued with a due time and
 * delivered later. An ad goes from Loading to Loaded, then Showing, then Used, and m_Lock guards
 * that state together with the settings and the random numbers. Reports wait in the runner or in
 * the game queue, depending on the timing, and both end in Deliver, which calls the listeners
 * under a lock of their own. Neither the presenter nor a listener is called with m_Lock held,
 * because both may call back into the network.
 */
#include "game/ads/demo/DemoAdNetwork.h"

#include <vector>

#include "engine/core/Time.h"
#include "engine/tasks/TaskRunner.h"

namespace game::SDK {

namespace {
using Clock = std::chrono::steady_clock;

Clock::duration Seconds(double s) {
    return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(s));
}
} // namespace

DemoAdNetwork::DemoAdNetwork(std::string name, DemoAdNetworkSettings settings, std::uint32_t seed,
                             DemoAdPresenter* presenter, DemoAdTiming timing,
                             DevicePlatform platform)
    : m_Name(std::move(name)), m_Presenter(presenter), m_Platform(platform), m_Settings(settings),
      m_Random(seed ? seed : std::random_device{}()),
      m_Runner(timing == DemoAdTiming::Wall ? engine::TaskRunner::Create(m_Name) : nullptr) {}

Clock::time_point DemoAdNetwork::Now() const {
    // Game time is expressed as a time point of the same clock type, so due times are computed and
    // compared the same way on both timings.
    return m_Runner ? Clock::now() : Clock::time_point(Seconds(engine::Time::unscaledTime));
}

DemoAdNetwork::~DemoAdNetwork() { Stop(); }

void DemoAdNetwork::SetSettings(const DemoAdNetworkSettings& settings) {
    std::lock_guard lock(m_Lock);
    m_Settings = settings;
}

DemoAdNetworkSettings DemoAdNetwork::settings() const {
    std::lock_guard lock(m_Lock);
    return m_Settings;
}

int DemoAdNetwork::Subscribe(Listener listener) {
    std::lock_guard lock(m_ListenerLock);
    // Ids are not reused, and the map is ordered by id, so listeners are called in the order they
    // subscribed.
    const int id = m_NextListener++;
    m_Listeners.emplace(id, std::move(listener));
    return id;
}

void DemoAdNetwork::Unsubscribe(int id) {
    std::lock_guard lock(m_ListenerLock);
    m_Listeners.erase(id);
}

void DemoAdNetwork::Initialize() {
    std::lock_guard lock(m_Lock);
    PostNow({.kind = AdReport::Kind::Initialized, .network = m_Name});
}

// The outcome is drawn here, but the ad stays Loading until its report is delivered, so IsLoaded
// is false throughout the delay. With load_seconds at 2, a call at 10.0 is reported no earlier
// than 12.0.
int DemoAdNetwork::Load(AdFormat format, const std::string& unitId) {
    std::lock_guard lock(m_Lock);
    const int id = m_NextAd++;
    m_Ads.emplace(id, Ad{format, unitId});
    const Clock::time_point due = Now() + Seconds(m_Settings.load_seconds);
    // Tested before the draw, so an empty unit id uses up no random number.
    if (unitId.empty()) {
        AdReport r = ReportFor(AdReport::Kind::LoadFailed, id);
        r.errorCode = "INVALID_UNIT";
        r.message = "no ad unit id";
        Post(std::move(r), due);
    } else if (!Draw(m_Settings.fill_rate)) {
        AdReport r = ReportFor(AdReport::Kind::LoadFailed, id);
        r.errorCode = "NO_FILL";
        r.message = "no ad to show";
        Post(std::move(r), due);
    } else {
        Post(ReportFor(AdReport::Kind::Loaded, id), due);
    }
    return id;
}

bool DemoAdNetwork::IsLoaded(int adId) const {
    std::lock_guard lock(m_Lock);
    const auto it = m_Ads.find(adId);
    return it != m_Ads.end() && it->second.state == State::Loaded;
}

void DemoAdNetwork::Show(int adId) {
    AdFormat format;
    {
        std::lock_guard lock(m_Lock);
        const auto it = m_Ads.find(adId);
        std::string code;
        if (it == m_Ads.end() || it->second.state != State::Loaded) {
            // Here and in the next case the ad's state is left alone, so an ad refused because
            // another is on screen stays Loaded and can be shown later.
            code = "NOT_READY";
        } else if (!m_Presenter || m_Presenter->IsPresenting()) {
            code = "ALREADY_SHOWING";
        } else if (Draw(m_Settings.show_failure_rate)) {
            code = "DISPLAY_FAILED"; // a failed showing uses the ad up, as vendors do
            it->second.state = State::Used;
        }
        if (!code.empty()) {
            AdReport r = ReportFor(AdReport::Kind::DisplayFailed, adId);
            r.errorCode = code;
            r.message = "the ad could not be displayed";
            PostNow(std::move(r));
            return;
        }
        it->second.state = State::Showing;
        format = it->second.format;
    }
    // Called without m_Lock: the card calls OnDisplayed from inside Present, and that takes the
    // same non-recursive mutex.
    m_Presenter->Present(*this, adId, format);
}

void DemoAdNetwork::Destroy(int adId) {
    std::lock_guard lock(m_Lock);
    m_Ads.erase(adId);
}

void DemoAdNetwork::OnDisplayed(int adId) {
    std::lock_guard lock(m_Lock);
    PostNow(ReportFor(AdReport::Kind::Displayed, adId));
    PostNow(ReportFor(AdReport::Kind::ImpressionRecorded, adId));
    AdReport paid = ReportFor(AdReport::Kind::RevenuePaid, adId);
    paid.network = m_Name;
    // The amount is the one set at the time of display, not at loading.
    paid.revenue = m_Settings.revenue;
    PostNow(std::move(paid));
}

void DemoAdNetwork::OnRewardEarned(int adId) {
    std::lock_guard lock(m_Lock);
    PostNow(ReportFor(AdReport::Kind::RewardEarned, adId));
}

void DemoAdNetwork::OnHidden(int adId) {
    std::lock_guard lock(m_Lock);
    // The ad may have been destroyed while on screen; Hidden is reported all the same.
    if (const auto it = m_Ads.find(adId); it != m_Ads.end()) it->second.state = State::Used;
    PostNow(ReportFor(AdReport::Kind::Hidden, adId));
}

// Reads m_Ads, so the caller holds m_Lock. For an unknown id the format and unit id keep their
// default values.
AdReport DemoAdNetwork::ReportFor(AdReport::Kind kind, int adId) const {
    AdReport r{.kind = kind, .adId = adId};
    if (const auto it = m_Ads.find(adId); it != m_Ads.end()) {
        r.format = it->second.format;
        r.unitId = it->second.unitId;
    }
    return r;
}

bool DemoAdNetwork::Draw(double percent) {
    // The two ends are exact and draw no random number, so moving a rate to or from 0 or 100
    // shifts the sequence for every later draw. At 30, a drawn 29.9 succeeds and 30.0 does not.
    if (percent <= 0) return false;
    if (percent >= 100) return true;
    return std::uniform_real_distribution<double>(0.0, 100.0)(m_Random) < percent;
}

void DemoAdNetwork::Post(AdReport report, Clock::time_point due) {
    if (m_Stopping) return;
    auto deliver = [this, report = std::move(report)] {
        {
            std::lock_guard lock(m_Lock);
            // Catches a report that was already queued when Stop was called.
            if (m_Stopping) return;
            // The state changes just before the listeners are told, so a listener that hears
            // Loaded can show the ad at once. If the ad was destroyed meanwhile, only the report
            // goes out.
            if (report.kind == AdReport::Kind::Loaded)
                if (const auto it = m_Ads.find(report.adId); it != m_Ads.end()) it->second.state = State::Loaded;
        }
        Deliver(report);
    };
    if (m_Runner)
        m_Runner->Post(std::move(deliver), due);
    else
        m_GameQueue.Push(std::move(deliver), due);
}

void DemoAdNetwork::DeliverDue() {
    std::vector<engine::TaskRunner::Task> due;
    {
        std::lock_guard lock(m_Lock);
        const Clock::time_point now = Now();
        while (auto task = m_GameQueue.PopDue(now)) due.push_back(std::move(*task));
    }
    // Run after the lock is released, since each task takes it again.
    for (const auto& deliver : due) deliver();
}

void DemoAdNetwork::Stop() {
    {
        std::lock_guard lock(m_Lock);
        m_Stopping = true;
        m_GameQueue.Clear();
    }
    // Must be outside the lock: a delivery in progress may need m_Lock to finish, and waiting for
    // it while holding the lock would never end.
    if (m_Runner) m_Runner->Stop(); // waits for a report being delivered
}

void DemoAdNetwork::Deliver(const AdReport& report) {
    std::lock_guard lock(m_ListenerLock);
    for (const auto& [id, listener] : m_Listeners) listener(report);
    // Counts reports, not listener calls: one report to three listeners adds 1.
    ++m_Delivered;
}

} // namespace game::SDK
