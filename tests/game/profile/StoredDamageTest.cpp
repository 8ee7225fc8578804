// A stored value that cannot be read costs only itself: it falls back to its default, its old text is
// kept under "<key>.damaged", one warning names the key, and everything else loads as stored.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>

#include "engine/platform/LogCapture.h"
#include "engine/platform/PreferenceStore.h"
#include "game/profile/PlayerData.h"
#include "support/ProfileFixture.h"

namespace game {
namespace {

// Writes through its own SQLite connection, past PreferenceStore, so a case can plant a value of a
// type that the key would not normally hold. It returns void because the ASSERT macros need that;
// a failed one leaves only this function, and the calling test goes on.
void RunSql(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// A profile with something in every value a case may damage.
void StoreGoodProfile(engine::PreferenceStore& store) {
    // Each value here differs from its default, for instance music off where the default is on. A
    // value that fell back by mistake therefore shows up in the comparison, which it would not if
    // both were equal.
    store.SetString("key_player_ingame_data", R"({"m_Name":"Mai","m_Country":"Japan"})");
    store.SetInt("key_current_level", 3);
    store.SetInt("key_start_fish", 4);
    store.SetInt("key_start_weapon", 2);
    store.SetInt("key_skull_count", 17);
    store.SetInt("key_is_music_on", 0);
    store.SetInt("key_is_first_time_open", 1);
    store.SetInt("r_gld", 1200);
    store.SetInt("r_gm", 35);
    store.SetInt("key_ads_watch_count_Fish_3", 2);
    store.SetString("key_f_c_t", R"({"id":1,"lv":5,"st":1}|{"id":4,"lv":20,"st":2})");
    store.SetString("key_w_c_t", R"({"id":1,"lv":2,"st":1}|{"id":2,"lv":1,"st":1})");
}

// Holds copies, so a snapshot stays valid after the profile it was taken from has been replaced by
// a restart. Take fills it by position, so the order of the fields here and of the values there
// must change together.
struct Snapshot {
    std::string name, country;
    int level, fish, weapon, skulls, gold, gem, adsFish3;
    bool music, firstOpen;
    std::vector<FishPlayerData> fishes;
    std::vector<WeaponPlayerData> weapons;
};

Snapshot Take(PlayerData& p) {
    return {p.m_PlayerInfor.m_Name,
            p.m_PlayerInfor.m_Country,
            p.m_CurrentLevel,
            p.m_StartFish,
            p.m_StartWeapon,
            p.m_SkullCount,
            p.GetGold(),
            p.GetGem(),
            p.m_FishAdsWatchCount[3],
            p.m_IsMusicOn,
            p.m_IsFirstTimeOpen,
            p.GetOwnedFishes(),
            p.GetOwnedWeapons()};
}

FishPlayerData Fish(int id, int lv, int st) {
    FishPlayerData f;
    f.Init(id, lv, st);
    return f;
}

TEST(StoredDamageTest, EachDamagedValueFallsBackAloneAndIsKeptAside) {
    struct Case {
        const char* key;
        // Being a literal, it chooses the stored type as well: quoted text, the integer 42, the
        // real 4.5 or the blob x'00ff'. Text therefore carries its own single quotes inside the
        // C++ string.
        const char* damage;                    // SQL value literal
        // Changes only what the damage should cost. The remaining fields keep their good values,
        // so damage that spreads to a neighbour fails the case.
        std::function<void(Snapshot&)> expect; // the good snapshot changed as the fallback should
        // Names, fish and weapons are written back in their repaired form, while a damaged number
        // is removed, so that its default applies on the next load.
        const char* storedAfter;               // the value stored after the load, "" when it is absent
    };
    const std::vector<Case> cases = {
        {"key_player_ingame_data", "'{\"m_Name\":\"Mai\"'", [](Snapshot& s) { s.name = "Player", s.country = "None"; },
         R"({"m_Country":"None","m_Name":"Player"})"},
        {"key_player_ingame_data", "'{\"m_Name\":7,\"m_Country\":\"Japan\"}'",
         [](Snapshot& s) { s.name = "Player", s.country = "None"; }, R"({"m_Country":"None","m_Name":"Player"})"},
        {"key_player_ingame_data", "42", [](Snapshot& s) { s.name = "Player", s.country = "None"; },
         R"({"m_Country":"None","m_Name":"Player"})"},
        {"key_current_level", "'three'", [](Snapshot& s) { s.level = 1; }, ""},
        {"key_start_fish", "4.5", [](Snapshot& s) { s.fish = 1; }, ""},
        {"key_start_weapon", "x'00ff'", [](Snapshot& s) { s.weapon = 1; }, ""},
        {"key_skull_count", "99999999999", [](Snapshot& s) { s.skulls = 0; }, ""},
        {"key_is_music_on", "'off'", [](Snapshot& s) { s.music = true; }, ""},
        {"key_is_first_time_open", "'1'", [](Snapshot& s) { s.firstOpen = false; }, ""},
        {"r_gld", "'1200'", [](Snapshot& s) { s.gold = 0; }, ""},
        {"key_ads_watch_count_Fish_3", "'two'", [](Snapshot& s) { s.adsFish3 = 0; }, ""},
        {"key_f_c_t", "'{\"id\":1,\"lv\":5,\"st\":1}|{\"id\":4,\"lv\":\"20\",\"st\":2}'",
         [](Snapshot& s) { s.fishes = {Fish(1, 5, 1)}; }, R"({"id":1,"lv":5,"st":1})"},
        {"key_f_c_t", "'{\"id\":9,\"lv\":1,\"st\":1}|garbage|{\"id\":4,\"lv\":20,\"st\":2}|'",
         [](Snapshot& s) {
             // The good records on both sides of the garbage stay in their order, and the empty
             // piece after the last bar adds nothing. Fish 1 is not added, since the starting fish
             // is given only when no record is left.
             s.fishes = {Fish(9, 1, 1), Fish(4, 20, 2)};
         },
         R"({"id":9,"lv":1,"st":1}|{"id":4,"lv":20,"st":2})"},
        {"key_f_c_t", "'not a list'", [](Snapshot& s) { s.fishes = {Fish(1, 1, 1)}, s.fish = 4; },
         R"({"id":1,"lv":1,"st":1})"},
        {"key_w_c_t", "'{\"id\":2147483648,\"lv\":1,\"st\":1}'",
         [](Snapshot& s) {
             // The id 2147483648 is one more than the largest int, so the only record is
             // unreadable and the starting weapon takes its place. The selection stays at weapon
             // 2, which is then no longer owned.
             WeaponPlayerData w;
             w.Init(1, 1, 1);
             s.weapons = {w};
         },
         R"({"id":1,"lv":1,"st":1})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.damage);
        ProfileFixture fixture;
        StoreGoodProfile(fixture.store());
        // The expectation is taken from a real load of the good profile, and this must happen
        // before the damage is written.
        Snapshot expected = Take(fixture.Start());
        c.expect(expected);
        const std::string file = fixture.StoreFile().string();
        // The UPDATE replaces a key that exists, and the INSERT then ignores it as a duplicate;
        // for a key not yet stored, the UPDATE matches nothing and the INSERT adds it.
        RunSql(fixture.StoreFile(), std::string("UPDATE prefs SET value = ") + c.damage + " WHERE key = '" + c.key +
                                        "'; INSERT OR IGNORE INTO prefs VALUES('" + c.key + "', " + c.damage + ");");
        std::string damagedText;
        {
            sqlite3* db = nullptr;
            sqlite3_open(file.c_str(), &db);
            sqlite3_stmt* st = nullptr;
            // SQLite itself turns the damaged value into text, so numbers and blobs can be
            // compared with the backup too. It has to be read before the restart, because loading
            // replaces or removes the value.
            sqlite3_prepare_v2(db, "SELECT CAST(value AS TEXT) FROM prefs WHERE key = ?1", -1, &st, nullptr);
            sqlite3_bind_text(st, 1, c.key, -1, SQLITE_STATIC);
            ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
            // The length comes from SQLite because the blob x'00ff' begins with a zero byte; taken
            // as a C string it would be empty.
            damagedText.assign(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)),
                               static_cast<std::size_t>(sqlite3_column_bytes(st, 0)));
            sqlite3_finalize(st);
            sqlite3_close(db);
        }

        // Capture starts after the good load and just before the damaged one, so the warnings
        // counted below belong to this restart.
        engine::test::LogCapture log;
        PlayerData& profile = fixture.Restart();
        const Snapshot got = Take(profile);
        EXPECT_EQ(got.name, expected.name);
        EXPECT_EQ(got.country, expected.country);
        EXPECT_EQ(got.level, expected.level);
        EXPECT_EQ(got.fish, expected.fish);
        EXPECT_EQ(got.weapon, expected.weapon);
        EXPECT_EQ(got.skulls, expected.skulls);
        EXPECT_EQ(got.gold, expected.gold);
        EXPECT_EQ(got.gem, expected.gem);
        EXPECT_EQ(got.adsFish3, expected.adsFish3);
        EXPECT_EQ(got.music, expected.music);
        EXPECT_EQ(got.firstOpen, expected.firstOpen);
        EXPECT_EQ(got.fishes, expected.fishes);
        EXPECT_EQ(got.weapons, expected.weapons);

        engine::PreferenceStore& store = fixture.store();
        EXPECT_EQ(store.GetString(std::string(c.key) + ".damaged"), damagedText);
        EXPECT_EQ(store.HasKey(c.key), *c.storedAfter != '\0');
        if (*c.storedAfter != '\0') {
            EXPECT_EQ(store.GetString(c.key), c.storedAfter);
        }
        const auto warnings = log.Messages(spdlog::level::warn);
        // One warning per damaged value, not one per bad record inside a list.
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_NE(warnings[0].find(c.key), std::string::npos) << warnings[0];

        // By now the value has been repaired or removed and its backup exists, so a further load
        // has nothing left to report. A warning here would mean that the damage was still in place
        // and would be set aside again on each start.
        engine::test::LogCapture quiet;
        fixture.Restart();
        EXPECT_TRUE(quiet.Messages(spdlog::level::warn).empty()) << "the next start is clean";
    }
}

TEST(StoredDamageTest, ASecondDamagedValueKeepsTheFirstBackup) {
    ProfileFixture fixture;
    // Each round stores a new unreadable quest and loads it. An existing backup is not
    // overwritten: the second text goes to .damaged-2 and the third to .damaged-3, so the oldest
    // one, which may hold the player's real progress, is kept.
    for (const char* text : {"first bad text", "second bad text", "third bad text"}) {
        fixture.store().SetString("key_bounty_quest", text);
        fixture.Restart();
    }
    const engine::PreferenceStore& store = fixture.store();
    EXPECT_EQ(store.GetString("key_bounty_quest.damaged"), "first bad text");
    EXPECT_EQ(store.GetString("key_bounty_quest.damaged-2"), "second bad text");
    EXPECT_EQ(store.GetString("key_bounty_quest.damaged-3"), "third bad text");
}

} // namespace
} // namespace game
