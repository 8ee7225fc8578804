#include "game/characters/CharacterTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/characters/Character.h"
#include "game/characters/Gold.h"
#include "game/characters/ShuShi.h"
#include "game/match/GameManager.h"
#include "game/util/SimplePool.h"
#include "game/util/Singleton.h"

namespace game {

void CharacterTrigger::Init(Character& character) { m_Character = &character; }

void CharacterTrigger::OnTriggerEnter2D(engine::Collider2D& other) {
    Character* character = m_Character.Get();
    if (!character) return;
    engine::GameObject& item = other.gameObject();

    if (item.CompareTag(kStarTag)) {
        // Stars are never used up: an eaten star jumps elsewhere in the arena.
        item.transform.SetPosition(Singleton<GameManager>::Instance().RandomPointInArena());
        character->EatStar();
    }
    if (item.CompareTag(kShushiTag)) {
        character->EatShuShi();
        // Removed here rather than by the sushi's own contact: whichever side hears the contact first,
        // the eater is fed exactly once, and a second fish touching it in the same step finds it gone.
        if (ShuShi* shushi = item.GetComponent<ShuShi>()) shushi->Despawn();
    }
    if (item.CompareTag(kGoldTag)) {
        GameManager& manager = Singleton<GameManager>::Instance();
        if (character->IsPlayerCharacter())
            if (Gold* gold = item.GetComponent<Gold>()) manager.CollectGold(item.transform, gold->GetGloldValue());
        manager.RemoveItem(&item);
        SimplePool::Despawn(&item);
    }
}

} // namespace game
