#pragma once
#include "engine/core/Component.h"

namespace game {

class Character;

/// Autoplay's thumb on the skill button: presses it as soon as it is ready and the weapon skill can reach
/// a fish it could kill (alive, unprotected, within the skill's reach and aim; the magnet whenever it is
/// off, since food lies everywhere).
class BotSkillUser : public engine::Component {
public:
    /// Whether the skill of `player`'s weapon can reach a fish it could kill right now.
    static bool SkillCanReach(const Character& player);

protected:
    void Update() override;
};

} // namespace game
