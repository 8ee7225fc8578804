#pragma once
#include <string>

#include "engine/core/RequiredNames.h"

namespace game::Sounds {

// Every sound the game asks for by name (data/sounds.json), each registered for the data check.
extern const engine::SoundName kEatStar, kEatSushi, kEatGold, kLevelUp, kDash, kManaOut;
extern const engine::SoundName kHit, kKill, kPlayerHit, kDeath, kReborn, kBossArrive;
extern const engine::SoundName kSkillReady, kCountdownTick, kJingleWin, kJingleLose, kArrowTick, kClaim, kFlyerLand;
extern const engine::SoundName kButtonTap, kPopupOpen, kPopupClose;
extern const engine::SoundName kMusicMenu, kMusicMatch, kMusicTense;

/// The kill chain's sound for `kills` in a row (2 and up), rising with it: Combo_1 for two, the last
/// one from six on.
const std::string& Combo(int kills);
/// The sound of weapon skill `skillID` (1 to 9) firing; the skills of one family share a file.
const std::string& WeaponSkill(int skillID);

} // namespace game::Sounds
