/*
 * Words each quest kind's description from its target amount and creates the quest object that
 * matches an action id. The sentences are built here in English, so unlike Quest::GetDescription
 * they need neither quest info nor the language tables.
 */
#include "game/quests/QuestKinds.h"

namespace game {

namespace {
std::string N(int amount) { return std::to_string(amount); }
} // namespace

std::string Quest_PlayLevel::GetDescription() const { return "Play " + N(targetAmount) + " games"; }
std::string Quest_DestroyEnemy::GetDescription() const { return "Kill " + N(targetAmount) + " enemies."; }
std::string Quest_CollectStar::GetDescription() const { return "Collect " + N(targetAmount) + " stars."; }
std::string Quest_CollectSushi::GetDescription() const { return "Collect " + N(targetAmount) + " piece of sushi."; }
// The plural depends on the target: 1 gives "Open 1 box." and 3 gives "Open 3 boxes."
std::string Quest_OpenBox::GetDescription() const {
    return "Open " + N(targetAmount) + (targetAmount > 1 ? " boxes." : " box.");
}
std::string Quest_LevelUp::GetDescription() const { return "Upgrade fish " + N(targetAmount) + " times."; }
std::string Quest_Spin::GetDescription() const { return "Spin " + N(targetAmount) + " times."; }
// The target is left out of the text, so targets of 1 and 3 read the same.
std::string Quest_WatchVideo::GetDescription() const { return "Watch Video Ads"; }
std::string Quest_KillBoss::GetDescription() const { return "Kill " + N(targetAmount) + " bosses."; }

// The caller owns the new quest. A further kind needs its class and a case here.
std::unique_ptr<DailyQuest> MakeQuestOfKind(MissionTargetID target, int targetAmount) {
    switch (target) {
    case MissionTargetID::PLAY_LEVEL:
        return std::make_unique<Quest_PlayLevel>(targetAmount);
    case MissionTargetID::KILL_ENEMY:
        return std::make_unique<Quest_DestroyEnemy>(targetAmount);
    case MissionTargetID::COLLECT_STAR:
        return std::make_unique<Quest_CollectStar>(targetAmount);
    case MissionTargetID::COLLECT_SUSHI:
        return std::make_unique<Quest_CollectSushi>(targetAmount);
    case MissionTargetID::OPEN_BOX:
        return std::make_unique<Quest_OpenBox>(targetAmount);
    case MissionTargetID::LEVEL_UP:
        return std::make_unique<Quest_LevelUp>(targetAmount);
    case MissionTargetID::SPIN_TIME:
        return std::make_unique<Quest_Spin>(targetAmount);
    case MissionTargetID::WATCH_VIDEO:
        return std::make_unique<Quest_WatchVideo>(targetAmount);
    case MissionTargetID::KILL_BOSS:
        return std::make_unique<Quest_KillBoss>(targetAmount);
    }
    // Reached when the enum holds a number without a case, for instance one cast from data, so
    // callers must test the result before using it.
    return nullptr;
}

} // namespace game
