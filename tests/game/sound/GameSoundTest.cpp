// A match as the player hears it: each event asks for its sound (headless, where sounds are only
// recorded), far-off fish stay silent, the music follows the match and the switches govern it at once.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Vibration.h"
#include "game/characters/Character.h"
#include "game/match/GameManager.h"
#include "game/match/MatchData.h"
#include "game/profile/PlayerData.h"
#include "game/screens/SettingSwitches.h"
#include "game/sound/SoundDirector.h"
#include "support/ArenaFixture.h"

namespace game {
namespace {

using Counts = std::map<std::string, int>;

class GameSoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        audio().SetBank(engine::SoundBank::Load(FINBLADE_TEST_DATA_DIR "/data/sounds.json",
                                                FINBLADE_TEST_DATA_DIR "/assets/sounds"));
        arena.AddProfile();
        arena.engine().scenes().CreateGameObject("SoundDirector").AddComponent<SoundDirector>();
        arena.matchData().InitGame(12);
        arena.gameManager().StartGame();
        arena.StepSeconds(Character::kShieldSeconds + 0.1f); // the spawn shields are down
    }
    engine::Audio& audio() { return arena.engine().audio(); }
    Character& player() { return *arena.matchData().m_PlayerCharacter.Get(); }
    // A bot of its own at `at`, its spawn shield dropped (it goes down in the next frame).
    Character& BotAt(glm::vec3 at) {
        Character& bot = arena.Spawn(CharacterType::BOTCHARACTER, at);
        bot.ActiveShield(0.0f);
        return bot;
    }
    // What `action` asked for, by name (run between frames, so nothing else is heard meanwhile).
    Counts Heard(const std::function<void()>& action) {
        const Counts before = audio().SoundCounts();
        action();
        Counts heard;
        for (const auto& [name, count] : audio().SoundCounts())
            if (const int was = before.contains(name) ? before.at(name) : 0; count > was) heard[name] = count - was;
        arena.Step(); // the next event is in a frame of its own
        return heard;
    }

    ArenaFixture arena{5};
};

struct EventCase {
    const char* event;
    std::function<void()> action;
    Counts sounds;
};

TEST_F(GameSoundTest, EachEventAsksForItsSoundAndFarFishAreSilent) {
    const glm::vec3 at = player().transform().position();
    // Within the view, apart from one another; and the arena's far corner, well beyond it.
    Character* near[] = {&BotAt(at + glm::vec3(8, 5, 0)), &BotAt(at + glm::vec3(-8, 5, 0)),
                         &BotAt(at + glm::vec3(8, -5, 0)), &BotAt(at + glm::vec3(-8, -5, 0))};
    Character& farKiller = BotAt({52, -27, 0});
    Character& farVictim = BotAt({58, -33, 0});
    arena.Step();
    const std::vector<EventCase> cases = {
        {"the player eats a star", [&] { player().EatStar(); }, {{"Eat_Star", 1}}},
        {"a bot eats a star", [&] { near[0]->EatStar(); }, {}},
        {"the player eats sushi far from the next size", [&] {
             player().m_CurrentSushi = 0;
             player().m_CurrentTargetSushi = 5;
             player().EatShuShi();
         }, {{"Eat_Sushi", 1}}},
        {"sushi that grows a size level", [&] {
             player().m_CurrentSushi = player().m_CurrentTargetSushi - 1;
             player().EatShuShi();
         }, {{"Eat_Sushi", 1}, {"Level_Up", 1}}},
        {"a kill", [&] {
             arena.matchData().GetPlayerInGameData()->OnResetMultiKill(); // a new chain
             player().OnKillEnemy(*near[0]);
         }, {{"Hit", 1}, {"Kill", 1}}},
        {"a second kill in a row", [&] { player().OnKillEnemy(*near[1]); }, {{"Hit", 1}, {"Kill", 1}, {"Combo_1", 1}}},
        {"a third", [&] { player().OnKillEnemy(*near[2]); }, {{"Hit", 1}, {"Kill", 1}, {"Combo_2", 1}}},
        {"a bot kills a bot far away", [&] { farKiller.OnKillEnemy(farVictim); }, {}},
        {"the player is killed", [&] { near[3]->OnKillEnemy(player()); },
         {{"Hit", 1}, {"Player_Hit", 1}, {"Death", 1}}},
    };
    for (const EventCase& c : cases) {
        SCOPED_TRACE(c.event);
        EXPECT_EQ(Heard(c.action), c.sounds);
    }
}

TEST_F(GameSoundTest, MusicFollowsTheMatchAndTheMusicSwitchSilencesItAtOnce) {
    EXPECT_EQ(audio().AudibleMusic(), "Music_Match");
    arena.gameManager().m_TimePlay = SoundDirector::kTenseSeconds;
    arena.Step();
    EXPECT_EQ(audio().AudibleMusic(), "Music_Tense");

    SettingSwitches::SetMucis(false);
    EXPECT_EQ(audio().AudibleMusic(), "") << "silent within the frame";
    arena.Step();
    EXPECT_EQ(audio().AudibleMusic(), "");
    EXPECT_FALSE(PlayerData::Instance().m_IsMusicOn) << "stored for the next start";
    SettingSwitches::SetMucis(true);
    EXPECT_EQ(audio().AudibleMusic(), "Music_Tense");

    SettingSwitches::SetSound(false);
    EXPECT_TRUE(Heard([&] { player().EatStar(); }).empty());
}

TEST_F(GameSoundTest, TheVibrationSwitchDecidesWhetherADeathBuzzes) {
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on ? "on" : "off");
        SettingSwitches::SetHaptic(on);
        player().m_RebornCount = 2; // the death is reborn at once, so the next row can die again
        Character& killer = BotAt(player().transform().position() + glm::vec3(8, 0, 0));
        arena.Step();
        const int before = engine::Vibration::Asked();
        killer.OnKillEnemy(player());
        EXPECT_EQ(engine::Vibration::Asked() - before, on ? 1 : 0);
        arena.StepSeconds(Character::kDeathSeconds + Character::kShieldSeconds + 0.1f);
    }
}

} // namespace
} // namespace game
