#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"

namespace engine {
class Collider2D;
class GameObject;
class Transform;
} // namespace engine

namespace game {

class Character;
class WeaponBaseSkill;

/// The weapon every fish carries, hung on its model's weapon mount. Whatever unprotected fish its
/// trigger touches dies at once; each kill hangs the victim's skull on it, and from the sixth trophy on
/// every trophy makes it a little larger.
/// It may carry an active skill (WeaponBaseSkill, on its tip), which only the player's weapon initialises
/// and fires.
class Weapon : public engine::Component {
public:
    static constexpr float kFirstHeadPoint = 0.35f; ///< x of the first trophy after Init
    static constexpr float kResetHeadPoint = 0.55f; ///< x of the first trophy after ResetLevel
    static constexpr float kHeadSpacing = 0.45f;
    static constexpr float kHeadScale = 0.65f;
    static constexpr int kHeadSortingOrder = 5; ///< plus the trophies already hung
    static constexpr int kFreeTrophies = 5;     ///< trophies that do not grow the weapon
    static constexpr float kTrophyGrowth = 0.05f;
    static constexpr float kSkillGrowthSeconds = 3.0f;

    void Init(Character& charater, int star, int id);
    void InitSkill();
    void ResetSkill();
    virtual void ResetWeapon();
    void UseSkill();
    void SetActivation(bool active);
    /// The hit rule: kills the character whose trigger `collider` belongs to, unless it is protected, or a
    /// boss touched by anyone but the player, or this weapon is inactive.
    void OnHitCharacter(engine::Collider2D& collider);
    void CollectHead(const engine::Template* skrull);
    void IncreaseAccumulatedPoints();
    void ResetLevel();
    void ClearHead();
    void UpSizeWeapon(float size, bool isSkill);
    /// Grows the weapon by `value` per cent for 3 seconds; a second call restarts from the lasting size.
    void UpSizeBySkill(float value);
    void UpadateWeapon(int star);
    /// The sprite of the shown star image, or none when no image was ever shown.
    std::optional<std::string> GetCurrentSprite() const;

    engine::Ref<Character> m_Charater;
    int m_ID = 0;
    engine::Transform* m_WeaponScale = nullptr; ///< first child; every size change applies here
    std::vector<engine::GameObject*> m_Level;   ///< one image per star, element 0 for star 1
    WeaponBaseSkill* m_Skill = nullptr;         ///< the weapon skill on the tip, or none
    std::string m_SkillSound;                   ///< heard when the skill fires
    engine::Transform* m_ShootPoint = nullptr;  ///< the tip, where projectiles and effects start
    std::vector<engine::Ref<engine::GameObject>> m_HeadsList;
    int m_AccumulatedPoints = 0;
    float m_StarHeadPoint = kResetHeadPoint;
    engine::GameObject* m_CurrentImage = nullptr;
    float m_CurrentSize = 1.0f;
    int m_Star = 1;
    bool m_IsActive = false;
    engine::RoutineHandle coSize;

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Routine SizeBySkill(float size);
};

} // namespace game
