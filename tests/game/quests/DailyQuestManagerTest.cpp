/*
 * Checks how the daily quest list is made, stored, restored, renewed and paid, by moving a fake
 * clock and replacing the manager over one preference store. A test acts on the live manager and
 * then calls Restart, so what it sees afterwards has come through the stored text and not from
 * memory. The list sits under key_d_q and the time it was made under key_d_q_t; the clock's
 * distance from that time decides between restoring and renewing, so the clock is set before
 * Restart.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/platform/DateTimeText.h"
#include "engine/platform/FakeClock.h"
#include "engine/platform/LogCapture.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/TempDir.h"
#include "game/profile/ProfileStore.h"
#include "game/quests/DailyQuestManager.h"
#include "game/quests/QuestKinds.h"
#include "game/util/EventBus.h"

namespace game {
namespace {

using namespace std::chrono;
using engine::DateTime;

// Starting at 09:00 puts 23 hours later at 08:00 on the next calendar day, so a list still
// restored then shows that its day runs from its making and not from midnight.
constexpr DateTime kStart = local_days{year{2026} / 12 / 18} + hours{9};

/// A preference store that survives "restarts" (a new manager on the same store), a clock the test
/// sets, and a quest table of KILL_ENEMY 10 and COLLECT_STAR 20.
class DailyQuestManagerTest : public ::testing::Test {
protected:
    DailyQuestManagerTest() {
        // Row order counts, as the stored text and GetDailyQuests follow it. The inner braces hold
        // id, kind, rarity and amount: the first row pays 800 gold.
        table.m_QuestConfigs.questConfigs = {
            {MissionTargetID::KILL_ENEMY, 10, {0, ItemType::GOLD, Rarity::COMMON, 800}},
            {MissionTargetID::COLLECT_STAR, 20, {0, ItemType::GEM, Rarity::COMMON, 10}}};
        Restart();
    }

    /// A new run: a fresh manager loads what the last one stored.
    DailyQuestManager& Restart() {
        // The assignment destroys the previous manager, so quest references taken before a restart
        // must not be used after it. The payment hook belongs to the manager and is set again,
        // while paid carries over and counts payments across restarts.
        manager = std::make_unique<DailyQuestManager>(profileStore, clock, table);
        manager->m_PayReward = [this](const ItemPackage& item) { paid.push_back(item); };
        manager->Load();
        return *manager;
    }
    Quest& QuestOf(MissionTargetID target) {
        for (const auto& quest : manager->GetDailyQuests())
            if (quest->tgID == target) return *quest;
        throw std::runtime_error("no quest of that target");
    }
    std::string Stored() const { return store.GetString("key_d_q"); }
    std::optional<DateTime> StoredAcceptTime() const { return engine::ParseDateTime(store.GetString("key_d_q_t")); }

    engine::SceneManager scenes;
    EventManager& bus = scenes.CreateGameObject("bus").AddComponent<EventManager>();
    engine::test::TempDir dir;
    engine::PreferenceStore store{dir.Path() / "prefs.sqlite"};
    ProfileStore profileStore{store};
    engine::FakeClock clock{kStart};
    GameDataTables table;
    std::unique_ptr<DailyQuestManager> manager;
    std::vector<ItemPackage> paid;
};

TEST_F(DailyQuestManagerTest, FreshInstallStoresTheTableAsANewList) {
    // One JSON object for each quest, joined by a bar: tgID is the target's number, iclm the
    // claimed flag and clds the count, kept as text.
    EXPECT_EQ(Stored(), R"({"tgID":1,"iclm":0,"clds":"0"}|{"tgID":2,"iclm":0,"clds":"0"})");
    EXPECT_EQ(StoredAcceptTime(), kStart);
    ASSERT_EQ(manager->GetDailyQuests().size(), 2u);
    EXPECT_NE(dynamic_cast<Quest_DestroyEnemy*>(manager->GetDailyQuests()[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<Quest_CollectStar*>(manager->GetDailyQuests()[1].get()), nullptr);
    EXPECT_TRUE(DailyQuestManager::IsContainQuest(MissionTargetID::COLLECT_STAR, manager->GetDailyQuests()));
    EXPECT_FALSE(DailyQuestManager::IsContainQuest(MissionTargetID::KILL_BOSS, manager->GetDailyQuests()));
}

TEST_F(DailyQuestManagerTest, CollectingCountsItsTargetAndStoresAtOnce) {
    manager->CollectDailyQuest(MissionTargetID::KILL_ENEMY, 2);
    manager->CollectDailyQuest(MissionTargetID::KILL_ENEMY, 3);
    EXPECT_EQ(Stored(), R"({"tgID":1,"iclm":0,"clds":"5"}|{"tgID":2,"iclm":0,"clds":"0"})");
    manager->CollectDailyQuest(MissionTargetID::OPEN_BOX, 1); // no such quest today
    EXPECT_EQ(QuestOf(MissionTargetID::COLLECT_STAR).GetCollected(), 0);
}

TEST_F(DailyQuestManagerTest, TheListLastsADayFromWhenItWasMade) {
    manager->CollectDailyQuest(MissionTargetID::KILL_ENEMY, 4);

    clock.Set(kStart + hours{23});
    Restart();
    EXPECT_EQ(QuestOf(MissionTargetID::KILL_ENEMY).GetCollected(), 4) << "23 hours: the list is restored";
    EXPECT_EQ(StoredAcceptTime(), kStart) << "restoring keeps the time the list was made";

    // This is 25 hours after kStart but only 2 after the last restart. Had restoring moved the
    // stored time, the old list would survive here.
    clock.Set(kStart + hours{25});
    Restart();
    EXPECT_EQ(QuestOf(MissionTargetID::KILL_ENEMY).GetCollected(), 0) << "25 hours: a new list";
    EXPECT_EQ(StoredAcceptTime(), kStart + hours{25});
}

TEST_F(DailyQuestManagerTest, APlayerOpeningTheGameEvery20HoursGetsANewListADayAfterItWasMade) {
    manager->CollectDailyQuest(MissionTargetID::COLLECT_STAR, 6);
    clock.Set(kStart + hours{20});
    Restart();
    EXPECT_EQ(QuestOf(MissionTargetID::COLLECT_STAR).GetCollected(), 6);
    // Only 20 hours have passed since the last opening, but 40 since the list was made. A limit
    // measured between openings would never renew it for this player.
    clock.Set(kStart + hours{40});
    Restart();
    EXPECT_EQ(QuestOf(MissionTargetID::COLLECT_STAR).GetCollected(), 0) << "made at 0 h, renewed at 40 h";
    EXPECT_EQ(StoredAcceptTime(), kStart + hours{40});
}

TEST_F(DailyQuestManagerTest, AClaimIsStoredAtOnceAndPaidOnce) {
    int streak = 0;
    EventManager::StartListening("UpdateQuestStreak", [&] { ++streak; });
    manager->ClaimDailyQuest(MissionTargetID::KILL_ENEMY);
    EXPECT_TRUE(paid.empty()) << "an unfinished quest pays nothing";

    manager->CollectDailyQuest(MissionTargetID::KILL_ENEMY, 10);
    EXPECT_TRUE(manager->HasAnyQuestToClaim());
    manager->ClaimDailyQuest(MissionTargetID::KILL_ENEMY);
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0].it, ItemType::GOLD);
    EXPECT_EQ(paid[0].am, 800);
    // The counter has run since the refused claim, so 2 is the total for that claim, the
    // collection and the paid claim together.
    EXPECT_EQ(streak, 2);
    EXPECT_FALSE(manager->HasAnyQuestToClaim());
    EXPECT_EQ(manager->GetTotalCompletedQuest(), 1);

    // One hour keeps the list within its day. A renewed list would hold an unclaimed quest and say
    // nothing about whether the claim was stored.
    clock.Set(kStart + hours{1});
    Restart(); // no progress between the claim and the restart
    EXPECT_TRUE(QuestOf(MissionTargetID::KILL_ENEMY).IsClaimed());
    manager->ClaimDailyQuest(MissionTargetID::KILL_ENEMY);
    EXPECT_EQ(paid.size(), 1u) << "a claimed quest can never be claimed again";
}

TEST_F(DailyQuestManagerTest, RestoringTakesTargetsAndRewardsFromTheTable) {
    manager->CollectDailyQuest(MissionTargetID::COLLECT_STAR, 15);
    // The stored record holds no target or reward, so changing the row is enough: 15 of 20 becomes
    // 15 of 30 after the restart.
    table.m_QuestConfigs.questConfigs[1].targetAmount = 30;
    table.m_QuestConfigs.questConfigs[1].reward = {0, ItemType::CARD_FISH, Rarity::COMMON, 4};
    Restart();
    const Quest& star = QuestOf(MissionTargetID::COLLECT_STAR);
    EXPECT_EQ(star.GetTargetAmount(), 30);
    EXPECT_EQ(star.GetCollected(), 15);
    EXPECT_EQ(star.GetReward().it, ItemType::CARD_FISH);
    EXPECT_EQ(star.GetReward().am, 4);
}

TEST_F(DailyQuestManagerTest, RecordsThatCannotBeRestoredAreDroppedWithAWarningEach) {
    // The first record is well formed but its target 8 has no row in this table, the middle one is
    // not JSON, and the last is good. The accept time is still kStart, so the list is restored,
    // not renewed.
    const std::string damaged = R"({"tgID":8,"iclm":0,"clds":"1"}|nonsense|{"tgID":2,"iclm":0,"clds":"3"})";
    store.SetString("key_d_q", damaged);
    engine::test::LogCapture log;
    Restart();
    EXPECT_EQ(log.Messages(spdlog::level::warn).size(), 2u) << "one for the table's missing row, one for the damage";
    EXPECT_EQ(store.GetString("key_d_q.damaged"), damaged) << "the unreadable text is kept aside";
    ASSERT_EQ(manager->GetDailyQuests().size(), 1u);
    EXPECT_EQ(QuestOf(MissionTargetID::COLLECT_STAR).GetCollected(), 3);
    EXPECT_EQ(Stored(), R"({"tgID":2,"iclm":0,"clds":"3"})") << "the list is stored without them";

    table.m_QuestConfigs.questConfigs.clear();
    clock.Set(kStart + hours{30});
    Restart();
    EXPECT_TRUE(manager->GetDailyQuests().empty());
    EXPECT_TRUE(store.HasKey("key_d_q"));
    EXPECT_EQ(Stored(), "") << "an empty list stores an empty text";
}

TEST_F(DailyQuestManagerTest, AClockSetBackNeitherRenewsNorStrandsTheList) {
    manager->CollectDailyQuest(MissionTargetID::KILL_ENEMY, 2);
    clock.Set(kStart - hours{48}); // the player sets the device two days back
    Restart();
    EXPECT_EQ(QuestOf(MissionTargetID::KILL_ENEMY).GetCollected(), 2) << "no new list for going back";
    EXPECT_EQ(StoredAcceptTime(), kStart - hours{48}) << "the day restarts from the clock's time";
    // Exactly 24 hours after the time stored by the last restart, so reaching the limit already
    // renews. With kStart kept as the accept time, renewal would have waited until 72 hours after
    // the setback.
    clock.Set(kStart - hours{48} + hours{24});
    Restart();
    EXPECT_EQ(QuestOf(MissionTargetID::KILL_ENEMY).GetCollected(), 0) << "renewed a day later, not three";
}

TEST_F(DailyQuestManagerTest, AnUnreadableAcceptTimeMakesANewList) {
    manager->CollectDailyQuest(MissionTargetID::KILL_ENEMY, 2);
    // The stored quests are intact, but without a readable time their age is unknown, so the count
    // of 2 is given up. The new list also replaces the bad text with a valid time.
    store.SetString("key_d_q_t", "yesterday-ish");
    Restart();
    EXPECT_EQ(QuestOf(MissionTargetID::KILL_ENEMY).GetCollected(), 0);
    EXPECT_EQ(StoredAcceptTime(), kStart);
}

} // namespace
} // namespace game
