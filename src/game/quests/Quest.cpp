/*
 * Turns notified amounts into a count that climbs to a target, held both as an int for play and as
 * decimal text for storage. A notification is filtered by action id, passes through OnCollect for
 * the cap and the events, and ends in SetCollected, which writes both forms. Reload goes the other
 * way, from text to int, and needs the target to be set first because it clamps the count to it.
 */
#include "game/quests/Quest.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "game/gamedata/GameData.h"
#include "game/util/EventBus.h"

namespace game {

std::optional<int> ParseWholeNumber(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    const auto last = text.find_last_not_of(' ');
    if (first == std::string::npos) return std::nullopt;
    const char* begin = text.data() + first;
    const char* end = text.data() + last + 1;
    int value = 0;
    const auto [ptr, error] = std::from_chars(begin, end, value);
    // The number must fill the whole trimmed span: " 12 " gives 12, while "12x" or a value too
    // large for int gives nullopt.
    if (error != std::errc{} || ptr != end) return std::nullopt;
    return value;
}

void Quest::onNotify(MissionTargetID id, int amount) {
    if (id != tgID) return;
    OnCollect(amount);
    EventManager::TriggerEvent("UpdateQuest");
}

void Quest::onNotify(MissionTargetID id, const std::string& info) {
    if (const auto amount = ParseWholeNumber(info)) onNotify(id, *amount);
}

void Quest::Reload() {
    SetCollected(std::clamp(ParseWholeNumber(clds).value_or(0), 0, std::max(targetAmount, 0)));
    qif.reset();
}

void Quest::OnCollect(int num) {
    if (IsCompleted() || num < 1) return;
    const int old = collected;
    // The sum is taken in long long so a large amount cannot overflow int: 8 of 10 plus 5 makes
    // 13, stored as 10.
    SetCollected(static_cast<int>(std::min<long long>(static_cast<long long>(old) + num, targetAmount)));
    if (old < targetAmount && collected >= targetAmount) EventManager::TriggerEvent("CheckQuestOrAchievementClaim");
    EventManager::TriggerEvent("UpdateQuest");
}

void Quest::Claim() { iclm = 1; }

std::string Quest::GetDescription() const {
    if (!qif) return "Default Description";
    std::string text = GameData::Instance().GetGameTextByID(qif->dID);
    if (const auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, std::to_string(targetAmount));
    return text;
}

std::string Quest::GetProgressString() const { return fmt::format("{}/{}", collected, targetAmount); }

float Quest::GetProgress() const {
    // Avoids a division by zero; such a quest also counts as completed.
    if (targetAmount <= 0) return 1.0f;
    return static_cast<float>(collected) / static_cast<float>(targetAmount);
}

void Quest::SetTarget(const std::string& amount) {
    if (const auto value = ParseWholeNumber(amount)) targetAmount = *value;
}

void Quest::SetCollected(int amount) {
    collected = amount;
    clds = std::to_string(amount);
}

void Quest::SetCollected(const std::string& amount) {
    collected = ParseWholeNumber(amount).value_or(0);
    clds = amount;
}

} // namespace game
