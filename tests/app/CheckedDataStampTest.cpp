/*
 * Checks that a recorded stamp matches only while the data and asset folders stay as they were.
 * The first test records a stamp, applies one change and expects a mismatch, once per kind of
 * change. The second makes recording fail and expects a plain mismatch instead of an exception.
 */
#include "app/CheckedDataStamp.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>

#include "engine/platform/TempDir.h"

namespace game {
namespace {

namespace fs = std::filesystem;

void Write(const fs::path& file, const std::string& text) { std::ofstream(file) << text; }

// Every change a start must notice, made after a stamp was recorded over data/ and assets/.
TEST(CheckedDataStampTest, AnyChangeToTheDataMakesTheStampStale) {
    const std::vector<std::pair<const char*, std::function<void(const fs::path&)>>> changes = {
        {"an edit of the same size",
         [](const fs::path& root) {
             // The new text has as many bytes as the old one, so the size gives nothing away. The
             // write time is pushed on by a second because both writes could otherwise fall within
             // one tick of the file clock.
             Write(root / "data" / "maps.json", "{\"b\":2}");
             fs::last_write_time(root / "data" / "maps.json",
                                 fs::last_write_time(root / "data" / "maps.json") + std::chrono::seconds(1));
         }},
        {"a longer file", [](const fs::path& root) { Write(root / "data" / "maps.json", "{\"a\":10}"); }},
        {"a new file", [](const fs::path& root) { Write(root / "assets" / "sprites" / "New.svg", "<svg/>"); }},
        {"a removed file", [](const fs::path& root) { fs::remove(root / "assets" / "sprites" / "Fish.svg"); }},
        {"a file renamed",
         [](const fs::path& root) {
             // Content and name length stay the same, so only the name itself can reveal this
             // change.
             fs::rename(root / "assets" / "sprites" / "Fish.svg", root / "assets" / "sprites" / "Fosh.svg");
         }},
    };
    for (const auto& [what, change] : changes) {
        // A fresh folder for each change keeps one case from making the next one stale.
        engine::test::TempDir dir;
        const fs::path root = dir.Path();
        fs::create_directories(root / "data");
        fs::create_directories(root / "assets" / "sprites");
        Write(root / "data" / "maps.json", "{\"a\":1}");
        Write(root / "assets" / "sprites" / "Fish.svg", "<svg/>");
        // The stamp file lies outside both watched folders, so recording it does not itself count
        // as a change.
        const CheckedDataStamp stamp(root / "profile_stamp", root / "data", root / "assets");
        EXPECT_FALSE(stamp.Matches()) << "no stamp yet";
        stamp.Record();
        EXPECT_TRUE(stamp.Matches()) << "unchanged";
        change(root);
        EXPECT_FALSE(stamp.Matches()) << what;
    }
}

TEST(CheckedDataStampTest, AnUnwritableStampOnlyMeansCheckingAgain) {
    engine::test::TempDir dir;
    const CheckedDataStamp stamp(dir.Path() / "no_such_folder" / "stamp", dir.Path(), dir.Path());
    stamp.Record(); // logged, not thrown
    EXPECT_FALSE(stamp.Matches());
}

} // namespace
} // namespace game
