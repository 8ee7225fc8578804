/*
 * Gives each daily quest action its own final class, which fixes the action id and a number passed
 * to DailyQuest and leaves the target amount to the creator. Counting, completion and claiming are
 * inherited, so the kinds differ in those constructor values and in their text. MakeQuestOfKind
 * picks the class, after which the quest is handled as a DailyQuest.
 */
#pragma once
// The nine daily quest kinds: each counts one action and words its own description.
#include <memory>
#include <string>

#include "game/quests/DailyQuest.h"

namespace game {

class Quest_PlayLevel final : public DailyQuest {
public:
    // A target left at 0 makes IsCompleted true at once, since 0 collected already meets it, so
    // give or set the real target before the quest is used.
    explicit Quest_PlayLevel(int targetAmount = 0) : DailyQuest(MissionTargetID::PLAY_LEVEL, 166, targetAmount) {}
    std::string GetDescription() const override;
};

class Quest_DestroyEnemy final : public DailyQuest {
public:
    // The second argument is not unique to a kind: 166 appears in four of these classes, so tell
    // quests apart by their action id.
    explicit Quest_DestroyEnemy(int targetAmount = 0) : DailyQuest(MissionTargetID::KILL_ENEMY, 166, targetAmount) {}
    std::string GetDescription() const override;
};

class Quest_CollectStar final : public DailyQuest {
public:
    explicit Quest_CollectStar(int targetAmount = 0) : DailyQuest(MissionTargetID::COLLECT_STAR, 166, targetAmount) {}
    std::string GetDescription() const override;
};

class Quest_CollectSushi final : public DailyQuest {
public:
    explicit Quest_CollectSushi(int targetAmount = 0) : DailyQuest(MissionTargetID::COLLECT_SUSHI, 166, targetAmount) {}
    std::string GetDescription() const override;
};

class Quest_OpenBox final : public DailyQuest {
public:
    explicit Quest_OpenBox(int targetAmount = 0) : DailyQuest(MissionTargetID::OPEN_BOX, 175, targetAmount) {}
    std::string GetDescription() const override;
};

class Quest_LevelUp final : public DailyQuest {
public:
    explicit Quest_LevelUp(int targetAmount = 0) : DailyQuest(MissionTargetID::LEVEL_UP, 168, targetAmount) {}
    std::string GetDescription() const override;
};

class Quest_Spin final : public DailyQuest {
public:
    explicit Quest_Spin(int targetAmount = 0) : DailyQuest(MissionTargetID::SPIN_TIME, 170, targetAmount) {}
    std::string GetDescription() const override;
};

class Quest_WatchVideo final : public DailyQuest {
public:
    // The target still decides completion here, although the description does not mention it.
    explicit Quest_WatchVideo(int targetAmount = 0) : DailyQuest(MissionTargetID::WATCH_VIDEO, 206, targetAmount) {}
    std::string GetDescription() const override;
};

class Quest_KillBoss final : public DailyQuest {
public:
    explicit Quest_KillBoss(int targetAmount = 0) : DailyQuest(MissionTargetID::KILL_BOSS, 167, targetAmount) {}
    std::string GetDescription() const override;
};

/// A new quest of the kind that counts `target`, or nullptr for a value outside the nine.
std::unique_ptr<DailyQuest> MakeQuestOfKind(MissionTargetID target, int targetAmount);

} // namespace game
