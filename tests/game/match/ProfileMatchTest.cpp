// The match plays from the profile: the player's entry is the profile's, gold and kills are credited at
// once, and the map follows the skulls.
#include <gtest/gtest.h>

#include "engine/platform/PreferenceStore.h"
#include "game/characters/Character.h"
#include "game/gamedata/GameData.h"
#include "game/gamedata/MapConfig.h"
#include "game/match/GameManager.h"
#include "game/match/MatchData.h"
#include "game/profile/PlayerData.h"
#include "support/ArenaFixture.h"

namespace game {
namespace {

TEST(ProfileMatchTest, ThePlayerEntryIsTheProfilesSelection) {
    ArenaFixture arena{5};
    PlayerData& profile = arena.AddProfile();
    profile.AddFish(4);
    // A new fish is at star 1, level 1, so 19 level-ups bring it to level 20. StarUpFish then puts
    // it at star 2, level 1.
    for (int i = 0; i < 19; ++i) profile.LevelUpFish(4);
    profile.StarUpFish(4);
    profile.LevelUpFish(4); // star 2, level 2
    profile.SaveStartFish(4);
    profile.AddWeapon(3);
    profile.StarUpWeapon(3);
    profile.SaveStartWeapon(3);
    profile.m_PlayerInfor = {"Mai", "Japan"};
    arena.matchData().InitGame(50);
    const CharacterIngameData& entry = *arena.matchData().GetPlayerInGameData();
    EXPECT_EQ(entry.m_CharacterName, "Mai");
    EXPECT_EQ(entry.m_Country, "Japan");
    EXPECT_EQ(entry.m_CurrentFishSkin, 4);
    EXPECT_EQ(entry.m_CurrentFishStar, 2);
    // The entry carries one level counted across stars: the 20 levels of star 1 plus level 2 give
    // 22.
    EXPECT_EQ(entry.m_CurrentFishlevel, 22) << "level 2 of star 2";
    EXPECT_EQ(entry.m_CurrentWeaponSkin, 3);
    EXPECT_EQ(entry.m_CurrentWeaponStar, 2);

    profile.SaveStartFish(9); // not owned: an edited save plays the first fish owned
    // InitGame fills the player's entry from the profile, so it runs again after the selection
    // changes. The entry is then fetched anew, because the reference taken above belongs to the
    // previous roster.
    arena.matchData().InitGame(50);
    EXPECT_EQ(arena.matchData().GetPlayerInGameData()->m_CurrentFishSkin, 1);
}

TEST(ProfileMatchTest, GoldAndKillsAreCreditedAtOnceAndTheMapFollowsTheSkulls) {
    ArenaFixture arena{6};
    PlayerData& profile = arena.AddProfile();
    // The quest is set to count gold from zero, so the 40 collected below must show up in it as
    // exactly 40.
    profile.GetBountyQuest().requireItem = ItemType::GOLD;
    profile.GetBountyQuest().collectedAmount = 0;
    const int threshold = arena.gameData().m_MapConfigs.front().m_SkullToPass;
    // Stops one skull short of passing the first map, so a single kill by the player decides which
    // map comes next.
    for (int i = 0; i < threshold - 1; ++i) profile.CollectSkull();

    MatchData& match = arena.matchData();
    match.InitGame(50);
    arena.gameManager().StartGame();
    EXPECT_EQ(profile.GetTotalPlayedGame(), 0) << "the main menu counts played games, not the roster";
    ASSERT_EQ(match.m_CurrentMapConfig->m_ID, 1);
    Character& player = *match.m_PlayerCharacter.Get();

    arena.gameManager().CollectGold(player.transform(), 40);
    EXPECT_EQ(profile.GetGold(), 40);
    EXPECT_EQ(arena.profileStore().GetInt("r_gld"), 40);
    EXPECT_EQ(profile.GetBountyQuest().collectedAmount, 40);

    arena.StepSeconds(3.1f); // past the spawn protection
    const int skullsBefore = profile.m_SkullCount;
    ASSERT_EQ(skullsBefore, threshold - 1) << "nothing in the arena killed meanwhile";
    Character& bot = *match.m_BotChacters.front().Get();
    // The kill is reported directly, with no fight, so exactly one skull is added to the count
    // checked just above.
    player.OnKillEnemy(bot);
    EXPECT_EQ(profile.m_SkullCount, threshold);
    EXPECT_EQ(arena.profileStore().GetInt("key_skull_count"), threshold);
    bot.OnKillEnemy(player); // a bot's kill is no skull
    EXPECT_EQ(profile.m_SkullCount, threshold);

    match.ClearMatch();
    // InitGame picks the map from the skull count. Reaching the threshold exactly is enough to
    // move from map 1 to map 2.
    match.InitGame(50);
    EXPECT_EQ(match.m_CurrentMapConfig->m_ID, 2) << "the next match is on the next map";
}

} // namespace
} // namespace game
