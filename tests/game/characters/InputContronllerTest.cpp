// The player's controls: the arrow keys steer (and nothing else does), the joystick steers when no key is held, Space dashes.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"

#include "game/characters/Character.h"
#include "game/characters/CharacterMovement.h"
#include "game/characters/InputContronller.h"
#include "support/ArenaFixture.h"

namespace game {
namespace {

// Each test starts with a fresh arena that already holds one spawned player. Members are
// initialised in declaration order, so the arena has to come first and the player before the two
// references taken from it.
class InputContronllerTest : public ::testing::Test {
protected:
    ArenaFixture arena;
    Character& player = arena.Spawn(CharacterType::PLAYERCHARACTER, {0, 15, 0});
    CharacterMovement& move = *player.m_CharacterMovement;
    InputContronller& input = *player.gameObject().GetComponent<InputContronller>();
};

TEST_F(InputContronllerTest, KeysGiveTheWantedDirection) {
    // Two keys at right angles add up to (1, 1), which is scaled back to length 1: each part
    // becomes sqrt(0.5), about 0.707, so a diagonal is no faster than a straight course.
    const float d = std::sqrt(0.5f);
    struct Case {
        std::vector<SDL_Scancode> keys;
        glm::vec3 direction;
    };
    for (const Case& c :
         {Case{{SDL_SCANCODE_RIGHT}, {1, 0, 0}}, Case{{SDL_SCANCODE_LEFT}, {-1, 0, 0}},
          Case{{SDL_SCANCODE_UP, SDL_SCANCODE_RIGHT}, {d, d, 0}}, Case{{SDL_SCANCODE_DOWN}, {0, -1, 0}},
          Case{{SDL_SCANCODE_LEFT, SDL_SCANCODE_RIGHT}, {0, 0, 0}}, Case{{}, {0, 0, 0}},
          // A is the skill key, and WASD steer no more: no key does two things.
          Case{{SDL_SCANCODE_A}, {0, 0, 0}}, Case{{SDL_SCANCODE_W, SDL_SCANCODE_S, SDL_SCANCODE_D}, {0, 0, 0}}}) {
        // The keys of a case go down before a single step so that they are seen together.
        // Releasing them and stepping again keeps one case from leaking into the next.
        for (SDL_Scancode k : c.keys) arena.PressKey(k);
        arena.Step();
        EXPECT_NEAR(glm::length(move.m_CurrentDirection - c.direction), 0.0f, 1e-6f) << c.keys.size() << " keys";
        for (SDL_Scancode k : c.keys) arena.ReleaseKey(k);
        arena.Step();
    }
}

TEST_F(InputContronllerTest, TheJoystickSteersByDirectionOnlyAndKeysWin) {
    input.m_Joystick = [] { return glm::vec2(0.0f, -0.3f); };
    arena.Step();
    EXPECT_EQ(move.m_CurrentDirection, glm::vec3(0, -1, 0));
    // The joystick still points down here, so a result of exactly (0, 1, 0) shows that the key
    // replaces it and is not added to it.
    arena.PressKey(SDL_SCANCODE_UP);
    arena.Step();
    EXPECT_EQ(move.m_CurrentDirection, glm::vec3(0, 1, 0));
}

TEST_F(InputContronllerTest, SpaceHeldDashesAndAnEmptyDashNeedsANewPress) {
    arena.PressKey(SDL_SCANCODE_SPACE);
    arena.Step();
    EXPECT_TRUE(move.m_IsDashing);
    // So little mana is left that the dash must end within the next two steps.
    player.m_CurrentMP = 0.1f;
    arena.Step(2);
    EXPECT_FALSE(move.m_IsDashing); // mana ran out while the key is still held
    player.m_CurrentMP = 50;
    arena.Step();
    EXPECT_FALSE(move.m_IsDashing);
    // The release gets a step of its own; without it the controls would see the key held
    // throughout and no new press.
    arena.ReleaseKey(SDL_SCANCODE_SPACE);
    arena.Step();
    arena.PressKey(SDL_SCANCODE_SPACE);
    arena.Step();
    EXPECT_TRUE(move.m_IsDashing);
    arena.ReleaseKey(SDL_SCANCODE_SPACE);
    arena.Step();
    EXPECT_FALSE(move.m_IsDashing);
}

TEST_F(InputContronllerTest, OnlyThePlayerHasControlsAndOnlyThePlayerDashesThroughThem) {
    Character& bot = arena.Spawn(CharacterType::BOTCHARACTER, {20, 0, 0});
    EXPECT_EQ(bot.gameObject().GetComponent<InputContronller>(), nullptr);
    EXPECT_EQ(player.gameObject().GetComponent<InputContronller>()->m_Character, &player);
    // Dash is called directly, so the bot is refused behind that call and not merely for lack of
    // key input.
    bot.Dash(true);
    EXPECT_FALSE(bot.m_CharacterMovement->m_IsDashing);
}

} // namespace
} // namespace game
