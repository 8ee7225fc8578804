#pragma once
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "game/characters/CharacterType.h"

namespace engine {
class GameObject;
class PolygonCollider2D;
class TextRenderer;
} // namespace engine

namespace game {

class CharacterMovement;
class Fish;
class Weapon;
class BaseSkill;
struct FishStaticData;

/// Per-character speed record: derived speed = base + base × increaseRate / 5.
struct Movement {
    float baseMoveSpeed = 0, moveSpeed = 0, increaseRate = 0;
    void Init(int level, float speed);
};

/// Per-character mana record: derived energy = base + base × increaseRate / 5.
struct Energy {
    float baseEnergy = 0, energy = 0, increaseRate = 0;
    void Init(int level, float base);
};

/// One fish in the arena — the player's, a bot's or a boss's: mana, growth through ten size levels,
/// protection, its weapon and skill, being hit, dying and being reborn.
///
/// Reaches the GameData and SkinManager services and the GameManager, MatchData and CameraManager
/// singletons; the services must exist before a character is initialised.
class Character : public engine::Component {
public:
    static constexpr int kMaxSizeLevel = 10;
    static constexpr float kShieldSeconds = 3.0f; ///< spawn and rebirth protection
    static constexpr float kDeathSeconds = 2.0f;  ///< dead and invisible before the respawn or rebirth
    static constexpr float kBaseMP = 100.0f;
    static constexpr float kStarMP = 3.0f;
    static constexpr int kSushiScore = 10;
    static constexpr float kSushiDropRadius = 5.0f;
    static constexpr int kMinGoldPieces = 2, kMaxGoldPieces = 4;
    static constexpr int kDeathBuzzMs = 300; ///< the device buzzes this long when the player dies

    // Set-up, called by the roster.
    void Init(const std::string& name, const std::string& country, int fishID, int level, int fishStar, int sizeLevel,
              int weaponID, int weaponStar, CharacterType characterType);
    void InitBoss(const std::string& name, const std::string& country, int fishID, int level, int weaponID, float size,
                  CharacterType characterType);
    void InitBotController(bool canAttackPlayer);
    void StartGame();

    bool IsPlayerCharacter() const { return m_CharacterType == CharacterType::PLAYERCHARACTER; }

    // Mana.
    int GetMP() const { return static_cast<int>(m_CurrentMP); }
    int GetMaxMP() const { return static_cast<int>(m_MaxMP); }
    void RecoverMana(float value);
    void SetMaxMana(float percent);

    // Growth.
    void EatShuShi();
    void EatStar();
    void SizeLevelUp();
    float GetSushiProgress() const;
    std::string GetSushiProgressString() const;
    float GetTotalSize() const;
    void UpBonusSize(float percent);
    void UpBonusTempSize(float percent);
    void UpdateSize();

    // Skills.
    void ChangeSkill(BaseSkill* skill);
    void InitSkill();
    void Battlecry();
    void UpdateSkills();

    // Protection and speed.
    void ActiveShield(float seconds);
    bool IsProteced() const;
    void SpeedUp(float percent, float seconds);
    void IncreaseStatMoveSpeed(float percent);
    void Transfiguration(bool isNomal);

    // Combat and life.
    void Dash(bool isDashing);
    void UseSkill();
    void OnKillEnemy(Character& enemy);
    void OnHit(Character& killer);
    void Reborn(bool isSkill);
    void ActiveInputMove(bool active);
    void ActiveIndicator(bool active);

    glm::vec3 GetDirection() const;
    glm::quat GetRotation() const;

    // Drops of a dying fish.
    void SpawnShushi();
    void SpawnGold();

    // Identity and looks.
    int m_ID = 0;
    std::string m_FishName;
    engine::TextRenderer* m_FishNameText = nullptr;
    int m_FishLevel = 1;
    int m_FishStar = 1;
    /// The tier the kill-gold bonus of this fish is read with: a setting of the character templates, 1 for
    /// all of them (the fish table's m_Tier does not change it).
    int m_FishTier = 1;
    CharacterType m_CharacterType = CharacterType::BOTCHARACTER;
    const engine::Template* m_Skrull = nullptr;

    CharacterMovement* m_CharacterMovement = nullptr;
    Movement m_Movement;
    Energy m_Enegy;
    engine::Transform* m_CharacterModelTrans = nullptr;
    engine::Ref<Fish> m_CharacterModel;
    engine::PolygonCollider2D* m_HitBox = nullptr;

    float m_CurrentMP = kBaseMP;
    float m_MaxMP = kBaseMP;
    engine::Ref<Weapon> m_Weapon;
    engine::GameObject* m_Shield = nullptr;

    int m_CurrentSizeLevel = 1;
    int m_CurrentSushi = 0;
    int m_CurrentTargetSushi = 0;
    float m_CurrentBaseSize = 1;
    float m_CurrentBonusSize = 0;
    float m_CurrentBonusTempSize = 0;

    /// The model's own fish skill (none for a boss).
    std::vector<BaseSkill*> m_Skills;
    /// Times this object was initialised (Init or InitBoss): each is a new fish as far as its skill and
    /// any late call are concerned.
    unsigned m_InitCount = 0;
    int m_Feed = 0;
    int m_Streak = 0;
    /// The off-screen marker (bots and bosses); none until the marker widget exists.
    engine::Component* m_Indicator = nullptr;
    std::function<void()> m_OnKillEnemyCallback;
    std::function<void()> m_OnEatFoodCallback;
    int m_RebornCount = 2;
    int m_StartRebornCount = 2; ///< m_RebornCount as the match started (the hearts show one more)
    bool m_IsDead = false;
    double m_Second = 0;
    glm::vec3 m_StartScale{1.0f};
    bool isGodMode = false;

    const engine::Template* m_ShushiTemplate = nullptr;
    const engine::Template* m_GoldTemplate = nullptr;

protected:
    void Awake() override;
    void Update() override;

private:
    void ComsumeMana();
    void RecoverMPEachSeconds();
    void ChangeFishSkin(const FishStaticData& fish, int star);
    void ChangeWeapon(const engine::Template* weapon, int id, int star);
    void SetSizeLevel(int sizeLevel);
    engine::Routine ShieldRoutine(float seconds);
    engine::Routine Dead();

    engine::RoutineHandle m_ShieldRoutine;
};

} // namespace game
