#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/RequiredNames.h"
#include "game/gamedata/GameTypes.h"

namespace game {

class BaseSkill;

/// Flashes shown on a fish when its skill fires, and the shooting skills' projectile (templates
/// registered by RegisterSkillTemplates).
extern const engine::TemplateName kSpeedFx, kGrowFx, kManaFx, kRebornFx, kFishBulletTemplate;

/// Adds the fish skill of `type` to a fish model's root object and returns it.
BaseSkill& AddFishSkill(engine::GameObject& model, SkillType type);

/// Registers the skill projectile and the skill flashes.
void RegisterSkillTemplates();

} // namespace game
