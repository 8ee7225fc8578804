#pragma once
#include <optional>
#include <string>

#include "game/gamedata/GameTypes.h"
#include "game/quests/Observer.h"
#include "game/quests/QuestInfo.h"

namespace game {

/// Progress towards `targetAmount` of one action, paying `reward` once claimed. Counting stops at the
/// target; a quest only moves forward: counting, completed, claimed.
///
/// Stored are only `tgID`, `iclm` and `clds` (the count as decimal text); the target and reward come back
/// from the quest table.
class Quest : public Observer {
public:
    Quest() = default;
    Quest(MissionTargetID target, int targetAmount) : tgID(target), targetAmount(targetAmount) {}

    /// Counts `amount` when `id` is this quest's action, then raises "UpdateQuest".
    void onNotify(MissionTargetID id, int amount) override;
    /// The amount as decimal text; text that is not a whole number counts nothing.
    void onNotify(MissionTargetID id, const std::string& info) override;

    /// `collected` from `clds`; a count that is not a whole number reads as 0, and it is kept within
    /// 0 to the target (the table's target may have changed since it was stored). Drops the description.
    virtual void Reload();
    /// Adds `num` up to the target; raises "CheckQuestOrAchievementClaim" when this reaches it, and
    /// "UpdateQuest". A completed quest, and an amount below 1, count nothing: progress never goes back.
    virtual void OnCollect(int num);
    /// Marks the reward claimed. Paying and storing are the owner's (DailyQuestManager::ClaimDailyQuest).
    virtual void Claim();

    virtual std::string GetDescription() const;
    int GetRewardAmount() const { return reward.am; }
    std::string GetProgressString() const; ///< "3/10"
    float GetProgress() const;             ///< collected / target, 0.0 to 1.0
    bool IsCompleted() const { return collected >= targetAmount; }
    bool IsClaimed() const { return iclm == 1; }
    int GetCollected() const { return collected; }

    void SetTarget(int amount) { targetAmount = amount; }
    void SetTarget(const std::string& amount); ///< text that is not a whole number leaves the target as it is
    void SetTarget(MissionTargetID id, int amount) {
        tgID = id;
        targetAmount = amount;
    }
    void SetCollected(int amount);
    void SetCollected(const std::string& amount);
    void SetQuestInfo(const QuestInfo& info) { qif = info; }
    void SetReward(const ItemPackage& item) { reward = item; }
    const ItemPackage& GetReward() const { return reward; }
    MissionTargetID GetTargetID() const { return tgID; }
    int GetTargetAmount() const { return targetAmount; }

    // Stored.
    MissionTargetID tgID = MissionTargetID::PLAY_LEVEL;
    std::string clds = "0";
    int iclm = 0;

protected:
    std::optional<QuestInfo> qif;
    int targetAmount = 0;
    ItemPackage reward;
    int collected = 0;
};

/// The whole number `text` holds (surrounding spaces allowed), or nullopt.
std::optional<int> ParseWholeNumber(const std::string& text);

} // namespace game
