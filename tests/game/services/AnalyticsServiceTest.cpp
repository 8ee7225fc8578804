/*
 * Exercises the analytics log through real files. Events go in through the service, or through the
 * forwarder in front of it, then Flush is called and the file is read back as one JSON object per
 * line. The tests cover the line format, rotation at a size limit, and what happens when an event
 * or the file itself is bad.
 */
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/SceneManager.h"
#include "game/services/AnalyticsService.h"
#include "game/services/FirebaseAnalyticsManager.h"

namespace game::SDK {
namespace {

using nlohmann::json;

class AnalyticsServiceTest : public ::testing::Test {
protected:
    // The process id and the test name together keep test processes that run side by side out of
    // each other's folders.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("finblade-analytics-" + std::to_string(getpid()) + "-" +
                                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    engine::SceneManager scenes;

    // Cleared before the test as well, in case an interrupted run left a folder of the same name.
    void SetUp() override { std::filesystem::remove_all(dir); }
    void TearDown() override { std::filesystem::remove_all(dir); }

    AnalyticsService& Make(std::uintmax_t maxBytes = AnalyticsService::kDefaultMaxBytes) {
        std::filesystem::create_directories(dir);
        return scenes.CreateGameObject("analytics").AddComponent<AnalyticsService>(dir, maxBytes);
    }
    std::vector<json> Lines(const std::filesystem::path& file) {
        std::vector<json> out;
        std::ifstream in(file);
        // The parser throws on a broken line, so reading a file back also proves that each of its
        // lines is whole.
        for (std::string line; std::getline(in, line);) out.push_back(json::parse(line));
        return out;
    }
};

TEST_F(AnalyticsServiceTest, EachEventIsOneLineWithNameUtcTimeAndParameters) {
    AnalyticsService& service = Make();
    service.LogEvent("ad_impression",
                     {{"ad_platform", std::string("MAX")}, {"value", 0.25}, {"total", std::int64_t{3}}});
    service.LogEvent("ad_inter_load");
    service.SetUserProperty("install_version", "0.1.0");
    service.Flush();
    const auto lines = Lines(service.file());
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["event"], "ad_impression");
    EXPECT_EQ(lines[0]["params"], json({{"ad_platform", "MAX"}, {"value", 0.25}, {"total", 3}}));
    const std::string time = lines[0]["time"];
    // The moment of writing can't be known, so only the shape is compared: 24 characters, with
    // milliseconds and a closing Z.
    EXPECT_EQ(time.size(), std::string("2026-12-23T21:00:00.123Z").size());
    EXPECT_EQ(time.back(), 'Z');
    EXPECT_EQ(lines[1]["params"], json::object());
    // The time is copied from the line itself; comparing whole objects then also rules out extra
    // fields.
    EXPECT_EQ(
        lines[2],
        json({{"event", "set_user_property"}, {"time", lines[2]["time"]}, {"params", {{"install_version", "0.1.0"}}}}));
}

TEST_F(AnalyticsServiceTest, RotatesAtTheSizeLimitKeepingWholeLines) {
    // Each line takes more than 60 bytes, so twenty come to over 1,200, three times the limit, and
    // the log has to rotate on the way.
    AnalyticsService& service = Make(400);
    for (int i = 0; i < 20; ++i) service.LogEvent("ana_startgame", {{"total", std::int64_t{i}}});
    service.Flush();
    const auto current = Lines(service.file()), older = Lines(dir / AnalyticsService::kRotatedFileName);
    EXPECT_LE(std::filesystem::file_size(service.file()), 400u);
    ASSERT_FALSE(older.empty());
    EXPECT_EQ(current.back()["params"]["total"], 19);
    // Nothing between the older file and the current one was lost.
    EXPECT_EQ(older.back()["params"]["total"].get<int>() + 1, current.front()["params"]["total"].get<int>());
}

TEST_F(AnalyticsServiceTest, FaultsNeverReachTheGame) {
    AnalyticsService& service = Make();
    // The forwarder is handed no service, yet its events must end up in the log of the one made
    // above.
    FirebaseAnalyticsManager forwarder;
    forwarder.LogEvent("ads_reward_complete", {{"placement", std::string("\xff\xfe")}}); // not UTF-8: logged, dropped
    forwarder.SetUserProperty("install_version", "\xff");
    forwarder.LogEvent("ads_reward_show");
    service.Flush();
    const auto lines = Lines(service.file());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["event"], "ads_reward_show");

    // A folder that cannot hold the log: events are dropped, and the next good write works again.
    std::filesystem::remove(service.file());
    // A directory under the log's name makes opening it for writing fail.
    std::filesystem::create_directory(service.file());
    service.LogEvent("ad_inter_load");
    service.Flush();
    std::filesystem::remove(service.file());
    service.LogEvent("ad_inter_show");
    service.Flush();
    ASSERT_EQ(Lines(service.file()).size(), 1u);

    // Nor does a FIFO under the log's name hold the writer (and so the exit) for ever.
    std::filesystem::remove(service.file());
    // A plain open for writing waits until someone reads the FIFO, and nobody does here, so Flush
    // would never return.
    ASSERT_EQ(mkfifo(service.file().c_str(), 0600), 0);
    service.LogEvent("ad_inter_load");
    service.Flush();
    EXPECT_TRUE(std::filesystem::is_fifo(service.file()));
}

} // namespace
} // namespace game::SDK
