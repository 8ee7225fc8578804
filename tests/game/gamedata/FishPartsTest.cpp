// The pivots of the swaying fish parts: the shipped table covers every kind, a bad table names its fault.

#include <gtest/gtest.h>

#include <fstream>

#include "engine/platform/TempDir.h"
#include "engine/platform/DataError.h"
#include "game/gamedata/FishParts.h"

namespace game {
namespace {

TEST(FishParts, TheShippedTableGivesEveryKindATailAndFinsWhereItHasThem) {
    const FishParts parts =
        FishParts::Load(std::filesystem::path(FINBLADE_TEST_DATA_DIR) / "assets" / "fish_parts.json");
    for (int id = 1; id <= 20; ++id) {
        const FishPartPivots* kind = parts.Find(id);
        ASSERT_NE(kind, nullptr) << id;
        ASSERT_TRUE(kind->tail) << id;
        EXPECT_LT(kind->tail->x, 0.5f) << id; // at the back: every fish faces right
        if (kind->fin) {
            EXPECT_GT(kind->fin->x, kind->tail->x) << id;
        }
    }
    EXPECT_FALSE(parts.Find(12)->fin); // the manta has no front fin of its own
    EXPECT_EQ(parts.Find(99), nullptr);
}

TEST(FishParts, ABadTableNamesWhereItIsWrong) {
    const struct {
        const char* rows;
        const char* fault;
    } cases[] = {
        {R"({"m_ID": 1, "tail": [0.2, 1.5], "fin": []})", "pivot outside the picture"},
        {R"({"m_ID": 1, "tail": [0.2], "fin": []})", "expected [x, y] or []"},
        {R"({"m_ID": 1, "tail": [0.2, 0.5]})", "missing member \"fin\""},
        {R"({"m_ID": 1, "tail": [0.2, 0.5], "fin": [], "tial": []})", "tial"},
    };
    engine::test::TempDir dir;
    for (const auto& c : cases) {
        const auto file = dir.Path() / "fish_parts.json";
        std::ofstream(file) << R"({"m_FishParts": [)" << c.rows << "]}";
        try {
            FishParts::Load(file);
            ADD_FAILURE() << c.rows;
        } catch (const engine::DataError& error) {
            EXPECT_NE(std::string(error.what()).find(c.fault), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find("fish_parts.json:1:"), std::string::npos) << error.what();
        }
    }
}

} // namespace
} // namespace game
