/*
 * Links skill types to the components that carry them out, and registers the objects those skills
 * put on screen. AddFishSkill attaches one BaseSkill subclass to a fish model, picked by
 * SkillType. RegisterSkillTemplates hands engine::Resources a builder for the projectile and one
 * for each flash, under the names defined here. The skills pass the same flash names to ShowEffect
 * when they fire, so a name and its registration have to change together.
 */
#include "game/skills/SkillTemplates.h"

#include "engine/core/Resources.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/characters/Effect.h"
#include "game/util/Layers.h"
#include "game/skills/Fish_Bullet.h"
#include "game/skills/Skill_Giant_1.h"
#include "game/skills/Skill_Giant_2.h"
#include "game/skills/Skill_Giant_3.h"
#include "game/skills/Skill_Giant_4.h"
#include "game/skills/Skill_Mana_1.h"
#include "game/skills/Skill_Mana_2.h"
#include "game/skills/Skill_Mana_3.h"
#include "game/skills/Skill_Reborn.h"
#include "game/skills/Skill_Shield_1.h"
#include "game/skills/Skill_Shield_2.h"
#include "game/skills/Skill_Shield_3.h"
#include "game/skills/Skill_Shooting_1.h"
#include "game/skills/Skill_Shooting_2.h"
#include "game/skills/Skill_Shooting_3.h"
#include "game/skills/Skill_Smash.h"
#include "game/skills/Skill_Speed_1.h"
#include "game/skills/Skill_Speed_2.h"
#include "game/skills/Skill_Speed_3.h"
#include "game/skills/Skill_Speed_4.h"
#include "game/skills/Skill_Speed_5.h"

namespace game {

// A const at namespace scope is private to its file by default. The extern declarations in the
// header give these names external linkage, so that include has to stay.
const engine::TemplateName kSpeedFx{"Fx/SkillSpeed"}, kGrowFx{"Fx/SkillGrow"}, kManaFx{"Fx/SkillMana"},
    kRebornFx{"Fx/SkillReborn"}, kFishBulletTemplate{"Skill/Fish_Bullet"};

namespace {
constexpr float kBulletSize = 1.1f, kBulletRadius = 0.5f;
// Higher than kFlashOrder, so a projectile is drawn over the flashes.
constexpr int kBulletOrder = 25;
constexpr float kFlashSize = 4.0f, kFlashSeconds = 0.8f;
constexpr int kFlashOrder = 19; // under the shield, over the fish

// The builder keeps its own copy of the sprite pointer, not of the text. Whatever is passed must
// outlive the registration, as the string literals below do.
void RegisterFlash(const std::string& name, const char* sprite) {
    engine::Resources::Register(name, [sprite](engine::GameObject& root) {
        root.AddComponent<engine::SpriteRenderer>(sprite, kFlashSize).sortingOrder = kFlashOrder;
        root.AddComponent<Effect>().m_Duration = kFlashSeconds;
    });
}
} // namespace

// Only attaches the component. Init is not called here, so the value a skill takes from its level
// stays at its default until Init runs.
BaseSkill& AddFishSkill(engine::GameObject& model, SkillType type) {
    switch (type) {
    case SkillType::Smasher: return model.AddComponent<Skill_Smash>();
    case SkillType::Reborn: return model.AddComponent<Skill_Reborn>();
    case SkillType::Shield_1: return model.AddComponent<Skill_Shield_1>();
    case SkillType::Shield_2: return model.AddComponent<Skill_Shield_2>();
    case SkillType::Shield_3: return model.AddComponent<Skill_Shield_3>();
    case SkillType::Speed_1: return model.AddComponent<Skill_Speed_1>();
    case SkillType::Speed_2: return model.AddComponent<Skill_Speed_2>();
    case SkillType::Speed_3: return model.AddComponent<Skill_Speed_3>();
    case SkillType::Speed_4: return model.AddComponent<Skill_Speed_4>();
    case SkillType::Speed_5: return model.AddComponent<Skill_Speed_5>();
    case SkillType::Giant_1: return model.AddComponent<Skill_Giant_1>();
    case SkillType::Giant_2: return model.AddComponent<Skill_Giant_2>();
    case SkillType::Giant_3: return model.AddComponent<Skill_Giant_3>();
    case SkillType::Giant_4: return model.AddComponent<Skill_Giant_4>();
    case SkillType::Shooting_1: return model.AddComponent<Skill_Shooting_1>();
    case SkillType::Shooting_2: return model.AddComponent<Skill_Shooting_2>();
    case SkillType::Shooting_3: return model.AddComponent<Skill_Shooting_3>();
    case SkillType::Mana_1: return model.AddComponent<Skill_Mana_1>();
    case SkillType::Mana_2: return model.AddComponent<Skill_Mana_2>();
    case SkillType::Mana_3: return model.AddComponent<Skill_Mana_3>();
    }
    // Reached by a value that matches no case. The plain skill adds no behaviour, and the caller
    // still gets a valid reference.
    return model.AddComponent<Skill_Smash>();
}

void RegisterSkillTemplates() {
    engine::Resources::Register(kFishBulletTemplate, [](engine::GameObject& root) {
        root.layer = Layers::Weapon; // meets the fish hit boxes, as weapons do
        root.AddComponent<engine::CircleCollider2D>().radius = kBulletRadius;
        root.AddComponent<engine::SpriteRenderer>("Fish_Bullet", kBulletSize).sortingOrder = kBulletOrder;
        root.AddComponent<Fish_Bullet>();
    });
    // Each name is paired with its sprite here; size, drawing order and duration are shared
    // through RegisterFlash.
    RegisterFlash(kSpeedFx, "Fx_Skill_Speed");
    RegisterFlash(kGrowFx, "Fx_Skill_Grow");
    RegisterFlash(kManaFx, "Fx_Skill_Mana");
    RegisterFlash(kRebornFx, "Fx_Skill_Reborn");
}

} // namespace game
