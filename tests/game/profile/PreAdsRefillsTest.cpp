/*
 * Tests the rewards that refill with time or by watching advertisements: whether they can be
 * claimed, what they pay, how the wait is shown and what is stored. A fake clock supplies the
 * time, so hours pass without waiting, and a callback collects each payment in a list in place of
 * a real profile. Restart builds a new PreAdsRefills over the same store and clock, so state
 * carried across it must have come from stored values.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/DateTimeText.h"
#include "engine/platform/FakeClock.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/TempDir.h"
#include "game/gamedata/PreAdsRefillConfig.h"
#include "game/profile/PreAdsRefills.h"
#include "game/profile/ProfileStore.h"

namespace game {
namespace {

using namespace std::chrono;
using engine::DateTime;

// A fixed calendar day in local time without a time zone, so results do not depend on where the
// tests run.
constexpr DateTime At(int hour, int minute = 0) {
    return local_days{year{2026} / 12 / 18} + hours{hour} + minutes{minute};
}

// Members are built in the order of their declaration, and that order matters: the store needs the
// directory, profileStore needs the store, and refills uses nearly everything above it. Being
// last, refills is also destroyed first, while the objects it was given still exist.
class PreAdsRefillsTest : public ::testing::Test {
protected:
    PreAdsRefillsTest() { Restart(); }

    PreAdsRefills& Restart() {
        // The payment list belongs to the test and not to the refills, so payments from before and
        // after a restart add up in it.
        refills = std::make_unique<PreAdsRefills>(defaults, profileStore, clock,
                                                  [this](const ItemPackage& item) { paid.push_back(item); });
        refills->LoadPreAds();
        return *refills;
    }

    const PreAdsRefillConfig defaults = PreAdsRefillConfig::Load(FINBLADE_TEST_DATA_DIR "/data/preads_refills.json");
    engine::test::TempDir dir;
    engine::PreferenceStore store{dir.Path() / "prefs.sqlite"};
    ProfileStore profileStore{store};
    engine::FakeClock clock{At(12)};
    std::vector<ItemPackage> paid;
    std::unique_ptr<PreAdsRefills> refills;
};

TEST_F(PreAdsRefillsTest, AFreshInstallHasEveryRefillReadyAndStoresRecordsOnlyWhenSaved) {
    for (const char* key : {"key_arf_c", "key_arf_g", "key_arf_fc", "key_arf_wc"}) {
        EXPECT_TRUE(refills->IsGoodToClaimPreAds(key)) << key;
        EXPECT_EQ(refills->GetPreAdsTimeToNextClaim(key), "") << key;
        // Loading alone writes no record; one appears only after the SavePreAds call below.
        EXPECT_FALSE(store.HasKey(key)) << key;
    }
    EXPECT_TRUE(refills->IsFreeAdsBoxReady());
    // Unknown keys are answered quietly, with null, false or an empty text, so a caller must check
    // the pointer before using it.
    EXPECT_EQ(refills->GetPreAdsReward("key_arf_x"), nullptr);
    EXPECT_FALSE(refills->IsGoodToClaimPreAds("r_gld"));
    EXPECT_EQ(refills->GetPreAdsTimeToNextClaim(""), "");

    refills->SavePreAds();
    const auto gold = nlohmann::json::parse(store.GetString("key_arf_c"));
    EXPECT_EQ(gold["reward"], (nlohmann::json{{"id", 0}, {"it", 0}, {"ra", 0}, {"am", 2500}}));
    EXPECT_EQ(gold["max"], 5);
    EXPECT_EQ(gold["current"], 0);
    EXPECT_EQ(gold["key"], "key_arf_c");
    // The period is in seconds: 3600 is the hour that the claim test waits out. The kv and kt
    // entries name the separate store keys that hold the number of claims left and the time of the
    // claim.
    EXPECT_EQ(gold["time"]["ta"], 3600);
    EXPECT_EQ(gold["time"]["kv"], "refill_ads_key_arf_c");
    EXPECT_EQ(gold["time"]["kt"], "LTArefill_ads_key_arf_c");
    EXPECT_EQ(gold["time"]["ltc"], "12/18/2026 12:00:00 PM");
}

TEST_F(PreAdsRefillsTest, AClaimPaysOnceAndTheRefillCountsDown) {
    refills->ClaimPreAds("key_arf_c");
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0].it, ItemType::GOLD);
    EXPECT_EQ(paid[0].am, 2500);
    // The claim used up the single one available and stored the moment it was taken, from which
    // the wait is counted.
    EXPECT_EQ(store.GetInt("refill_ads_key_arf_c", -1), 0);
    EXPECT_EQ(engine::ParseDateTime(store.GetString("LTArefill_ads_key_arf_c")), At(12));

    refills->ClaimPreAds("key_arf_c");
    EXPECT_EQ(paid.size(), 1u) << "nothing is paid while the refill waits";

    // Half of the 3600 seconds have passed, so 30 minutes remain and progress is 0.5. At 13:00 the
    // full period is over and the claim opens again.
    clock.Set(At(12, 30));
    refills->Update();
    EXPECT_EQ(refills->GetPreAdsTimeToNextClaim("key_arf_c"), "30M:00S");
    EXPECT_FLOAT_EQ(refills->m_FreePreAdsGoldRefill.GetTimeProgress(), 0.5f);
    clock.Set(At(13));
    refills->Update();
    EXPECT_TRUE(refills->IsGoodToClaimPreAds("key_arf_c"));
}

TEST_F(PreAdsRefillsTest, WatchedAdvertisementsAddClaimsThatSurviveARestart) {
    refills->ClaimPreAds("key_arf_g");
    // This reference points into the refills that Restart replaces, so it is not used after that
    // call.
    RewardRefillAds& gem = *refills->GetPreAdsReward("key_arf_g");
    gem.RefillReward();
    gem.RefillReward();
    Restart();
    refills->ClaimPreAds("key_arf_g");
    refills->ClaimPreAds("key_arf_g");
    // One payment before the restart and two after it. The clock never moves, so the last two can
    // only come from the stored count.
    EXPECT_EQ(paid.size(), 3u) << "both watched claims are there after the restart, without waiting";
    EXPECT_FALSE(refills->IsGoodToClaimPreAds("key_arf_g"));
}

TEST_F(PreAdsRefillsTest, StoredRecordsKeepTheirOwnRewardAndPeriod) {
    // A fresh load stores no records, so they have to be saved before one can be edited.
    refills->SavePreAds();
    auto record = nlohmann::json::parse(store.GetString("key_arf_fc"));
    // The stored record wins over the configured defaults: the claim pays 7, and the wait is 60
    // seconds, shown as 01M:00S. The damaged record next to it goes back to the defaults and pays
    // 2 weapon cards.
    record["reward"]["am"] = 7;
    record["time"]["ta"] = 60;
    store.SetString("key_arf_fc", record.dump());
    store.SetString("key_arf_wc", R"({"reward":{"id":0},"max":3})"); // damaged: rebuilt as new
    Restart();
    refills->ClaimPreAds("key_arf_fc");
    refills->ClaimPreAds("key_arf_wc");
    ASSERT_EQ(paid.size(), 2u);
    EXPECT_EQ(paid[0].am, 7);
    EXPECT_EQ(paid[1].it, ItemType::CARD_WEAPON);
    EXPECT_EQ(paid[1].am, 2);
    EXPECT_EQ(refills->GetPreAdsTimeToNextClaim("key_arf_fc"), "01M:00S");
}

TEST_F(PreAdsRefillsTest, TheFreeBoxReturnsThreeHoursAfterItWasTaken) {
    clock.Set(At(10));
    Restart().ConsumeFreeAdsBox();
    EXPECT_FALSE(refills->IsFreeAdsBoxReady());
    // Minutes are not folded into hours, so three hours read as 180M.
    EXPECT_EQ(refills->GetNextFreeAdsBoxTime(), "180M:00S");
    // One minute short of three hours is still too early, while exactly three hours is enough.
    clock.Set(At(12, 59));
    EXPECT_FALSE(Restart().IsFreeAdsBoxReady());
    clock.Set(At(13));
    EXPECT_TRUE(Restart().IsFreeAdsBoxReady());
    EXPECT_EQ(refills->GetNextFreeAdsBoxTime(), "");
}

} // namespace
} // namespace game
