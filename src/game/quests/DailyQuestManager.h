#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Clock.h"
#include "game/gamedata/GameDataTables.h"
#include "game/quests/DailyQuest.h"
#include "game/quests/Subject.h"

namespace game {

class ProfileStore;

/// The day's quest list: one quest per row of the quest table, renewed once 24 hours have passed since
/// the list was made. Every quest of the list is also one of the manager's observers, in the same order.
///
/// Stored under "key_d_q" (the quests' records joined with "|", empty for no quest) and "key_d_q_t" (when
/// the list was made, as date-time text). Every change is stored at once: a count, a claim, a new list.
/// The profile owns the manager and offers its daily-quest operations through it.
class DailyQuestManager : public Subject {
public:
    using QuestList = std::vector<std::unique_ptr<DailyQuest>>;

    DailyQuestManager(const ProfileStore& store, const engine::Clock& clock, const GameDataTables& table);
    DailyQuestManager(const DailyQuestManager&) = delete;
    DailyQuestManager& operator=(const DailyQuestManager&) = delete;

    /// Makes a new list when a day has passed since the stored one was made (always on a fresh install),
    /// otherwise restores the stored one. Runs once the profile and the game data are loaded.
    void Load();
    /// A new list of every table row, stored with now as its accept time.
    void CreateNewQuestList();
    /// The stored list with its counts and claims; targets and rewards come from the table. A record that
    /// cannot be read, or whose target has no table row, is dropped with a warning. The list keeps its
    /// accept time, so it renews 24 hours after it was made, however often the game is opened; only an
    /// accept time ahead of the clock (the device clock set back) is moved to now.
    void LoadDailyQuest();

    /// 24 hours or more have passed since the list was made (a clock set back before then never resets).
    bool IsGoodToResetDailyQuests() const;
    const QuestList& GetDailyQuests() const { return m_CurrentDailyQuests; }
    const QuestConfig* GetQuestConfig(MissionTargetID target) const { return m_Table.GetDailyQuestConfig(target); }
    static bool IsContainQuest(MissionTargetID target, const QuestList& list);
    bool HasAnyQuestToClaim() const;
    /// Quests completed and claimed.
    int GetTotalCompletedQuest() const;

    /// Claims every completed, unclaimed quest of `target`: pays its reward, stores the list at once (a
    /// restart keeps the claim; nothing can be claimed twice), then raises "UpdateQuestStreak".
    void ClaimDailyQuest(MissionTargetID target);
    /// Counts `amount` for every quest of `target` and stores the list. The one way progress enters.
    void CollectDailyQuest(MissionTargetID target, int amount);

    /// The stored list text; empty when absent.
    std::string GetDailyQuestData() const;
    /// The stored accept time; the earliest date when absent, empty or damaged (a day has passed).
    engine::DateTime GetDailyQuestAcceptTime() const;
    /// Stores the list under "key_d_q" (skipped when the text is what is stored already).
    void SaveDailyQuest();
    /// Stores the list, and now as its accept time.
    void AcceptDailyQuest();

    /// Pays a claimed reward; the profile sets it (AddItem, then its bulk save).
    std::function<void(const ItemPackage&)> m_PayReward;

private:
    void ClearList();
    void Append(std::unique_ptr<DailyQuest> quest);

    const ProfileStore& m_Store;
    const engine::Clock& m_Clock;
    const GameDataTables& m_Table;
    QuestList m_CurrentDailyQuests;
    engine::DateTime m_AcceptTime = engine::kEarliestDateTime;
    std::string m_StoredText; ///< what "key_d_q" holds since the last write of ours
    bool m_Stored = false;
};

} // namespace game
