/*
 * Registers a builder for each weapon in the catalogue, which assembles the weapon's object tree
 * when the template is built. RegisterWeaponTemplates gathers the star pictures and skill id up
 * front, and BuildWeapon uses them to create pictures, trigger, shoot point and skill. Everything
 * visible or touchable hangs under one "Scale" child, so scaling that child resizes them together
 * while the grip stays at the origin.
 */
#include "game/weapons/WeaponTemplates.h"

#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "game/gamedata/SkinTables.h"
#include "game/sound/SoundNames.h"
#include "game/util/Layers.h"
#include "game/weapons/Weapon.h"
#include "game/weapons/WeaponSkillTemplates.h"
#include "game/weapons/WeaponTrigger.h"

namespace game {

namespace {
constexpr int kStars = 3;
constexpr float kLength = 3.2f;  // about the length of a fish at size level 1
constexpr int kSortingOrder = 2; // under the fish, so the grip disappears behind its body
// The trigger covers the blade, not the grip: from a fifth of the length to the tip.
constexpr float kTriggerStart = 0.2f;
constexpr float kTriggerHeightShare = 0.7f;

void BuildWeapon(engine::GameObject& root, const std::vector<std::string>& sprites, int skillID) {
    auto& scenes = engine::SceneManager::Current();
    Weapon& weapon = root.AddComponent<Weapon>();

    engine::GameObject& scale = scenes.CreateGameObject("Scale", &root.transform);
    weapon.m_WeaponScale = &scale.transform;

    float height = kLength;
    for (int star = 1; star <= kStars; ++star) {
        const std::string& sprite = sprites[star - 1];
        // The pictures share one length, so each height follows from its own aspect ratio: a
        // picture 4 times as wide as high becomes 3.2 / 4 = 0.8 high.
        const float spriteHeight = kLength / engine::Sprites::AspectRatio(sprite);
        // Star 1 alone sets the trigger's height, so the hit area stays the same whichever picture
        // is shown.
        if (star == 1) height = spriteHeight;
        engine::GameObject& image = scenes.CreateGameObject("Level_" + std::to_string(star), &scale.transform);
        // The picture is placed by its centre, so half the length puts the grip end at x = 0.
        image.transform.SetLocalPosition({kLength / 2.0f, 0.0f, 0.0f});
        auto& renderer = image.AddComponent<engine::SpriteRenderer>(sprite, spriteHeight);
        renderer.sortingOrder = kSortingOrder;
        image.SetActive(false);
        weapon.m_Level.push_back(&image);
    }

    engine::GameObject& trigger = scenes.CreateGameObject("Trigger", &scale.transform);
    trigger.layer = Layers::Weapon;
    auto& box = trigger.AddComponent<engine::BoxCollider2D>();
    box.size = {kLength * (1.0f - kTriggerStart), height * kTriggerHeightShare};
    // The box is centred on its offset: 2.56 wide around x = 1.92, it spans 0.64 to 3.2.
    box.offset = {kLength * (1.0f + kTriggerStart) / 2.0f, 0.0f};
    trigger.AddComponent<WeaponTrigger>().m_WeaponMain = &weapon;

    engine::GameObject& tip = scenes.CreateGameObject("ShootPoint", &scale.transform);
    tip.transform.SetLocalPosition({kLength, 0.0f, 0.0f});
    weapon.m_ShootPoint = &tip.transform;
    weapon.m_Skill = AddWeaponSkill(weapon, skillID);
    weapon.m_SkillSound = Sounds::WeaponSkill(skillID);
}
} // namespace

std::string WeaponTemplateName(int id) { return "Weapon_" + std::to_string(id); }

void RegisterWeaponTemplates(const SkinTables& skins) {
    for (const WeaponStaticData& data : skins.m_WeaponSkinData.m_WeaponStaticDatas) {
        std::vector<std::string> sprites;
        for (int star = 1; star <= kStars; ++star)
            sprites.push_back(skins.GetWeaponSprite(data.m_ID, star).value_or(""));
        // The values are captured by copy because the builder outlives this pass of the loop.
        engine::Resources::Register(WeaponTemplateName(data.m_ID), [sprites, skill = data.m_SkillID](engine::GameObject& root) {
            BuildWeapon(root, sprites, skill);
        });
    }
    RegisterWeaponSkillTemplates();
}

} // namespace game
