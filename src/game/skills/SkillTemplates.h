#pragma once
#include "engine/core/GameObject.h"
#include "game/gamedata/GameTypes.h"

namespace game {

class BaseSkill;

/// Flashes shown on a fish when its skill fires (templates registered by RegisterSkillTemplates).
inline constexpr const char* kSpeedFx = "Fx/SkillSpeed";
inline constexpr const char* kGrowFx = "Fx/SkillGrow";
inline constexpr const char* kManaFx = "Fx/SkillMana";
inline constexpr const char* kRebornFx = "Fx/SkillReborn";

/// Adds the fish skill of `type` to a fish model's root object and returns it.
BaseSkill& AddFishSkill(engine::GameObject& model, SkillType type);

/// Registers the skill projectile and the skill flashes.
void RegisterSkillTemplates();

} // namespace game
