/*
 * Runs a fish's weapon through its life: Init resets it for an owner and star, OnHitCharacter
 * filters contacts and passes kills to the owner, and CollectHead hangs trophies that in time
 * enlarge it. m_CurrentSize holds the lasting size, while a skill's boost is written only to
 * m_WeaponScale and so can be undone. The weapon's optional skill is ticked from Update while the
 * owner lives.
 */
#include "game/weapons/Weapon.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterTrigger.h"
#include "game/gamedata/GameData.h"
#include "game/sound/GameSound.h"
#include "game/sound/SoundNames.h"
#include "game/util/SimplePool.h"
#include "game/weapons/WeaponBaseSkill.h"

namespace game {

void Weapon::Awake() {
    if (!m_WeaponScale && transform().childCount() > 0) m_WeaponScale = transform().GetChild(0);
}

// Clears all that a reused weapon may still carry: pose, trophies, points, size and skill state.
// m_WeaponScale must be set by now, either beforehand or by Awake.
void Weapon::Init(Character& charater, int star, int id) {
    m_Charater = &charater;
    m_ID = id;
    m_StarHeadPoint = kFirstHeadPoint;
    transform().SetLocalPosition(glm::vec3(0.0f));
    transform().SetLocalScale(glm::vec3(1.0f));
    transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
    m_AccumulatedPoints = 0;
    m_Star = star;
    m_WeaponScale->SetLocalScale(glm::vec3(1.0f));
    m_CurrentSize = 1.0f;
    UpSizeWeapon(0, false);
    ClearHead();
    m_IsActive = true;
    ResetSkill();
    UpadateWeapon(star);
    ResetSkill();
    if (m_Charater && m_Charater->IsPlayerCharacter()) InitSkill();
}

void Weapon::InitSkill() {
    if (!m_Skill) return;
    m_Skill->Init(*this, m_Star, GameData::Instance().GetSkillWeaponConfigData(m_ID));
}

void Weapon::ResetSkill() {
    if (m_Skill) m_Skill->ResetSkill();
}

void Weapon::ResetWeapon() { ResetSkill(); }

void Weapon::UseSkill() {
    if (!m_Skill) return;
    m_Skill->Active();
    GameSound::PlayAt(m_SkillSound, transform().position());
}

void Weapon::Update() {
    const Character* owner = m_Charater.Get();
    if (m_Skill && owner && !owner->m_IsDead) m_Skill->UpdateSkill();
}

void Weapon::SetActivation(bool active) {
    m_IsActive = active;
    ResetSkill();
}

void Weapon::OnHitCharacter(engine::Collider2D& collider) {
    if (!m_IsActive) return;
    const CharacterTrigger* trigger = collider.gameObject().GetComponent<CharacterTrigger>();
    if (!trigger) return;
    Character* victim = trigger->m_Character.Get();
    Character* owner = m_Charater.Get();
    if (!victim || !owner) return;
    // Checked at the moment of contact, so a protected fish is spared whoever owns the weapon.
    if (victim->IsProteced()) return;
    // Bosses die only to the player's weapon.
    if (victim->m_CharacterType == CharacterType::BOSS && !owner->IsPlayerCharacter()) return;
    owner->OnKillEnemy(*victim);
}

void Weapon::CollectHead(const engine::Template* skrull) {
    engine::GameObject* head = SimplePool::Spawn(skrull);
    if (!head) return;
    engine::Transform& t = head->transform;
    t.SetParent(&transform(), false);
    t.SetLocalScale(glm::vec3(kHeadScale));
    t.SetLocalRotation(glm::angleAxis(glm::pi<float>(), glm::vec3(0, 0, 1)));
    t.SetLocalPosition(glm::vec3(m_StarHeadPoint, 0.0f, 0.0f));
    // Trophies line up along local x: after Init at 0.35, 0.80 and 1.25, after ResetLevel at 0.55
    // and 1.00.
    m_StarHeadPoint += kHeadSpacing;
    // The list does not hold this head yet, so the first gets order 5, the second 6, and later
    // ones draw over earlier ones.
    if (auto* sprite = head->GetComponentInChildren<engine::SpriteRenderer>(true))
        sprite->sortingOrder = static_cast<int>(m_HeadsList.size()) + kHeadSortingOrder;
    m_HeadsList.emplace_back(head);
    IncreaseAccumulatedPoints();
}

void Weapon::IncreaseAccumulatedPoints() {
    m_AccumulatedPoints += 1;
    // The first five trophies leave the size alone; the sixth takes 1.0 to 1.05 and the seventh to
    // 1.10, a fixed step and not a compound one.
    if (m_AccumulatedPoints > kFreeTrophies) {
        m_CurrentSize += kTrophyGrowth;
        UpSizeWeapon(0, false);
    }
}

void Weapon::ResetLevel() {
    ClearHead();
    m_AccumulatedPoints = 0;
    m_StarHeadPoint = kResetHeadPoint;
}

void Weapon::ClearHead() {
    // Heads come from the pool and go back there; one already destroyed gives null, which Despawn
    // ignores.
    for (auto& head : m_HeadsList) SimplePool::Despawn(head.Get());
    m_HeadsList.clear();
}

// `size` counts only for a skill; otherwise the lasting size is applied, which is why callers pass
// 0.
void Weapon::UpSizeWeapon(float size, bool isSkill) {
    m_WeaponScale->SetLocalScale(glm::vec3(isSkill ? size : m_CurrentSize));
}

void Weapon::UpSizeBySkill(float value) {
    // Taken from the lasting size, so boosts do not stack: size 1.2 with value 50 gives 1.8.
    const float target = m_CurrentSize + value / 100.0f * m_CurrentSize;
    // Otherwise the earlier routine's delayed shrink would cut the new boost short.
    StopRoutine(coSize);
    coSize = StartRoutine(SizeBySkill(target));
}

engine::Routine Weapon::SizeBySkill(float size) {
    UpSizeWeapon(size, true);
    co_await engine::WaitSeconds{kSkillGrowthSeconds};
    UpSizeWeapon(0, false);
}

void Weapon::UpadateWeapon(int star) {
    for (std::size_t i = 0; i < m_Level.size(); ++i) {
        // Star 3 shows element 2. A star outside the list hides every image and leaves
        // m_CurrentImage as it was.
        const bool shown = static_cast<int>(i) == star - 1;
        m_Level[i]->SetActive(shown);
        if (shown) m_CurrentImage = m_Level[i];
    }
}

std::optional<std::string> Weapon::GetCurrentSprite() const {
    if (!m_CurrentImage) return std::nullopt;
    const auto* sprite = m_CurrentImage->GetComponent<engine::SpriteRenderer>();
    if (!sprite) return std::nullopt;
    return sprite->sprite;
}

} // namespace game
