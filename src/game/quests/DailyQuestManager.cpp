#include "game/quests/DailyQuestManager.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "engine/platform/DateTimeText.h"
#include "engine/platform/PreferenceStore.h"
#include "game/util/EventBus.h"

namespace game {

DailyQuestManager::DailyQuestManager(engine::PreferenceStore& store, const engine::Clock& clock,
                                     const GameDataTables& table)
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
    const std::string stored = GetDailyQuestData();
    std::size_t start = 0;
    while (!stored.empty() && start <= stored.size()) {
        const std::size_t bar = std::min(stored.find('|', start), stored.size());
        const std::string piece = stored.substr(start, bar - start);
        start = bar + 1;
        std::unique_ptr<DailyQuest> record = DailyQuest::FromJsonString(piece);
        const QuestConfig* row = record ? GetQuestConfig(record->tgID) : nullptr;
        if (!row) {
            spdlog::warn("Daily quest record dropped ({}): {}", record ? "no quest of its target" : "unreadable",
                         piece);
            continue;
        }
        std::unique_ptr<DailyQuest> quest = DailyQuest::ReloadQuest(std::move(record));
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
        if (m_PayReward) m_PayReward(quest->GetReward());
    }
    EventManager::TriggerEvent("UpdateQuestStreak");
}

void DailyQuestManager::CollectDailyQuest(MissionTargetID target, int amount) {
    Notify(target, amount);
    SaveDailyQuest();
}

std::string DailyQuestManager::GetDailyQuestData() const { return m_Store.GetString(key_daily_quest); }

engine::DateTime DailyQuestManager::GetDailyQuestAcceptTime() const {
    const std::string text = m_Store.GetString(key_daily_quest_accept_time);
    if (text.empty()) return engine::kEarliestDateTime;
    const auto time = engine::ParseDateTime(text);
    if (!time) spdlog::info("Unreadable daily quest accept time \"{}\": a new list is due", text);
    return time.value_or(engine::kEarliestDateTime);
}

void DailyQuestManager::SaveDailyQuest() {
    std::string text;
    for (const auto& quest : m_CurrentDailyQuests) {
        if (!text.empty()) text += '|';
        text += quest->ToJsonString();
    }
    if (m_Stored && text == m_StoredText) return;
    if (m_Store.SetString(key_daily_quest, text)) {
        m_StoredText = std::move(text);
        m_Stored = true;
    }
}

void DailyQuestManager::AcceptDailyQuest() {
    SaveDailyQuest();
    m_AcceptTime = m_Clock.Now();
    m_Store.SetString(key_daily_quest_accept_time, engine::FormatDateTime(m_AcceptTime));
}

void DailyQuestManager::ClearList() {
    clearObserver();
    m_CurrentDailyQuests.clear();
}

void DailyQuestManager::Append(std::unique_ptr<DailyQuest> quest) {
    addObserver(*quest);
    m_CurrentDailyQuests.push_back(std::move(quest));
}

} // namespace game
