// The templates a match takes from the pool: every fish, skull and weapon of the catalogue is built from
// its art with the right layers, and the characters carry what their kind needs.

#include <gtest/gtest.h>

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "engine/render/TextRenderer.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterMovement.h"
#include "game/characters/CharacterTrigger.h"
#include "game/characters/Fish.h"
#include "game/characters/FishSway.h"
#include "game/characters/InputContronller.h"
#include "game/gamedata/SkinManager.h"
#include "game/util/Layers.h"
#include "game/util/SimplePool.h"
#include "game/weapons/Weapon.h"
#include "game/weapons/WeaponTemplates.h"
#include "game/weapons/WeaponTrigger.h"
#include "support/ArenaFixture.h"

namespace game {
namespace {

// Takes templates from the pool by name, in most tests by walking the skin catalogue, and checks
// the built objects against the names, layers, tags and sizes the game relies on. Later tests look
// at whole characters, where pivot, model, weapon and hit box must be linked to one another. The
// last one swaps the player's input for hooks that record which kind of character they were called
// for. Picture lengths are compared in world units, as the sprite's size times the aspect ratio of
// its image.
float WorldLength(const engine::SpriteRenderer& sprite) {
    return sprite.size * engine::Sprites::AspectRatio(sprite.sprite);
}

// Hands out a live copy placed at the origin. Copies are not returned to the pool here, so two
// calls with the same name give two separate objects.
engine::GameObject& Make(const std::string& name) {
    const engine::Template* t = engine::Resources::Load(name);
    EXPECT_NE(t, nullptr) << name;
    return *SimplePool::Spawn(t, glm::vec3(0.0f));
}

class CharacterTemplatesTest : public ::testing::Test {
protected:
    ArenaFixture arena;
};

TEST_F(CharacterTemplatesTest, EveryFishModelIsItsPictureWithAHitBoxAndAMountAhead) {
    for (const FishStaticData& fish : arena.skins().m_FishSkinData.m_FishStaticDatas) {
        // Each fish has one model per star, named like Fish_6_lv_2 for fish 6 with two stars.
        for (int star = 1; star <= 3; ++star) {
            const std::string name = "Fish_" + std::to_string(fish.m_ID) + "_lv_" + std::to_string(star);
            engine::GameObject& model = Make(name);
            Fish* f = model.GetComponent<Fish>();
            ASSERT_NE(f, nullptr) << name;
            EXPECT_EQ(model.layer, Layers::Fish) << name;
            ASSERT_NE(f->GetHitBox(), nullptr) << name;
            // A polygon needs at least three corners to enclose an area.
            EXPECT_GE(f->GetHitBox()->points().size(), 3u) << name;
            // The trigger is what leads a contact on the hit box back to the character that wears
            // the model.
            EXPECT_NE(f->m_FishTrigger, nullptr) << name;
            // The picture is its layers, back to front, each covering the whole fish.
            std::vector<engine::SpriteRenderer*> layers;
            model.transform.GetChild(0)->gameObject().GetComponentsInChildren(layers, true);
            std::vector<std::string> names;
            for (const engine::SpriteRenderer* layer : layers) {
                names.push_back(layer->sprite);
                // Layers share one length, so they line up when drawn over one another without
                // offsets of their own.
                EXPECT_NEAR(WorldLength(*layer), 3.2f, 0.01f) << layer->sprite;
            }
            std::vector<std::string> expected;
            // Parts are optional: a fish with no _Fin picture is expected to have just the others,
            // still in this order from back to front.
            for (const char* part : {"_Back", "_Tail", "_Body", "_Fin"})
                if (engine::Sprites::Exists(name + part)) expected.push_back(name + part);
            EXPECT_EQ(names, expected) << name;
            // Checked apart because the list above adapts to the pictures that exist, so a missing
            // tail picture would otherwise pass unnoticed.
            EXPECT_NE(std::find(names.begin(), names.end(), name + "_Tail"), names.end()) << name;
            // The weapon mount has to lie ahead of the fish's middle, towards its nose.
            EXPECT_GT(f->GetWeaponTransform().localPosition().x, 0.5f) << name;
            EXPECT_NE(engine::Resources::Load("Skull_" + std::to_string(fish.m_ID) + "_" + std::to_string(star)),
                      nullptr);
        }
    }
}

TEST_F(CharacterTemplatesTest, TheTailAndFinSwayAboutTheirRootsWhileTheBodyHoldsStill) {
    engine::GameObject& model = Make("Fish_6_lv_2"); // tuna: a forked tail and a long front fin
    FishSway* sway = model.GetComponentInChildren<FishSway>();
    ASSERT_NE(sway, nullptr);
    ASSERT_NE(sway->m_Tail, nullptr);
    ASSERT_NE(sway->m_Fin, nullptr);
    // Recorded before the first step, as the points about which the tail and the fin must turn.
    const glm::vec3 tailRoot = sway->m_Tail->position(), finRoot = sway->m_Fin->position();
    EXPECT_LT(tailRoot.x, 0.0f); // the tail turns at the back, the fin ahead of the middle
    EXPECT_GT(finRoot.x, 0.0f);
    std::vector<float> tailTurns, finTurns;
    for (int i = 0; i < 40; ++i) {
        arena.Step();
        tailTurns.push_back(glm::degrees(glm::roll(sway->m_Tail->localRotation())));
        finTurns.push_back(glm::degrees(glm::roll(sway->m_Fin->localRotation())));
        // The rotation changes while the position must not; a part hung by its middle instead of
        // its root would drift here.
        EXPECT_NEAR(glm::distance(sway->m_Tail->position(), tailRoot), 0.0f, 1e-4f); // turns in place
    }
    for (const auto* turns : {&tailTurns, &finTurns}) {
        const auto [low, high] = std::minmax_element(turns->begin(), turns->end());
        // Both signs are asked for, so a part that swings to one side and back to the middle
        // fails.
        EXPECT_LT(*low, -8.0f); // 40 frames hold a whole beat: it swings both ways
        EXPECT_GT(*high, 8.0f);
    }
    // The small allowance covers the rounding from turning a quaternion back into degrees.
    EXPECT_LE(*std::max_element(tailTurns.begin(), tailTurns.end()), FishSway::kTailDegrees + 0.01f);
    // Two fish of a kind do not beat in step.
    engine::GameObject& other = Make("Fish_6_lv_2");
    // The phase belongs to the single fish, not to the template, which keeps a school from beating
    // in unison.
    EXPECT_NE(other.GetComponentInChildren<FishSway>()->m_Phase, sway->m_Phase);
}

TEST_F(CharacterTemplatesTest, EveryWeaponShowsOnePicturePerStarAndCutsWithItsBlade) {
    for (const WeaponStaticData& data : arena.skins().m_WeaponSkinData.m_WeaponStaticDatas) {
        engine::GameObject& go = Make(WeaponTemplateName(data.m_ID));
        Weapon* w = go.GetComponent<Weapon>();
        ASSERT_NE(w, nullptr) << data.m_Name;
        // The first child is the part that gets scaled, so the pictures and the blade must not
        // hang elsewhere.
        EXPECT_EQ(w->m_WeaponScale, go.transform.GetChild(0));
        // Asserted rather than expected, because the loop below indexes three entries.
        ASSERT_EQ(w->m_Level.size(), 3u);
        for (int star = 1; star <= 3; ++star) {
            // Stars count from 1 and the list from 0: star 3 is m_Level[2].
            const auto* image = w->m_Level[star - 1]->GetComponent<engine::SpriteRenderer>();
            ASSERT_NE(image, nullptr);
            EXPECT_EQ(image->sprite, "Weapon_" + std::to_string(data.m_ID) + "_Level_" + std::to_string(star));
            EXPECT_NEAR(WorldLength(*image), 3.2f, 0.01f) << data.m_Name;
        }
        std::vector<WeaponTrigger*> triggers;
        go.GetComponentsInChildren(triggers, true);
        // A single trigger serves the three pictures. With a second one, one touch could be
        // reported twice; with none, the accesses below would be out of range.
        ASSERT_EQ(triggers.size(), 1u) << data.m_Name;
        // The link back to the weapon lets a contact on the blade reach the weapon it belongs to.
        EXPECT_EQ(triggers[0]->m_WeaponMain, w);
        EXPECT_EQ(triggers[0]->gameObject().layer, Layers::Weapon);
        EXPECT_NE(triggers[0]->gameObject().GetComponent<engine::BoxCollider2D>(), nullptr);
        ASSERT_NE(w->m_ShootPoint, nullptr);
        // 3.2 is also the length of the pictures checked above, so the two should be changed
        // together.
        EXPECT_FLOAT_EQ(w->m_ShootPoint->localPosition().x, 3.2f);
    }
}

TEST_F(CharacterTemplatesTest, FoodIsTaggedOnTheFoodLayer) {
    // The sushi's tag is spelled Shushi, unlike its template name. Tags are compared as text, so
    // both spellings must stay as they are.
    for (const auto& [name, tag] : {std::pair{"Food/Star", "Star"}, {"Food/Sushi", "Shushi"}, {"Food/Gold", "Gold"}}) {
        engine::GameObject& food = Make(name);
        EXPECT_EQ(food.tag, tag);
        EXPECT_EQ(food.layer, Layers::Food);
        EXPECT_NE(food.GetComponent<engine::CircleCollider2D>(), nullptr);
        EXPECT_NE(food.GetComponent<engine::SpriteRenderer>(), nullptr);
    }
    EXPECT_NE(Make("Fx/Slash").GetComponent<engine::SpriteRenderer>(), nullptr);
}

TEST_F(CharacterTemplatesTest, EachKindOfCharacterCarriesWhatItNeeds) {
    Character& player = arena.Spawn(CharacterType::PLAYERCHARACTER, {0, 15, 0}, {.name = "Me"});
    Character& bot = arena.Spawn(CharacterType::BOTCHARACTER, {20, 0, 0}, {.name = "Bob"});
    // Player and bot share the same build; what sets them apart is checked after the loop.
    for (Character* c : {&player, &bot}) {
        ASSERT_NE(c->m_CharacterMovement, nullptr);
        EXPECT_EQ(c->m_CharacterMovement->m_CharacterControll, c->transform().GetChild(0));
        EXPECT_TRUE(c->m_CharacterModel);
        // The model hangs under the pivot, so turning or mirroring the pivot carries it along.
        EXPECT_TRUE(c->m_CharacterModelTrans->IsChildOf(*c->m_CharacterMovement->m_CharacterControll));
        ASSERT_TRUE(c->m_Weapon);
        // The weapon is a child of the model's mount and thereby follows the nose through turns
        // and changes of size.
        EXPECT_EQ(c->m_Weapon->transform().parent(), &c->m_CharacterModel->GetWeaponTransform());
        EXPECT_EQ(c->m_HitBox, c->m_CharacterModel->GetHitBox());
        // The hit box belongs to the model, so its trigger must name the character now wearing
        // that model.
        EXPECT_EQ(c->m_HitBox->gameObject().GetComponent<CharacterTrigger>()->m_Character.Get(), c);
        EXPECT_NE(c->m_Shield, nullptr);
        EXPECT_GT(c->m_FishNameText->transform().localPosition().y, 0.5f); // above the fish
    }
    EXPECT_EQ(player.m_FishNameText->text, "Me");
    EXPECT_EQ(bot.m_FishNameText->text, "Bob");
    EXPECT_NE(player.gameObject().GetComponent<InputContronller>(), nullptr);
    EXPECT_EQ(bot.gameObject().GetComponent<InputContronller>(), nullptr);
    // The model faces the heading: its nose (the weapon mount) lies along the pivot's right.
    const glm::vec3 mount = player.m_CharacterModel->GetWeaponTransform().position() - player.transform().position();
    // A new fish heads right, so a mount on its nose shows up as a positive x offset from the
    // fish's position.
    EXPECT_GT(mount.x, 0.5f);
}

TEST(CharacterTemplatesBrains, BrainsGoToTheKindsTheyAreGivenFor) {
    std::vector<std::pair<std::string, bool>> calls;
    // Makes a recorder that notes its own label and the flag it was handed. The label is captured
    // by value because the parameter is gone once hook returns; the list is shared by reference.
    auto hook = [&](const char* who) {
        return [&calls, who](engine::GameObject&, bool forPlayer) { calls.emplace_back(who, forPlayer); };
    };
    // Built here instead of in a test class because the hooks must be passed in at construction.
    // It comes after the list, so it is destroyed before the list the hooks write to.
    ArenaFixture arena(1, hook("player"), hook("bot"));
    Character& player = arena.Spawn(CharacterType::PLAYERCHARACTER, {0, 15, 0});
    arena.Spawn(CharacterType::BOTCHARACTER, {20, 0, 0});
    arena.Spawn(CharacterType::BOSS, {-20, 0, 0});
    // The order is that of the spawns. A boss goes through the bot hook, with the flag false.
    EXPECT_EQ(calls, (std::vector<std::pair<std::string, bool>>{{"player", true}, {"bot", false}, {"bot", false}}));
    EXPECT_EQ(player.gameObject().GetComponent<InputContronller>(), nullptr); // the brain steers instead
}

} // namespace
} // namespace game
