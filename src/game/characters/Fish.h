#pragma once
#include "engine/core/Component.h"

namespace engine {
class PolygonCollider2D;
class Transform;
} // namespace engine

namespace game {

class BaseSkill;
class Character;
class CharacterTrigger;

/// The model of one fish skin (a fish kind at a star): its picture as first child, its hit box and
/// contact trigger on its own object, and the mount its weapon hangs on.
class Fish : public engine::Component {
public:
    /// Hangs the model on `parent` (position 0, turned 180° about y, scale 1) and points its trigger at `character`.
    void Init(engine::Transform& parent, Character& character);

    engine::Transform& GetWeaponTransform() const { return *m_WeaponTransform; }
    engine::PolygonCollider2D* GetHitBox() const { return m_HitBox; }
    /// The fish's own skill, added by the model's template.
    BaseSkill* GetFishSkill() const { return m_FishSkill; }

    engine::Transform* m_WeaponTransform = nullptr;
    CharacterTrigger* m_FishTrigger = nullptr;
    BaseSkill* m_FishSkill = nullptr;
    engine::Transform* m_ThisTransform = nullptr;
    engine::PolygonCollider2D* m_HitBox = nullptr;

protected:
    void Awake() override;
};

} // namespace game
