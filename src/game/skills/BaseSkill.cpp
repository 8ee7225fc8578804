/*
 * Binds a skill to one life of one character and gives derived skills guarded access to it. Init
 * records the character along with its life count, and Owner compares that count on each call, so
 * skills ask for the owner every time and do not keep the pointer.
 */
#include "game/skills/BaseSkill.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "game/characters/Character.h"
#include "game/gamedata/SkillConfigDatas.h"
#include "game/util/SimplePool.h"

namespace game {

void BaseSkill::Init(Character& character, int level, const SkillConfigDatas* skillConfigData) {
    m_Character = &character;
    m_Level = level;
    m_SkillConfigDatas = skillConfigData;
    m_OwnerLife = character.m_InitCount;
}

Character* BaseSkill::Owner() const {
    Character* c = m_Character.Get();
    // Initialised at count 3, a skill gets null once the character's count reads 4, even though
    // the object is the same.
    if (!c || c->m_InitCount != m_OwnerLife || !c->gameObject().activeInHierarchy()) return nullptr;
    return c;
}

float BaseSkill::LevelValue() const { return m_SkillConfigDatas ? m_SkillConfigDatas->GetValueByLevel(m_Level) : 0.0f; }

int BaseSkill::TargetCount() const { return m_SkillConfigDatas ? m_SkillConfigDatas->targetCollect : 0; }

void BaseSkill::ShowEffect(const std::string& effectTemplate) const {
    Character* owner = Owner();
    if (!owner) return;
    engine::GameObject* fx = SimplePool::Spawn(engine::Resources::Load(effectTemplate), owner->transform().position());
    if (!fx) return;
    // Follows the fish and grows with it.
    fx->transform.SetParent(&owner->transform(), false);
    // The parent was set without keeping the world placement, so these local values put the effect
    // exactly on the owner at its scale.
    fx->transform.SetLocalPosition(glm::vec3(0.0f));
    fx->transform.SetLocalScale(glm::vec3(1.0f));
}

} // namespace game
