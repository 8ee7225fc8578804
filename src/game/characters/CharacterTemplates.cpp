#include "game/characters/CharacterTemplates.h"

#include <array>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/OffscreenIndicator.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterMovement.h"
#include "game/characters/CharacterTrigger.h"
#include "game/characters/Effect.h"
#include "game/characters/Fish.h"
#include "game/characters/FishSway.h"
#include "game/characters/Gold.h"
#include "game/characters/InputContronller.h"
#include "game/characters/ShuShi.h"
#include "game/gamedata/FishParts.h"
#include "game/gamedata/SkinManager.h"
#include "game/skills/SkillTemplates.h"
#include "game/util/HexColor.h"
#include "game/util/Layers.h"
#include "game/weapons/WeaponTemplates.h"

namespace game {

namespace {

constexpr const char* kSushiTemplate = "Food/Sushi";
constexpr const char* kGoldTemplate = "Food/Gold";

// Fish, at size level 1.
constexpr float kHitBoxHalfLength = 0.44f; // shares of the picture: the body without the tips of fins and tail
constexpr float kHitBoxHalfHeight = 0.36f;
constexpr int kHitBoxCorners = 8;
constexpr float kWeaponMountX = 0.3f;   // share of the length ahead of the centre
constexpr float kWeaponMountY = -0.12f; // share of the height, where a fin would hold it
constexpr int kFishOrder = 3;

constexpr float kLabelHeight = 1.15f;
constexpr float kLabelSize = 0.55f;
constexpr float kLabelOutline = 0.06f;
constexpr float kShieldSize = 3.0f;
constexpr unsigned kBossColor = 0xFF3B3B;
constexpr unsigned kBotMarkerColor = 0xBFD7FF;
constexpr float kBossMarkerSize = 80.0f; // reference pixels; a bot's marker is 56
constexpr int kShieldOrder = 20;
constexpr float kSkullSize = 0.55f;

constexpr float kStarSize = 0.8f, kStarRadius = 0.4f;
constexpr float kSushiSize = 0.7f, kSushiRadius = 0.45f;
constexpr float kGoldSize = 0.6f, kGoldRadius = 0.35f;
constexpr int kFoodOrder = 1;
constexpr float kSlashSize = 2.0f;
constexpr int kSlashOrder = 30;

constexpr std::array<const char*, 6> kSushiSprites{"Sushi_1", "Sushi_2", "Sushi_3", "Sushi_4", "Sushi_5", "Sushi_6"};

engine::GameObject& Child(engine::GameObject& parent, const std::string& name) {
    return engine::SceneManager::Current().CreateGameObject(name, &parent.transform);
}

void BuildCharacter(engine::GameObject& root, CharacterType type, const BrainHook& brain) {
    Character& character = root.AddComponent<Character>();
    CharacterMovement& movement = root.AddComponent<CharacterMovement>();
    character.m_CharacterType = type;
    character.m_CharacterMovement = &movement;
    movement.m_Character = &character;

    // The first child is the heading: it turns and mirrors, the label and the shield above it do not.
    engine::GameObject& pivot = Child(root, "Pivot");
    movement.m_CharacterControll = &pivot.transform;
    engine::GameObject& mount = Child(pivot, "Model");
    // Models hang turned 180° about y (Fish::Init); the art faces right, so the mount turns them back.
    mount.transform.SetLocalRotation(glm::angleAxis(glm::pi<float>(), glm::vec3(0, 1, 0)));
    character.m_CharacterModelTrans = &mount.transform;

    engine::GameObject& label = Child(root, "Name");
    label.transform.SetLocalPosition({0.0f, kLabelHeight, 0.0f});
    auto& text = label.AddComponent<engine::TextRenderer>("", kLabelSize);
    text.outline = kLabelOutline;
    if (type == CharacterType::BOSS) text.color = HexColor(kBossColor);
    if (type == CharacterType::PLAYERCHARACTER) text.color = HexColor(0xFFE14D);
    character.m_FishNameText = &text;

    engine::GameObject& shield = Child(root, "Shield");
    shield.AddComponent<engine::SpriteRenderer>("Shield", kShieldSize).sortingOrder = kShieldOrder;
    shield.SetActive(false);
    character.m_Shield = &shield;

    character.m_ShushiTemplate = engine::Resources::Load(kSushiTemplate);
    character.m_GoldTemplate = engine::Resources::Load(kGoldTemplate);

    const bool isPlayer = type == CharacterType::PLAYERCHARACTER;
    if (!isPlayer) {
        // Points the player at fish beyond the view; bosses in their warning red.
        auto& marker = root.AddComponent<engine::OffscreenIndicator>();
        marker.color = type == CharacterType::BOSS ? HexColor(kBossColor) : HexColor(kBotMarkerColor);
        if (type == CharacterType::BOSS) marker.size = kBossMarkerSize;
        character.m_Indicator = &marker;
    }
    if (brain) {
        brain(root, isPlayer);
    } else if (isPlayer) {
        auto& input = root.AddComponent<InputContronller>();
        input.m_CharacterMovement = &movement;
        input.m_Character = &character;
    }
}

// An octagon inside the picture's ellipse: cheap, convex, and close to every body shape of the roster.
std::vector<glm::vec2> HitBoxOutline(float halfLength, float halfHeight) {
    std::vector<glm::vec2> points;
    for (int i = 0; i < kHitBoxCorners; ++i) {
        const float a = 2.0f * glm::pi<float>() * static_cast<float>(i) / kHitBoxCorners;
        points.emplace_back(halfLength * std::cos(a), halfHeight * std::sin(a));
    }
    return points;
}

// One layer of the fish's picture, laid where the whole picture would lie.
void AddPicturePart(engine::GameObject& parent, const std::string& sprite, float height, glm::vec3 offset) {
    engine::GameObject& part = Child(parent, sprite);
    part.transform.SetLocalPosition(offset);
    part.AddComponent<engine::SpriteRenderer>(sprite, height).sortingOrder = kFishOrder;
}

// A part that turns about `pivot` (fractions of the picture, y down): a hinge there, the picture under it.
engine::Transform& AddSwayingPart(engine::GameObject& parent, const std::string& sprite, float height,
                                  glm::vec2 pivot) {
    const glm::vec3 at((pivot.x - 0.5f) * kFishLength, (0.5f - pivot.y) * height, 0.0f);
    engine::GameObject& hinge = Child(parent, sprite + "Hinge");
    hinge.transform.SetLocalPosition(at);
    AddPicturePart(hinge, sprite, height, -at);
    return hinge.transform;
}

// The picture, in the layers the art generator split it into (back fins, tail, body, front fin) when
// they exist, so the tail and the fin can sway; otherwise the whole sprite.
void BuildFishPicture(engine::GameObject& body, const std::string& sprite, float height, const FishPartPivots* pivots,
                      int& modelsMade) {
    const std::string tail = sprite + "_Tail", fin = sprite + "_Fin";
    if (!pivots || !engine::Sprites::Exists(sprite + "_Body")) {
        AddPicturePart(body, sprite, height, glm::vec3(0.0f));
        return;
    }
    // Children draw in creation order, so the layers stack back to front.
    if (engine::Sprites::Exists(sprite + "_Back")) AddPicturePart(body, sprite + "_Back", height, glm::vec3(0.0f));
    FishSway& sway = body.AddComponent<FishSway>();
    if (pivots->tail && engine::Sprites::Exists(tail)) sway.m_Tail = &AddSwayingPart(body, tail, height, *pivots->tail);
    AddPicturePart(body, sprite + "_Body", height, glm::vec3(0.0f));
    if (pivots->fin && engine::Sprites::Exists(fin)) sway.m_Fin = &AddSwayingPart(body, fin, height, *pivots->fin);
    // Out of step with the other fish without drawing from the match's random source.
    constexpr float kGoldenTurn = 2.3999632f;
    sway.m_Phase = kGoldenTurn * static_cast<float>(modelsMade++);
}

void BuildFishModel(engine::GameObject& root, const std::string& sprite, const FishPartPivots* pivots, SkillType skill,
                    int& modelsMade) {
    const float height = kFishLength / engine::Sprites::AspectRatio(sprite);
    root.layer = Layers::Fish;
    Fish& fish = root.AddComponent<Fish>();
    root.AddComponent<engine::PolygonCollider2D>().SetPoints(
        HitBoxOutline(kFishLength * kHitBoxHalfLength, height * kHitBoxHalfHeight));
    fish.m_FishTrigger = &root.AddComponent<CharacterTrigger>();
    fish.m_FishSkill = &AddFishSkill(root, skill);

    engine::GameObject& body = Child(root, "Body"); // first child: Transfiguration hides it
    BuildFishPicture(body, sprite, height, pivots, modelsMade);

    engine::GameObject& weaponMount = Child(root, "WeaponMount");
    weaponMount.transform.SetLocalPosition({kFishLength * kWeaponMountX, height * kWeaponMountY, 0.0f});
    fish.m_WeaponTransform = &weaponMount.transform;
}

void BuildSkull(engine::GameObject& root, const std::string& sprite) {
    engine::GameObject& picture = Child(root, "Picture");
    // A trophy hangs turned 180° about z (Weapon::CollectHead); the picture turns back so it stays upright.
    picture.transform.SetLocalRotation(glm::angleAxis(glm::pi<float>(), glm::vec3(0, 0, 1)));
    picture.AddComponent<engine::SpriteRenderer>(sprite, kSkullSize);
}

void BuildFood(engine::GameObject& root, const char* tag, const char* sprite, float size, float radius) {
    root.tag = tag;
    root.layer = Layers::Food;
    root.AddComponent<engine::CircleCollider2D>().radius = radius;
    root.AddComponent<engine::SpriteRenderer>(sprite, size).sortingOrder = kFoodOrder;
}

void RegisterFood() {
    engine::Resources::Register("Food/Star", [](engine::GameObject& root) {
        BuildFood(root, CharacterTrigger::kStarTag, "Star", kStarSize, kStarRadius);
    });
    engine::Resources::Register(kSushiTemplate, [](engine::GameObject& root) {
        BuildFood(root, CharacterTrigger::kShushiTag, kSushiSprites[0], kSushiSize, kSushiRadius);
        ShuShi& shushi = root.AddComponent<ShuShi>();
        shushi.m_SpriteRen = root.GetComponent<engine::SpriteRenderer>();
        shushi.m_Sprite.assign(kSushiSprites.begin(), kSushiSprites.end());
    });
    engine::Resources::Register(kGoldTemplate, [](engine::GameObject& root) {
        BuildFood(root, CharacterTrigger::kGoldTag, "Gold", kGoldSize, kGoldRadius);
        root.AddComponent<Gold>().m_HitBox = root.GetComponent<engine::CircleCollider2D>();
    });
    engine::Resources::Register("Fx/Slash", [](engine::GameObject& root) {
        root.AddComponent<engine::SpriteRenderer>("SlashFx", kSlashSize).sortingOrder = kSlashOrder;
        root.AddComponent<Effect>();
    });
}

} // namespace

void RegisterCharacterTemplates(BrainHook playerBrain, BrainHook botBrain) {
    engine::Resources::Register("Character/Player", [playerBrain](engine::GameObject& root) {
        BuildCharacter(root, CharacterType::PLAYERCHARACTER, playerBrain);
    });
    engine::Resources::Register("Character/Bot", [botBrain](engine::GameObject& root) {
        BuildCharacter(root, CharacterType::BOTCHARACTER, botBrain);
    });
    engine::Resources::Register("Character/Boss", [botBrain](engine::GameObject& root) {
        BuildCharacter(root, CharacterType::BOSS, botBrain);
    });

    const SkinManager& skins = SkinManager::Instance();
    const std::shared_ptr<const FishParts> parts = FishParts::LoadShipped();
    auto modelsMade = std::make_shared<int>(0);
    for (const FishStaticData& fish : skins.m_FishSkinData.m_FishStaticDatas) {
        for (int star = 1; star <= static_cast<int>(fish.m_Models.size()); ++star) {
            const std::string sprite = skins.GetFishSprite(fish.m_ID, star).value_or("");
            const auto skill = static_cast<SkillType>(fish.m_SkillID);
            engine::Resources::Register(fish.m_Models[star - 1],
                                        [sprite, parts, modelsMade, id = fish.m_ID, skill](engine::GameObject& root) {
                                            BuildFishModel(root, sprite, parts->Find(id), skill, *modelsMade);
                                        });
        }
        for (const std::string& skull : fish.m_Skrulls)
            engine::Resources::Register(skull, [skull](engine::GameObject& root) { BuildSkull(root, skull); });
    }
    RegisterWeaponTemplates(skins);
    RegisterSkillTemplates();
    RegisterFood();
}

} // namespace game
