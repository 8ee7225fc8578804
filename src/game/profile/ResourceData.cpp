/*
 * Without a store, saving does nothing and loading sets the amount to 0.
 */
#include "game/profile/ResourceData.h"

#include "game/profile/ProfileStore.h"

namespace game {

void ResourceData::Save() {
    if (m_Store) m_Store->WriteInt(key, ownedAmount);
}

void ResourceData::Load() { ownedAmount = m_Store ? m_Store->ReadInt(key, 0) : 0; }

} // namespace game
