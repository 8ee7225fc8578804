#pragma once
#include "game/skills/BaseSkill.h"

namespace game {

/// The plain skill: adds no behaviour.
class Skill_Smash : public BaseSkill {};

} // namespace game
