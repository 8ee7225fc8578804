/*
 * Checks single quests and the notifier without the manager or a store. Progress enters a quest
 * through onNotify, which filters by target, or OnCollect, which does not; the count stops at the
 * target amount and is mirrored in the text field clds. That text, the target number and the
 * claimed flag make up the stored form, from which FromJsonString, ReloadQuest, SetTarget and
 * Reload, in that order, rebuild a working quest. Subject is tested with its own recording
 * observers.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/SceneManager.h"
#include "game/gamedata/GameDataTables.h"
#include "game/quests/QuestKinds.h"
#include "game/quests/Subject.h"
#include "game/util/EventBus.h"

namespace game {
namespace {

// Quests report through the static EventManager, so the bus member exists before the constructor
// body adds its listeners. The counters cover events from whichever quest a test creates.
class QuestTest : public ::testing::Test {
protected:
    QuestTest() {
        EventManager::StartListening("UpdateQuest", [this] { ++updates; });
        EventManager::StartListening("CheckQuestOrAchievementClaim", [this] { ++completions; });
    }
    engine::SceneManager scenes;
    EventManager& bus = scenes.CreateGameObject("bus").AddComponent<EventManager>();
    int updates = 0;
    int completions = 0;
};

TEST_F(QuestTest, CountingStopsAtTheTargetAndReportsItOnce) {
    Quest_DestroyEnemy quest(10);
    quest.SetCollected(9);
    // 9 + 5 would be 14, but the count is held at 10. SetCollected raises no update, so both
    // updates below come from this one call.
    quest.onNotify(MissionTargetID::KILL_ENEMY, 5);
    EXPECT_EQ(quest.GetCollected(), 10);
    EXPECT_EQ(quest.clds, "10");
    EXPECT_TRUE(quest.IsCompleted());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(updates, 2) << "the count and the notification each tell the screens";
    quest.onNotify(MissionTargetID::KILL_ENEMY, 3);
    EXPECT_EQ(quest.GetCollected(), 10);
    EXPECT_EQ(completions, 1);
}

TEST_F(QuestTest, OtherTargetsAndNonPositiveAmountsChangeNothing) {
    Quest_CollectStar quest(20);
    quest.SetCollected(4);
    quest.onNotify(MissionTargetID::KILL_ENEMY, 5);
    EXPECT_EQ(quest.GetCollected(), 4);
    EXPECT_EQ(updates, 0) << "another target raises nothing";
    quest.onNotify(MissionTargetID::COLLECT_STAR, -3);
    quest.onNotify(MissionTargetID::COLLECT_STAR, 0);
    EXPECT_EQ(quest.GetCollected(), 4) << "progress never goes back";
    // The text form adds like the number: 4 + 2 = 6. Text that is not a whole number adds nothing
    // and does not throw.
    quest.onNotify(MissionTargetID::COLLECT_STAR, std::string("2"));
    quest.onNotify(MissionTargetID::COLLECT_STAR, std::string("two"));
    EXPECT_EQ(quest.GetCollected(), 6) << "the text form counts a whole number only";
}

TEST_F(QuestTest, ProgressAndStatus) {
    Quest_KillBoss quest(10);
    quest.SetCollected(3);
    EXPECT_FLOAT_EQ(quest.GetProgress(), 0.3f);
    EXPECT_EQ(quest.GetProgressString(), "3/10");
    EXPECT_EQ(quest.GetStatus(), 0);
    // 3 + 7 reaches the target of 10. Status 0 is unfinished, 1 is finished but unclaimed, 2 is
    // claimed.
    quest.OnCollect(7);
    EXPECT_EQ(quest.GetStatus(), 1);
    quest.Claim();
    EXPECT_EQ(quest.GetStatus(), 2);
    EXPECT_TRUE(quest.IsCompletedAndClaimed());
    EXPECT_EQ(quest.iclm, 1);
}

TEST_F(QuestTest, EveryKindCountsItsTargetAndWordsItsDescription) {
    struct Case {
        MissionTargetID target;
        int amount;
        const char* description;
        int dID;
    };
    // OPEN_BOX appears twice because its wording changes between one and several; the WATCH_VIDEO
    // text leaves the amount out.
    const Case cases[] = {
        {MissionTargetID::PLAY_LEVEL, 3, "Play 3 games", 166},
        {MissionTargetID::KILL_ENEMY, 15, "Kill 15 enemies.", 166},
        {MissionTargetID::COLLECT_STAR, 100, "Collect 100 stars.", 166},
        {MissionTargetID::COLLECT_SUSHI, 40, "Collect 40 piece of sushi.", 166},
        {MissionTargetID::OPEN_BOX, 1, "Open 1 box.", 175},
        {MissionTargetID::OPEN_BOX, 2, "Open 2 boxes.", 175},
        {MissionTargetID::LEVEL_UP, 3, "Upgrade fish 3 times.", 168},
        {MissionTargetID::SPIN_TIME, 2, "Spin 2 times.", 170},
        {MissionTargetID::WATCH_VIDEO, 2, "Watch Video Ads", 206},
        {MissionTargetID::KILL_BOSS, 2, "Kill 2 bosses.", 167},
    };
    for (const Case& c : cases) {
        // The row's id 7 and rarity EPIC differ from the expected 0 and COMMON, so copying the
        // whole reward by mistake would show.
        const auto quest = DailyQuest::CreateQuest({c.target, c.amount, {7, ItemType::GEM, Rarity::EPIC, 25}});
        ASSERT_NE(quest, nullptr);
        EXPECT_EQ(quest->GetDescription(), c.description);
        EXPECT_EQ(quest->GetTargetID(), c.target);
        EXPECT_EQ(quest->GetTargetAmount(), c.amount);
        EXPECT_EQ(quest->clds, "0");
        const ItemPackage& reward = quest->GetReward();
        EXPECT_EQ(reward.id, 0) << "only the kind and amount of the row's reward are paid";
        EXPECT_EQ(reward.ra, Rarity::COMMON);
        EXPECT_EQ(quest->GetRewardType(), ItemType::GEM);
        EXPECT_EQ(quest->GetRewardAmount(), 25);
        quest->onNotify(c.target, 1);
        EXPECT_EQ(quest->GetCollected(), 1) << c.description;
    }
    // A table row with an unknown target gives no quest, whereas ReloadQuest turns an unknown
    // stored target into a plain one.
    EXPECT_EQ(DailyQuest::CreateQuest({static_cast<MissionTargetID>(9), 1, {}}), nullptr);
}

TEST_F(QuestTest, StoredFormRoundTripsAndUnknownTargetsStayPlain) {
    Quest_CollectSushi quest(40);
    quest.SetCollected(12);
    // Claim sets the flag even at 12 of 40. The quest does not check completion here, so callers
    // have to.
    quest.Claim();
    EXPECT_EQ(quest.ToJsonString(), R"({"tgID":3,"iclm":1,"clds":"12"})");

    auto restored = DailyQuest::ReloadQuest(DailyQuest::FromJsonString(quest.ToJsonString()));
    ASSERT_NE(dynamic_cast<Quest_CollectSushi*>(restored.get()), nullptr);
    // The stored form carries no target amount, and Reload limits the count to the target, so the
    // target must be set first.
    restored->SetTarget(40);
    restored->Reload();
    EXPECT_EQ(restored->GetCollected(), 12);
    EXPECT_TRUE(restored->IsClaimed());
    EXPECT_EQ(restored->GetDescription(), "Collect 40 piece of sushi.");

    auto unknown = DailyQuest::ReloadQuest(DailyQuest::FromJsonString(R"({"tgID":42,"iclm":0,"clds":"1"})"));
    ASSERT_NE(unknown, nullptr);
    EXPECT_EQ(static_cast<int>(unknown->tgID), 42);
    EXPECT_EQ(unknown->GetDescription(), "Default Description");

    // Parsing is strict: a missing field, a number given as text or a count given as a number
    // rejects the whole record.
    for (const char* bad : {"", "{", "[]", R"({"tgID":1,"iclm":0})", R"({"tgID":"1","iclm":0,"clds":"1"})",
                            R"({"tgID":1,"iclm":0,"clds":5})"})
        EXPECT_EQ(DailyQuest::FromJsonString(bad), nullptr) << bad;
}

TEST_F(QuestTest, ReloadReadsTheStoredCountWithinTheTarget) {
    struct Case {
        const char* clds;
        int target;
        int collected;
    };
    // Too high a count is cut to the target, 12 to 10. The last text does not fit a 32-bit int and
    // counts as unreadable, giving 0 and not 10.
    for (const Case c : {Case{"4", 10, 4}, Case{"12", 10, 10}, Case{"-3", 10, 0}, Case{"x", 10, 0}, Case{"", 10, 0},
                         Case{"99999999999", 10, 0}}) {
        Quest_PlayLevel quest(c.target);
        quest.clds = c.clds;
        quest.Reload();
        EXPECT_EQ(quest.GetCollected(), c.collected) << '"' << c.clds << '"';
        EXPECT_EQ(quest.clds, std::to_string(c.collected)) << "the text follows what was read";
    }
}

TEST(SubjectTest, NotifiesInOrderTwiceWhenAddedTwiceAndRemovesTheFirst) {
    // The number form logs the observer's name and the text form does not, so the log shows the
    // order of calls and which overload ran.
    struct Recorder final : Observer {
        std::string* log;
        char name;
        Recorder(std::string* l, char n) : log(l), name(n) {}
        void onNotify(MissionTargetID, const std::string& info) override { *log += info; }
        void onNotify(MissionTargetID, int amount) override { *log += name + std::to_string(amount); }
    };
    std::string log;
    Recorder a(&log, 'a'), b(&log, 'b');
    Subject subject;
    subject.addObserver(a);
    subject.addObserver(b);
    subject.addObserver(a);
    subject.Notify(MissionTargetID::KILL_ENEMY, 1);
    EXPECT_EQ(log, "a1b1a1");
    log.clear();
    // Only the first of the two entries for a goes, leaving b then a, hence b2a2.
    subject.removeObserver(a);
    subject.Notify(MissionTargetID::KILL_ENEMY, 2);
    EXPECT_EQ(log, "b2a2");
    log.clear();
    subject.Notify(MissionTargetID::KILL_ENEMY, std::string("7"));
    EXPECT_EQ(log, "77");
    subject.clearObserver();
    log.clear();
    subject.Notify(MissionTargetID::KILL_ENEMY, 3);
    EXPECT_EQ(log, "");
    EXPECT_FALSE(subject.AnyToClaim());
}

} // namespace
} // namespace game
