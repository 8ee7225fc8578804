/*
 * Counts toward the bounty box and stores the count after each change. Load comes first: until it
 * has set the store, Save does nothing and the count lives only in memory.
 */
#include "game/quests/BountyCollector.h"

#include "game/gamedata/PlayableRange.h"
#include "game/profile/ProfileStore.h"
#include "game/util/SaturatingAdd.h"

namespace game {

void BountyCollector::Load(const ProfileStore& store, std::string key_, int target) {
    m_Store = &store;
    key = std::move(key_);
    targetAmount = target;
    collected = store.ReadInt(key, 0, 0, playable::kMaxCount);
}

std::string BountyCollector::GetProgressString() const {
    return std::to_string(collected) + "/" + std::to_string(targetAmount);
}

float BountyCollector::GetProgress() const {
    return targetAmount > 0 ? static_cast<float>(collected) / static_cast<float>(targetAmount) : 1.0f;
}

// With a target of 10, a count of 8 plus 5 stores 13; further amounts are ignored until Consume
// resets it.
void BountyCollector::Collect(int amount) {
    if (collected >= targetAmount) return;
    collected = SaturatingAdd(collected, amount);
    Save();
}

void BountyCollector::Consume() {
    collected = 0;
    Save();
}

void BountyCollector::Save() const {
    if (m_Store) m_Store->WriteInt(key, collected);
}

} // namespace game
