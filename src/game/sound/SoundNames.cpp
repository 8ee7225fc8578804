/*
 * Defines the sound names the game asks for and picks one from a numbered series by kill count or
 * weapon skill id. Both lookups clamp their index, so an out-of-range number gives the nearest end
 * of the series.
 */
#include "game/sound/SoundNames.h"

#include <algorithm>
#include <array>

namespace game::Sounds {

using engine::SoundName;

const SoundName kEatStar{"Eat_Star"}, kEatSushi{"Eat_Sushi"}, kEatGold{"Eat_Gold"}, kLevelUp{"Level_Up"};
const SoundName kDash{"Dash"}, kManaOut{"Mana_Out"};
const SoundName kHit{"Hit"}, kKill{"Kill"}, kPlayerHit{"Player_Hit"}, kDeath{"Death"}, kReborn{"Reborn"};
const SoundName kBossArrive{"Boss_Arrive"}, kSkillReady{"Skill_Ready"}, kCountdownTick{"Countdown_Tick"};
const SoundName kJingleWin{"Jingle_Win"}, kJingleLose{"Jingle_Lose"}, kArrowTick{"Arrow_Tick"}, kClaim{"Claim"};
const SoundName kFlyerLand{"Flyer_Land"}, kButtonTap{"Button_Tap"}, kPopupOpen{"Popup_Open"};
const SoundName kPopupClose{"Popup_Close"};
const SoundName kMusicMenu{"Music_Menu"}, kMusicMatch{"Music_Match"}, kMusicTense{"Music_Tense"};

namespace {
// Ordered from two kills up; Combo relies on this order.
const std::array<SoundName, 5> kCombos{SoundName{"Combo_1"}, SoundName{"Combo_2"}, SoundName{"Combo_3"},
                                       SoundName{"Combo_4"}, SoundName{"Combo_5"}};
// By weapon skill id, from 1.
const std::array<SoundName, 9> kWeaponSkills{SoundName{"Skill_1"}, SoundName{"Skill_2"}, SoundName{"Skill_3"},
                                             SoundName{"Skill_4"}, SoundName{"Skill_5"}, SoundName{"Skill_6"},
                                             SoundName{"Skill_7"}, SoundName{"Skill_8"}, SoundName{"Skill_9"}};
} // namespace

const std::string& Combo(int kills) {
    // Two kills give index 0 and six give index 4, Combo_5. Nine would give 7, which is clamped to
    // 4. The size is cast to int so that a negative difference clamps to 0.
    return kCombos[static_cast<std::size_t>(std::clamp(kills - 2, 0, static_cast<int>(kCombos.size()) - 1))];
}

const std::string& WeaponSkill(int skillID) {
    // Ids start at 1 and indexes at 0: id 9 gives index 8, Skill_9, and id 0 is clamped to
    // Skill_1.
    return kWeaponSkills[static_cast<std::size_t>(
        std::clamp(skillID - 1, 0, static_cast<int>(kWeaponSkills.size()) - 1))];
}

} // namespace game::Sounds
