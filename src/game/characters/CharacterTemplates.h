#pragma once
#include <functional>

namespace engine {
class GameObject;
}

namespace game {

/// Length of a fish at total size 1. No part of its picture lies farther than this from its centre,
/// whatever its heading (every fish is longer than a little over half its length high).
inline constexpr float kFishLength = 3.2f;

/// Adds a brain to a character's root object (after its Character and CharacterMovement); `forPlayer`
/// tells it that it steers the player's fish. game::AddBotBrain (bots) is one.
using BrainHook = std::function<void(engine::GameObject& characterRoot, bool forPlayer)>;

/// Registers every template a match takes from the pool, assembled from the catalogue (SkinManager, which
/// must exist) and the art:
/// - "Character/Player", "Character/Bot", "Character/Boss": Character and CharacterMovement on the root;
///   its first child the heading pivot carrying the model mount; a name label above the fish; a shield.
///   The player steers with InputContronller unless `playerBrain` is given (autoplay); bots and bosses
///   get `botBrain`.
/// - one fish model per fish and star, named as the catalogue names it ("Fish_<id>_lv_<star>"): its
///   picture as first child, a hit box on the Fish layer with its CharacterTrigger, and a weapon mount
///   at the front of the body;
/// - one skull per fish and star ("Skull_<id>_<star>"), and the weapons (see RegisterWeaponTemplates);
/// - "Food/Star", "Food/Sushi", "Food/Gold" (tags "Star", "Shushi", "Gold", on the Food layer) and "Fx/Slash".
///
/// Sizes: a fish at size level 1 is about 2.5 units long and carries a weapon about as long; the
/// character's total size scales all of it.
void RegisterCharacterTemplates(BrainHook playerBrain = {}, BrainHook botBrain = {});

} // namespace game
