/*
 * Builds daily quests from table rows and turns them into stored text and back. Only the target
 * id, claim mark and count are stored, so a stored quest is rebuilt in steps: FromJsonString gives
 * a plain record, ReloadQuest turns it into its own kind, and the caller then supplies the target
 * amount and reward.
 */
#include "game/quests/DailyQuest.h"

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include "engine/platform/Json.h"
#include "game/gamedata/GameDataTables.h"
#include "game/quests/QuestKinds.h"

namespace game {

DailyQuest::DailyQuest(MissionTargetID target, int dID, int targetAmount) : Quest(target, targetAmount) {
    qif = QuestInfo{target, dID};
}

void DailyQuest::Reload() {
    // Held across the base call and put back, so the description survives whatever Quest::Reload
    // does to it.
    const std::optional<QuestInfo> info = qif;
    Quest::Reload();
    qif = info;
}

void DailyQuest::Claim() {
    spdlog::info("Claim {}", EnumName(tgID));
    Quest::Claim();
}

int DailyQuest::GetStatus() const {
    // Completion is tested first, so a quest marked claimed but below its target still gives 0.
    if (!IsCompleted()) return 0;
    return IsClaimed() ? 2 : 1;
}

std::string DailyQuest::ToJsonString() const {
    nlohmann::ordered_json json;
    json["tgID"] = static_cast<int>(tgID);
    json["iclm"] = iclm;
    json["clds"] = clds;
    return json.dump();
}

std::unique_ptr<DailyQuest> DailyQuest::CreateQuest(const QuestConfig& config) {
    std::unique_ptr<DailyQuest> quest = MakeQuestOfKind(config.missionTargetID, config.targetAmount);
    if (quest) quest->SetReward(ItemPackage{0, config.reward.it, Rarity::COMMON, config.reward.am});
    return quest;
}

std::unique_ptr<DailyQuest> DailyQuest::FromJsonString(const std::string& json) {
    const auto value = engine::TryParseJson(json);
    if (!value || !value->is_object()) return nullptr;
    const auto tg = value->find("tgID");
    const auto claimed = value->find("iclm");
    const auto count = value->find("clds");
    if (tg == value->end() || !tg->is_number_integer() || claimed == value->end() || !claimed->is_number_integer() ||
        count == value->end() || !count->is_string())
        return nullptr;
    auto quest = std::make_unique<DailyQuest>();
    quest->tgID = static_cast<MissionTargetID>(tg->get<int>());
    quest->iclm = claimed->get<int>();
    quest->clds = count->get<std::string>();
    return quest;
}

std::unique_ptr<DailyQuest> DailyQuest::ReloadQuest(std::unique_ptr<DailyQuest> dq) {
    // The 0 is a placeholder: the caller must set the real target before completion means
    // anything.
    std::unique_ptr<DailyQuest> quest = MakeQuestOfKind(dq->tgID, 0);
    if (!quest) return dq;
    quest->iclm = dq->iclm;
    quest->clds = dq->clds;
    return quest;
}

} // namespace game
