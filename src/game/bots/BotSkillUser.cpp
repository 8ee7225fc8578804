/*
 * Presses the HUD's skill button for the fish on the same object. Each frame it looks up the
 * character and the button afresh, and clicks only when the button is usable and SkillCanReach
 * finds a reason to.
 */
#include "game/bots/BotSkillUser.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "game/characters/Character.h"
#include "game/match/MatchData.h"
#include "game/screens/UICIngame.h"
#include "game/skills/ButtonSkill.h"
#include "game/util/Singleton.h"
#include "game/weapons/Weapon.h"
#include "game/weapons/WeaponBaseSkill.h"

namespace game {

bool BotSkillUser::SkillCanReach(const Character& player) {
    const Weapon* weapon = player.m_Weapon.Get();
    if (!weapon || !weapon->m_Skill || player.m_IsDead) return false;
    const WeaponBaseSkill::Reach reach = weapon->m_Skill->GetReach();
    // An unlimited reach needs no target, so the skill counts as useful even with no other fish
    // about.
    if (std::isinf(reach.distance)) return true;
    const glm::vec3 at = player.transform().position();
    const glm::vec3 heading = player.GetDirection();
    const float minCos = std::cos(glm::radians(reach.halfAngle));
    for (const auto& ref : Singleton<MatchData>::Instance().m_BotChacters) {
        const Character* other = ref.Get();
        if (!other || other->m_IsDead || other->IsProteced() || !other->gameObject().activeInHierarchy()) continue;
        const glm::vec3 d = other->transform().position() - at;
        const float distance = glm::length(d);
        if (distance > reach.distance) continue;
        // The aim is compared as a cosine: a half angle of 60 degrees gives minCos 0.5, so a fish
        // with a dot product of 0.7 is in the cone and one with 0.4 is not. Zero distance is
        // accepted before the division could fail.
        if (reach.halfAngle >= 180.0f || distance == 0.0f || glm::dot(d / distance, heading) >= minCos) return true;
    }
    return false;
}

void BotSkillUser::Update() {
    const Character* player = gameObject().GetComponent<Character>();
    const UICIngame* hud = UICIngame::Find();
    ButtonSkill* button = hud ? hud->m_ButtonSkill : nullptr;
    if (!player || !button) return;
    if (button->isActiveAndEnabled() && button->IsInteractable() && SkillCanReach(*player)) button->OnClick();
}

} // namespace game
