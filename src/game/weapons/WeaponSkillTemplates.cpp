/*
 * Builds what the weapon skills need, in two halves tied together by shared template names.
 * AddWeaponSkill puts one skill component on a weapon's tip and hands it the templates it
 * launches; RegisterWeaponSkillTemplates supplies the recipes for those templates. The recipes are
 * put together from a few small helpers: blade shapes get a box collider and a separate glow,
 * round ones a circle. A recipe and the matching Load call must use the same name constant.
 */
#include "game/weapons/WeaponSkillTemplates.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RequiredNames.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/characters/Effect.h"
#include "game/util/Layers.h"
#include "game/weapons/ElectricBullet.h"
#include "game/weapons/Spike.h"
#include "game/weapons/Weapon.h"
#include "game/weapons/WeaponBullet_4.h"
#include "game/weapons/WeaponBullet_5.h"
#include "game/weapons/WeaponBullet_7.h"
#include "game/weapons/WeaponBullet_8.h"
#include "game/weapons/WeaponBullet_9.h"
#include "game/weapons/WeaponSkill_1.h"
#include "game/weapons/WeaponSkill_2.h"
#include "game/weapons/WeaponSkill_3.h"
#include "game/weapons/WeaponSkill_4.h"
#include "game/weapons/WeaponSkill_5.h"
#include "game/weapons/WeaponSkill_6.h"
#include "game/weapons/WeaponSkill_7.h"
#include "game/weapons/WeaponSkill_8.h"
#include "game/weapons/WeaponSkill_9.h"

