/*
 * Keeps the day's quest list, renewing it 24 hours after it was accepted and otherwise restoring
 * it from the store. Load reads the accept time first, since that decides between the two. Each
 * quest in the list is also registered as an observer, which is how CollectDailyQuest reaches it
 * through Notify. Changes end in SaveDailyQuest, which skips the write when the text is unchanged.
 */
#include "game/quests/DailyQuestManager.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "game/profile/Keys.h"
#include "game/profile/ProfileStore.h"
#include "game/util/EventBus.h"

namespace game {

namespace {
std::optional<std::unique_ptr<DailyQuest>> ParseQuest(std::string_view piece) {
    std::unique_ptr<DailyQuest> quest = DailyQuest::FromJsonString(std::string(piece));
    // A null quest must become nullopt here: an optional holding a null pointer would count as a
    // good record and be dereferenced later.
    if (!quest) return std::nullopt;
    return quest;
}

std::string QuestText(const std::unique_ptr<DailyQuest>& quest) { return quest->ToJsonString(); }
} // namespace

DailyQuestManager::DailyQuestManager(const ProfileStore& store, const engine::Clock& clock, const GameDataTables& table)
    : m_Store(store), m_Clock(clock), m_Table(table) {}

void DailyQuestManager::Load() {
    m_AcceptTime = GetDailyQuestAcceptTime();
    if (IsGoodToResetDailyQuests())
        CreateNewQuestList();
    else
        LoadDailyQuest();
}

void DailyQuestManager::CreateNewQuestList() {
    spdlog::info("CreateNewQuestList");
    ClearList();
    for (const QuestConfig& row : m_Table.m_QuestConfigs.questConfigs) {
        if (std::unique_ptr<DailyQuest> quest = DailyQuest::CreateQuest(row)) Append(std::move(quest));
    }
    AcceptDailyQuest();
}

void DailyQuestManager::LoadDailyQuest() {
    spdlog::info("LoadDailyQuest");
    ClearList();
    // Unreadable records are left out, and the whole old text kept aside, by the store.
    for (std::unique_ptr<DailyQuest>& record :
         m_Store.ReadList<std::unique_ptr<DailyQuest>>(Keys::key_daily_quest, ParseQuest, QuestText)) {
        const QuestConfig* row = GetQuestConfig(record->tgID);
        if (!row) {
            spdlog::warn("Daily quest of target {} dropped: the quest table has no row for it",
                         static_cast<int>(record->tgID));
            continue;
        }
        std::unique_ptr<DailyQuest> quest = DailyQuest::ReloadQuest(std::move(record));
        // ReloadQuest built the quest with target 0, so the table's current target is put in
        // before the count is reloaded.
        quest->SetTarget(row->targetAmount);
        quest->Reload();
        quest->SetReward(ItemPackage{0, row->reward.it, Rarity::COMMON, row->reward.am});
        Append(std::move(quest));
    }
    // The list keeps the time it was made; a clock set back before it restarts the day from now, so the
    // list neither renews early nor waits for the clock to catch up.
    if (m_AcceptTime > m_Clock.Now())
        AcceptDailyQuest();
    else
        SaveDailyQuest();
}

bool DailyQuestManager::IsGoodToResetDailyQuests() const {
    // A list accepted at 10:00 renews from 10:00 the next day, not at midnight. With no stored
    // time the earliest date-time is used, so a first run makes a new list.
    return m_Clock.Now() - m_AcceptTime >= std::chrono::hours{24};
}

bool DailyQuestManager::IsContainQuest(MissionTargetID target, const QuestList& list) {
    return std::any_of(list.begin(), list.end(), [&](const auto& quest) { return quest->tgID == target; });
}

bool DailyQuestManager::HasAnyQuestToClaim() const {
    return std::any_of(m_CurrentDailyQuests.begin(), m_CurrentDailyQuests.end(),
                       [](const auto& quest) { return quest->IsCompleted() && !quest->IsClaimed(); });
}

int DailyQuestManager::GetTotalCompletedQuest() const {
    return static_cast<int>(std::count_if(m_CurrentDailyQuests.begin(), m_CurrentDailyQuests.end(),
                                          [](const auto& quest) { return quest->IsCompletedAndClaimed(); }));
}

void DailyQuestManager::ClaimDailyQuest(MissionTargetID target) {
    for (const auto& quest : m_CurrentDailyQuests) {
        if (quest->tgID != target || !quest->IsCompleted() || quest->IsClaimed()) continue;
        quest->Claim();
        SaveDailyQuest(); // before paying: a crash in between may lose a reward, never pay it twice
        // The loop is still walking the list, so this callback must not rebuild it.
        if (m_PayReward) m_PayReward(quest->GetReward());
    }
    // Raised even when no quest was claimed.
    EventManager::TriggerEvent("UpdateQuestStreak");
}

void DailyQuestManager::CollectDailyQuest(MissionTargetID target, int amount) {
    Notify(target, amount);
    SaveDailyQuest();
}

std::string DailyQuestManager::GetDailyQuestData() const { return m_Store.ReadText(Keys::key_daily_quest); }

engine::DateTime DailyQuestManager::GetDailyQuestAcceptTime() const {
    return m_Store.ReadDateTime(Keys::key_daily_quest_accept_time).value_or(engine::kEarliestDateTime);
}

void DailyQuestManager::SaveDailyQuest() {
    std::string text = ProfileStore::JoinList(m_CurrentDailyQuests, QuestText);
    // m_Stored tells "nothing written yet" from an empty list's text. Both members change only
    // after a successful write, so a failed one is tried again at the next save.
    if (m_Stored && text == m_StoredText) return;
    if (m_Store.WriteText(Keys::key_daily_quest, text)) {
        m_StoredText = std::move(text);
        m_Stored = true;
    }
}

void DailyQuestManager::AcceptDailyQuest() {
    // The list goes before the time: if the game stops between the two while renewing, the old
    // time remains and the next Load renews again. In the other order, yesterday's list could be
    // kept for another day.
    SaveDailyQuest();
    m_AcceptTime = m_Clock.Now();
    m_Store.WriteDateTime(Keys::key_daily_quest_accept_time, m_AcceptTime);
}

void DailyQuestManager::ClearList() {
    // Observers go first, as they refer to the quests that the next line destroys.
    clearObserver();
    m_CurrentDailyQuests.clear();
}

void DailyQuestManager::Append(std::unique_ptr<DailyQuest> quest) {
    // Moving the pointer into the list leaves the quest at the same address, so the registered
    // reference stays valid even when the vector grows.
    addObserver(*quest);
    m_CurrentDailyQuests.push_back(std::move(quest));
}

} // namespace game
