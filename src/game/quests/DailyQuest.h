#pragma once
#include <memory>
#include <string>

#include "game/quests/Quest.h"

namespace game {

struct QuestConfig;

/// A quest of the daily list. The nine kinds (QuestKinds.h) derive from it and give its description.
class DailyQuest : public Quest {
public:
    DailyQuest() = default;
    DailyQuest(MissionTargetID target, int dID, int targetAmount);

    /// `collected` from `clds`, keeping the description.
    void Reload() override;
    /// Logs "Claim <target>" and marks the reward claimed.
    void Claim() override;

    ItemType GetRewardType() const { return reward.it; }
    bool IsCompletedAndClaimed() const { return IsCompleted() && IsClaimed(); }
    /// 0 counting, 1 completed and not claimed, 2 completed and claimed.
    int GetStatus() const;

    /// The stored form: {"tgID":1,"iclm":0,"clds":"5"}.
    std::string ToJsonString() const;

    /// A new quest of the row's kind with the row's target, and a reward of the row's kind and amount.
    /// nullptr when the row's target is not one of the nine kinds.
    static std::unique_ptr<DailyQuest> CreateQuest(const QuestConfig& config);
    /// The stored record `json`, as a plain DailyQuest; nullptr when it is not such a record.
    static std::unique_ptr<DailyQuest> FromJsonString(const std::string& json);
    /// A quest of the kind of `dq`'s target carrying its stored members; `dq` itself when the target is
    /// not one of the nine kinds.
    static std::unique_ptr<DailyQuest> ReloadQuest(std::unique_ptr<DailyQuest> dq);
};

} // namespace game