namespace game {

namespace {
const engine::TemplateName kElectricBullet{"Weapon/ElectricBullet"}, kLaserFx{"Fx/Laser"},
    kMagnetBlade{"Weapon/MagnetBlade"}, kCut{"Weapon/Cut"}, kSpike{"Weapon/Spike"}, kBoomerang{"Weapon/Boomerang"},
    kFanBlade{"Weapon/FanBlade"};
constexpr int kBladeForms = 3;
const engine::TemplateName kBladeFormTemplates[kBladeForms] = {engine::TemplateName{"Weapon/BladeForm_1"},
                                                        engine::TemplateName{"Weapon/BladeForm_2"},
                                                        engine::TemplateName{"Weapon/BladeForm_3"}};
// Stars count from 1 and the array from 0, so star 1 reads element 0. The argument must lie
// between 1 and kBladeForms, as it does in both loops that call this.
const std::string& BladeForm(int star) { return kBladeFormTemplates[star - 1]; }

constexpr float kBladeLength = 3.2f;                // a weapon picture's length at scale 1 (4:1)
constexpr float kBladeHeight = kBladeLength / 4.0f; // and its height
constexpr float kMagnetEatRadius = 1.5f;
constexpr int kProjectileOrder = 24; // over fish and weapons, under the shield
// One below the projectiles, so a glow is drawn beneath its own blade.
constexpr int kGlowOrder = 23;
constexpr float kLaserSeconds = 0.35f, kCutSeconds = 0.45f;

engine::GameObject& Child(engine::GameObject& parent, const char* name) {
    return engine::SceneManager::Current().CreateGameObject(name, &parent.transform);
}

engine::SpriteRenderer& Picture(engine::GameObject& at, const std::string& sprite, float size, int order) {
    auto& renderer = at.AddComponent<engine::SpriteRenderer>(sprite, size);
    renderer.sortingOrder = order;
    return renderer;
}

// A blade-shaped projectile: the weapon's own picture (set at launch) with a glow of its own beneath.
void BuildBlade(engine::GameObject& root, float pictureX, const char* glow, glm::vec2 glowAt, float glowSize) {
    root.layer = Layers::Weapon;
    auto& box = root.AddComponent<engine::BoxCollider2D>();
    // The box takes 80 per cent of the picture each way, 2.56 by 0.64. Its centre is moved 0.32
    // towards +x, half of the length cut off, so its front end meets the picture's tip and the
    // whole 0.64 gap lies at the back.
    box.size = {kBladeLength * 0.8f, kBladeHeight * 0.8f};
    box.offset = {pictureX + kBladeLength * 0.1f, 0.0f};
    engine::GameObject& picture = Child(root, "Picture");
    picture.transform.SetLocalPosition({pictureX, 0.0f, 0.0f});
    Picture(picture, "Weapon_1_Level_1", kBladeHeight, kProjectileOrder);
    engine::GameObject& light = Child(root, "Glow");
    light.transform.SetLocalPosition({glowAt.x, glowAt.y, 0.0f});
    Picture(light, glow, glowSize, kGlowOrder);
}

// The picture sits on the root itself, with no child and no glow. `pictureSize` is measured
// across, so compare it with twice the radius: the electric bolt's picture is 1.6 over a circle
// 1.4 wide.
void BuildRound(engine::GameObject& root, const char* sprite, float radius, float pictureSize) {
    root.layer = Layers::Weapon;
    root.AddComponent<engine::CircleCollider2D>().radius = radius;
    Picture(root, sprite, pictureSize, kProjectileOrder);
}
} // namespace

// The weapon's m_ShootPoint must be set beforehand, as it is dereferenced for any id. This wires
// up references and does not run the skill's Init, so values that depend on the level keep their
// defaults until Init is called.
WeaponBaseSkill* AddWeaponSkill(Weapon& weapon, int skillID) {
    using engine::Resources;
    engine::GameObject& tip = weapon.m_ShootPoint->gameObject();
    switch (skillID) {
    case 1: return &tip.AddComponent<WeaponSkill_1>();
    case 2: {
        auto& skill = tip.AddComponent<WeaponSkill_2>();
        skill.m_Bullet = Resources::Load(kElectricBullet);
        return &skill;
    }
    case 3: {
        auto& skill = tip.AddComponent<WeaponSkill_3>();
        skill.m_LaserEffect = Resources::Load(kLaserFx);
        return &skill;
    }
    case 4: {
        // The eating circle gets a child object with a layer of its own, and the skill is added to
        // that same child so that its OnTriggerEnter2D answers this circle.
        engine::GameObject& magnet = Child(tip, "Magnet");
        magnet.layer = Layers::Magnet;
        auto& circle = magnet.AddComponent<engine::CircleCollider2D>();
        circle.radius = kMagnetEatRadius;
        // Starts off: WeaponSkill_4 reads this enabled flag as its own on/off state.
        circle.SetEnabled(false);
        engine::GameObject& aura = Child(magnet, "Aura");
        Picture(aura, "Fx_Magnet", 2.0f, kGlowOrder); // radius 1 at scale 1: the skill scales it to the pull
        aura.SetActive(false);
        auto& skill = magnet.AddComponent<WeaponSkill_4>();
        skill.m_Bullet = Resources::Load(kMagnetBlade);
        // The pull's overlap query uses this mask, so an item must be on the Food layer to be
        // drawn in.
        skill.m_ItemLayer = Layers::Mask(Layers::Food);
        skill.m_Colleter = &circle;
        skill.m_Aura = &aura;
        return &skill;
    }
    case 5: {
        auto& skill = tip.AddComponent<WeaponSkill_5>();
        skill.m_Cut = Resources::Load(kCut);
        skill.m_SlashPoint = &weapon.transform();
        return &skill;
    }
    case 6: {
        auto& skill = tip.AddComponent<WeaponSkill_6>();
        skill.m_Spike = Resources::Load(kSpike);
        return &skill;
    }
    case 7: {
        auto& skill = tip.AddComponent<WeaponSkill_7>();
        skill.m_bullet = Resources::Load(kBoomerang);
        return &skill;
    }
    case 8: {
        auto& skill = tip.AddComponent<WeaponSkill_8>();
        // Pushed in star order, so index 0 holds the form for star 1; WeaponSkill_8 relies on this
        // when it reads m_Bodies[star - 1].
        for (int star = 1; star <= kBladeForms; ++star) skill.m_Bodies.push_back(Resources::Load(BladeForm(star)));
        return &skill;
    }
    case 9: {
        auto& skill = tip.AddComponent<WeaponSkill_9>();
        skill.m_Bullet = Resources::Load(kFanBlade);
        return &skill;
    }
    default: return nullptr;
    }
}

void RegisterWeaponSkillTemplates() {
    using engine::GameObject;
    using engine::Resources;
    Resources::Register(kElectricBullet, [](GameObject& root) {
        BuildRound(root, "Bullet_Electric", 0.7f, 1.6f);
        root.AddComponent<ElectricBullet>();
    });
    Resources::Register(kLaserFx, [](GameObject& root) {
        // There is no collider here, since WeaponSkill_3 finds its victim with a raycast. That
        // skill divides the ray's length by the same kLaserSpriteLength to stretch the picture, so
        // a 12-unit ray gets an x scale of 12 / 8 = 1.5.
        Picture(root, "Fx_Laser", kLaserSpriteLength / 8.0f, kProjectileOrder);
        root.AddComponent<Effect>().m_Duration = kLaserSeconds;
    });
    Resources::Register(kMagnetBlade, [](GameObject& root) {
        BuildRound(root, "Bullet_Saw", 1.6f, 3.4f);
        root.AddComponent<WeaponBullet_4>();
    });
    Resources::Register(kCut, [](GameObject& root) {
        // WeaponSkill_5 works out its reach from kCutRadius too, so changing the constant moves
        // the circle, the picture and the reported reach together.
        BuildRound(root, "Fx_Cut", kCutRadius, kCutRadius * 2.2f);
        root.AddComponent<WeaponBullet_5>();
        root.AddComponent<Effect>().m_Duration = kCutSeconds; // the cut ends its own life
    });
    // With kSpikeLength at 3.2 the picture is centred at 1.6 and covers 0 to 3.2, with the glow at
    // 2.4. The picture's own length comes from kBladeLength, so the two constants must stay equal
    // for the spike to begin at the centre.
    Resources::Register(kSpike, [](GameObject& root) {
        // Radiates from the ring's centre: the picture starts at the centre and points out.
        BuildBlade(root, kSpikeLength / 2.0f, "Fx_Spike_Glow", {kSpikeLength * 0.75f, 0.0f}, kBladeHeight * 1.6f);
        root.AddComponent<Spike>();
    });
    Resources::Register(kBoomerang, [](GameObject& root) {
        // Picture and whirl are both centred on the root because WeaponBullet_7 spins the root;
        // the whirl, 3.52 in size, covers the turning 3.2 blade.
        BuildBlade(root, 0.0f, "Fx_Whirl", {0.0f, 0.0f}, kBladeLength * 1.1f);
        root.AddComponent<WeaponBullet_7>();
    });
    Resources::Register(kFanBlade, [](GameObject& root) {
        // The blade flies towards +x and its back end is at -1.6, so the trail's centre at -1.76
        // lies just behind it.
        BuildBlade(root, 0.0f, "Fx_Fan_Trail", {-kBladeLength * 0.55f, 0.0f}, kBladeHeight * 1.4f);
        root.AddComponent<WeaponBullet_9>();
    });
    for (int star = 1; star <= kBladeForms; ++star) {
        const std::string sprite = "Blade_Form_" + std::to_string(star);
        // The sprite name is captured by value, because the local string dies at the end of each
        // pass while the recipe stays registered.
        Resources::Register(BladeForm(star), [sprite](GameObject& root) {
            BuildRound(root, sprite.c_str(), kBladeFormRadius, kBladeFormRadius * 2.3f);
            root.AddComponent<WeaponBullet_8>();
        });
    }
}

} // namespace game
