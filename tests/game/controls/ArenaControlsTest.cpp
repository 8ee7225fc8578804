/*
 * Feeds made-up finger events to the on-screen joystick and dash button and checks what arrives at
 * the player's movement. Events go in through Frame, the controls turn them into a direction and a
 * dash, and the tests read the outcome from CharacterMovement or from the controls themselves.
 * Steering needs AttachTo to link the stick to a player, while the dash button works without it.
 * The later tests take away the player, the visibility or the controls, and expect no input to
 * linger.
 */
#include "game/match/ArenaControls.h"

#include <gtest/gtest.h>

#include "../../engine/ui/PointerFixture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Joystick.h"
#include "game/characters/ButtonDash.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterMovement.h"
#include "game/characters/InputContronller.h"

namespace game {
namespace {

// At 1920 × 1080 the dash button is a circle of radius 110 about (1670, 850); the stick's radius is 130.
constexpr glm::vec2 kDash{1670.0f, 850.0f};
// Where the steering thumb lands. Later moves are written as offsets from this point, in parts of
// the stick's radius, so that the expected direction can be read off the offset.
constexpr glm::vec2 kThumb{400.0f, 800.0f};
constexpr float kStickRadius = 130.0f;

/// The controls, created first as in the match scene, and optionally the player's fish: movement, character
/// and steering, with the movement and character idle so only the controls act on them.
class ArenaControlsTest : public engine::ui_test::PointerTest {
protected:
    ArenaControlsTest() : controls(world.CreateGameObject("Controls").AddComponent<ArenaControls>()) {}

    // Builds the fish by hand and sets `movement`, which stays null until then; a test that reads
    // it must call this first. The steering component is left enabled, since it is what carries
    // the joystick to the movement.
    Character& SpawnPlayer() {
        engine::GameObject& fish = world.CreateGameObject("Player");
        movement = &fish.AddComponent<CharacterMovement>();
        Character& player = fish.AddComponent<Character>();
        player.m_CharacterType = CharacterType::PLAYERCHARACTER;
        fish.AddComponent<InputContronller>();
        movement->SetEnabled(false);
        player.SetEnabled(false);
        return player;
    }

    ArenaControls& controls;
    CharacterMovement* movement = nullptr;
};

TEST_F(ArenaControlsTest, DashButtonDashesWhileHeldAndShowsThePress) {
    SpawnPlayer();
    ButtonDash& dash = controls.buttonDash();
    EXPECT_EQ(controls.dashButton().Opacity(), 0.5f);
    EXPECT_EQ(controls.dashButton().sprite, "Button_Dash");

    // The rows run in order on the same controls, so each expected state builds on the events
    // before it.
    struct Step {
        const char* what;
        SDL_Event event;
        bool pressed;
        float opacity;
    };
    // The wiggle ends about 36 from the centre, well inside the radius of 110. The last press
    // lands 120 above the centre, 10 outside the circle, and so must change nothing.
    const Step steps[] = {
        {"pressed", Down(1, kDash), true, 1.0f},
        {"held and wiggled", Move(1, kDash + glm::vec2(30, -20)), true, 1.0f},
        {"released", Up(1, kDash), false, 0.5f},
        {"pressed beside it", Down(2, kDash + glm::vec2(0, -120)), false, 0.5f},
    };
    for (const Step& s : steps) {
        Frame({s.event});
        EXPECT_EQ(dash.isPressed, s.pressed) << s.what;
        EXPECT_EQ(movement->m_IsDashing, s.pressed) << s.what;
        EXPECT_EQ(controls.dashButton().Opacity(), s.opacity) << s.what;
    }
}

TEST_F(ArenaControlsTest, SteersAndDashesWithTwoThumbs) {
    Character& player = SpawnPlayer();
    controls.AttachTo(player);

    Frame({Down(1, kThumb)});
    // Screen y grows downwards and world y upwards, so an offset of (0, -65) has to come out as a
    // direction of (0, 1).
    Frame({Move(1, kThumb + glm::vec2(0, -0.5f * kStickRadius)), Down(2, kDash)});
    EXPECT_TRUE(movement->m_IsDashing);
    // Only the direction matters: half a push steers fully up.
    EXPECT_NEAR(movement->m_CurrentDirection.x, 0.0f, 1e-5f);
    EXPECT_NEAR(movement->m_CurrentDirection.y, 1.0f, 1e-5f);

    // The dash finger moving into the stick's area does not take the stick.
    Frame({Move(2, {300, 900})});
    EXPECT_NEAR(movement->m_CurrentDirection.y, 1.0f, 1e-5f);
    EXPECT_TRUE(movement->m_IsDashing);

    // Lifting the first finger stops the steering while the second still holds the dash.
    Frame({Up(1, kThumb)});
    EXPECT_EQ(movement->m_CurrentDirection, glm::vec3(0.0f));
    // This finger is lifted far from the button and the dash must still end: a press belongs to
    // the finger that began it, not to the place where it is let go.
    Frame({Up(2, {300, 900})});
    EXPECT_FALSE(movement->m_IsDashing);
}

TEST_F(ArenaControlsTest, HidingTheControlsEndsTheDashAndTheSteering) {
    Character& player = SpawnPlayer();
    controls.AttachTo(player);
    Frame({Down(1, kThumb), Down(2, kDash)});
    Frame({Move(1, kThumb + glm::vec2(kStickRadius, 0))});
    // Both inputs must be active before the controls are hidden, or the checks below would pass
    // without proving anything.
    ASSERT_TRUE(movement->m_IsDashing);
    ASSERT_EQ(controls.joystick().Direction(), glm::vec2(1, 0));

    // No frame runs between hiding and checking, so both inputs have to be dropped within
    // SetActive itself.
    controls.gameObject().SetActive(false);
    EXPECT_FALSE(movement->m_IsDashing);
    EXPECT_FALSE(controls.buttonDash().isPressed);
    EXPECT_EQ(controls.joystick().Direction(), glm::vec2(0));
}

TEST_F(ArenaControlsTest, PressingWithoutAPlayerOnlyShowsThePress) {
    // No fish exists in this test and `movement` is null, so the checks look at the button alone.
    Frame({Down(1, kDash)});
    EXPECT_TRUE(controls.buttonDash().isPressed);
    EXPECT_EQ(controls.dashButton().Opacity(), 1.0f);
    Frame({Up(1, kDash)});
    EXPECT_EQ(controls.dashButton().Opacity(), 0.5f);
}

TEST_F(ArenaControlsTest, SteeringReadsNothingOnceTheControlsAreGone) {
    Character& player = SpawnPlayer();
    controls.AttachTo(player);
    auto* steering = player.gameObject().GetComponent<InputContronller>();
    Frame({Down(1, kThumb)});
    Frame({Move(1, kThumb + glm::vec2(-kStickRadius, 0))});
    EXPECT_EQ(steering->m_Joystick(), glm::vec2(-1, 0));

    // The callback belongs to the player and outlives the controls it reads. It must answer zero
    // both between Destroy and Flush and after Flush; `controls` itself must not be used from here
    // on.
    world.Destroy(controls.gameObject());
    EXPECT_EQ(steering->m_Joystick(), glm::vec2(0));
    world.Flush();
    EXPECT_EQ(steering->m_Joystick(), glm::vec2(0));
}

} // namespace
} // namespace game
