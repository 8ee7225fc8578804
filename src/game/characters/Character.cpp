/*
 * Holds the life of one fish, player, bot or boss, from set-up to death and return. Init or
 * InitBoss stores the identity, puts on the model with its skill, mounts the weapon and ends in
 * StartGame, which resets mana, counters and size. Update then spends or regains mana and drives
 * the skills, while eating and kills feed growth, score and quests. A kill runs from OnKillEnemy
 * through the victim's OnHit to its Dead routine, which respawns a bot, revives the player or ends
 * the match. m_IsDead gates most of this, and objects are pooled, so set-up must reset whatever a
 * former life left.
 */
#include "game/characters/Character.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/platform/Random.h"
#include "engine/render/TextRenderer.h"
#include "game/bots/BotController.h"
#include "game/characters/CharacterMovement.h"
#include "game/characters/Fish.h"
#include "game/characters/Gold.h"
#include "game/characters/ShuShi.h"
#include "game/gamedata/GameData.h"
#include "game/gamedata/SkinManager.h"
#include "game/match/CameraManager.h"
#include "game/match/GameManager.h"
#include "game/match/MatchData.h"
#include "game/profile/PlayerData.h"
#include "game/screens/UICIngame.h"
#include "game/screens/UICRevive.h"
#include "game/screens/UI_Game.h"
#include "game/skills/BaseSkill.h"
#include "game/sound/GameSound.h"
#include "game/sound/SoundNames.h"
#include "game/util/SimplePool.h"
#include "game/util/Singleton.h"
#include "game/weapons/Weapon.h"
#include "game/weapons/WeaponTemplates.h"

namespace game {

namespace {
const GameData& Data() { return GameData::Instance(); }

// The player's own actions move the daily quests (an arena played without a profile counts nothing).
void CountForDailyQuests(MissionTargetID target) {
    if (PlayerData::Exists()) PlayerData::Instance().CollectDailyQuest(target, 1);
}

// And the bounty quest.
void CountForBountyQuest(ItemType item) {
    if (PlayerData::Exists()) PlayerData::Instance().CollectBountyQuest(item, 1);
}
} // namespace

void Movement::Init(int level, float speed) {
    baseMoveSpeed = speed;
    increaseRate = Data().GetIncreaseRateSpeed(level);
    // The rate counts in fifths of the base: a base of 10 with a rate of 2 gives 10 + 10 * 2 / 5 =
    // 14.
    moveSpeed = baseMoveSpeed + baseMoveSpeed * increaseRate / 5.0f;
}

void Energy::Init(int level, float base) {
    baseEnergy = base;
    increaseRate = Data().GetIncreaseRateMP(level);
    // Same rule as for speed. Only this struct changes; StartGame copies the result into the
    // current and maximum mana.
    energy = baseEnergy + baseEnergy * increaseRate / 5.0f;
}

void Character::Awake() {
    if (!m_CharacterMovement) m_CharacterMovement = gameObject().GetComponent<CharacterMovement>();
}

void Character::Update() {
    // While dead, mana neither falls nor recovers and the skills get no updates, until Reborn or
    // StartGame clears the flag.
    if (m_IsDead) return;
    ComsumeMana();
    // Comes after the spending, so the frame that empties the mana and ends the dash already
    // counts toward recovery.
    RecoverMPEachSeconds();
    UpdateSkills();
}

// --- Set-up ---

void Character::SetSizeLevel(int sizeLevel) {
    // Sushi eaten so far is dropped, as each level counts from 0. The visible scale does not
    // change here: it follows at the next UpdateSize.
    m_CurrentSizeLevel = sizeLevel;
    m_CurrentSushi = 0;
    m_CurrentTargetSushi = Data().GetSushiRequireByLevel(sizeLevel);
    m_CurrentBaseSize = Data().GetSushiSizeByLevel(sizeLevel);
}

void Character::Init(const std::string& name, const std::string& /*country*/, int fishID, int level, int fishStar,
                     int sizeLevel, int weaponID, int weaponStar, CharacterType characterType) {
    // Marks a new life of this pooled object. Dead compares the count after its wait to learn
    // whether the object was set up again.
    ++m_InitCount;
    m_ID = fishID;
    m_FishLevel = level;
    m_FishStar = fishStar;
    SetSizeLevel(sizeLevel);

    m_FishName = name;
    if (m_FishNameText) m_FishNameText->text = name;
    m_CharacterType = characterType;
    // The bonuses and the rebirth count are reset before the skin goes on, because ChangeFishSkin
    // initialises the skill and a later reset would wipe what it adds.
    m_CurrentBonusSize = 0;
    m_CurrentBonusTempSize = 0;
    m_RebornCount = 2;

    // The weapon hangs on the model, so the skin comes first.
    if (const FishStaticData* fish = SkinManager::Instance().GetFishStaticData(fishID))
        ChangeFishSkin(*fish, fishStar);
    ChangeWeapon(engine::Resources::Load(WeaponTemplateName(weaponID)), weaponID, weaponStar);
    m_StartRebornCount = m_RebornCount; // after the skill, which may add a life
    StartGame();
}

void Character::InitBoss(const std::string& name, const std::string& /*country*/, int fishID, int level, int weaponID,
                         float size, CharacterType characterType) {
    constexpr int kBossStar = 3;
    constexpr int kBossSizeLevel = 5;
    ++m_InitCount;
    m_FishName = name;
    if (m_FishNameText) m_FishNameText->text = "Boss " + name;
    m_ID = fishID;
    m_FishLevel = level;
    m_FishStar = kBossStar;
    // Must be set before ChangeFishSkin, which reaches ChangeSkill, where this type leaves the
    // boss without skills.
    m_CharacterType = characterType;
    SetSizeLevel(kBossSizeLevel);
    // Here the size is a percentage on top of the base for the boss's size level: 50 makes it 1.5
    // times that base.
    m_CurrentBonusSize = size;
    m_CurrentBonusTempSize = 0;

    if (const FishStaticData* fish = SkinManager::Instance().GetFishStaticData(fishID))
        ChangeFishSkin(*fish, kBossStar);
    ChangeWeapon(engine::Resources::Load(WeaponTemplateName(weaponID)), weaponID, kBossStar);
    StartGame();
}

void Character::InitBotController(bool canAttackPlayer) {
    if (auto* brain = gameObject().GetComponent<BotController>()) brain->m_CanAttackPlayer = canAttackPlayer;
}

void Character::ChangeFishSkin(const FishStaticData& fish, int star) {
    if (Fish* old = m_CharacterModel.Get()) {
        // A fish pooled while transfigured must not come back hidden and untouchable, nor leave a hidden
        // model in the pool: undo it before the model goes.
        Transfiguration(true);
        SimplePool::Despawn(&old->gameObject());
    }
    // Cleared before the spawn, so a missing model leaves no model and no hit box instead of
    // references to the one just pooled.
    m_CharacterModel.Reset();
    m_HitBox = nullptr;

    const std::optional<std::string> modelName = fish.GetModel(star);
    const engine::Template* modelTemplate = modelName ? engine::Resources::Load(*modelName) : nullptr;
    Fish* model = SimplePool::Spawn<Fish>(modelTemplate, m_CharacterModelTrans->position());
    if (!model) {
        spdlog::warn("No model for fish {} star {}", fish.m_ID, star);
        return;
    }
    model->Init(*m_CharacterModelTrans, *this);
    m_CharacterModel = model;
    m_HitBox = model->GetHitBox();
    const std::optional<std::string> skull = fish.GetSkrull(star);
    m_Skrull = skull ? engine::Resources::Load(*skull) : nullptr;
    // Transfiguration shrinks this child to zero and later needs the scale to go back to, so it is
    // read from the fresh model while that is still shown.
    if (model->transform().childCount() > 0) m_StartScale = model->transform().GetChild(0)->localScale();
    ChangeSkill(model->GetFishSkill());
}

void Character::ChangeWeapon(const engine::Template* weapon, int id, int star) {
    if (Weapon* old = m_Weapon.Get()) SimplePool::Despawn(&old->gameObject());
    m_Weapon.Reset();
    Fish* model = m_CharacterModel.Get();
    // Without a model there is nothing to mount on, so the fish stays unarmed; the other methods
    // test m_Weapon before they use it.
    if (!model) return;
    engine::Transform& mount = model->GetWeaponTransform();
    Weapon* w = SimplePool::Spawn<Weapon>(weapon, mount.position());
    if (!w) {
        spdlog::warn("No weapon template for weapon {}", id);
        return;
    }
    w->transform().SetParent(&mount, false);
    w->Init(*this, star, id);
    m_Weapon = w;
}

void Character::StartGame() {
    // A dash held when the last match ended was never released (the key-up came while this object was
    // pooled): every match starts without one.
    m_CharacterMovement->m_IsDashing = false;
    ActiveShield(kShieldSeconds);
    ActiveIndicator(true);

    m_Movement.Init(m_FishLevel, CharacterMovement::ORIGINALSPEED);
    m_CharacterMovement->m_NomalSpeed = m_Movement.moveSpeed;

    m_Enegy.Init(m_FishLevel, kBaseMP);
    // The current and maximum mana start equal, which also drops any raise that SetMaxMana made in
    // an earlier match.
    m_CurrentMP = m_MaxMP = m_Enegy.energy;

    m_Feed = 0;
    m_Streak = 0;
    if (m_HitBox) m_HitBox->SetEnabled(true);
    // Comes after mana, feed and streak are set, so that what a skill does at the start is not
    // overwritten by those resets.
    Battlecry();
    m_IsDead = false;
    // Every start faces right again.
    if (transform().childCount() > 0) transform().GetChild(0)->SetLocalRotation(glm::quat(1, 0, 0, 0));
    // Must follow the clearing of m_IsDead, since UpdateSize does nothing for a dead fish. It also
    // applies bonus size gathered during set-up.
    UpdateSize();
}

// --- Mana ---

void Character::ComsumeMana() {
    if (!m_CharacterMovement->m_IsDashing) return;
    if (m_CurrentMP > 0) m_CurrentMP -= GameDataTables::stat_dashing_mp_cost_per_second * engine::Time::deltaTime;
    // One frame's cost can overshoot, so the mana is clamped to 0. Ending the dash here also keeps
    // the sound from repeating, as the next frame returns at the top.
    if (m_CurrentMP <= 0) {
        m_CurrentMP = 0;
        m_CharacterMovement->m_IsDashing = false;
        if (IsPlayerCharacter()) GameSound::Play(Sounds::kManaOut);
    }
}

void Character::RecoverMPEachSeconds() {
    if (m_CharacterMovement->m_IsDashing) return;
    // The timer pauses during a dash and is not reset by it: 0.6 s before a dash and 0.4 s after
    // it together earn one point.
    m_Second += engine::Time::deltaTime;
    if (m_Second >= 1.0) {
        m_CurrentMP = std::min(m_CurrentMP + 1.0f, m_MaxMP);
        m_Second = 0; // the excess over a second is dropped
    }
}

void Character::RecoverMana(float value) {
    // Fills up to the maximum at most: 95 of 100 plus 10 gives 100.
    if (m_CurrentMP < m_MaxMP) m_CurrentMP = std::min(m_CurrentMP + value, m_MaxMP);
}

// Repeated calls compound: from 100, two raises of 10 per cent give 110 and then 121. The current
// mana stays as it is.
void Character::SetMaxMana(float percent) { m_MaxMP += m_MaxMP * percent / 100.0f; }

// --- Growth ---

void Character::EatShuShi() {
    // A tenth of the maximum, so a fish with more mana gains more from each sushi, whereas a star
    // gives a fixed amount.
    RecoverMana(m_MaxMP / 10.0f);
    m_CurrentSushi += 1;
    if (m_CurrentSushi >= m_CurrentTargetSushi) SizeLevelUp();
    m_Feed += 1;
    if (m_OnEatFoodCallback) m_OnEatFoodCallback();
    Singleton<MatchData>::Instance().UpdateScore(m_FishName, kSushiScore);
    if (IsPlayerCharacter()) {
        GameSound::Play(Sounds::kEatSushi);
        CountForDailyQuests(MissionTargetID::COLLECT_SUSHI);
        CountForBountyQuest(ItemType::SUSHI);
    }
}

void Character::EatStar() {
    RecoverMana(kStarMP);
    if (m_OnEatFoodCallback) m_OnEatFoodCallback();
    if (IsPlayerCharacter()) {
        GameSound::Play(Sounds::kEatStar);
        CountForDailyQuests(MissionTargetID::COLLECT_STAR);
        CountForBountyQuest(ItemType::GREEN_BUBBLE);
    }
    // Stars feed the skills, which sushi does not; in return they add nothing to size, feed or
    // score.
    for (BaseSkill* skill : m_Skills) skill->CollectPoint(1);
}

void Character::SizeLevelUp() {
    // At the top level the count is not reset, so m_CurrentSushi goes on growing past its target.
    if (m_CurrentSizeLevel >= kMaxSizeLevel) return;
    SetSizeLevel(m_CurrentSizeLevel + 1);
    UpdateSize();
    if (IsPlayerCharacter()) GameSound::Play(Sounds::kLevelUp);
}

float Character::GetSushiProgress() const {
    // Before a target is set there is nothing to divide by, so the progress reads as empty.
    if (m_CurrentTargetSushi <= 0) return 0.0f;
    return static_cast<float>(m_CurrentSushi) / static_cast<float>(m_CurrentTargetSushi);
}

std::string Character::GetSushiProgressString() const {
    return fmt::format("{}/{}", m_CurrentSushi, m_CurrentTargetSushi);
}

float Character::GetTotalSize() const {
    // The two bonuses are added before they are applied: a base of 2 with 30 and 20 per cent gives
    // 2 + 2 * 50 / 100 = 3.
    return m_CurrentBaseSize + m_CurrentBaseSize * (m_CurrentBonusSize + m_CurrentBonusTempSize) / 100.0f;
}

void Character::UpBonusSize(float percent) {
    m_CurrentBonusSize += percent;
    UpdateSize();
}

void Character::UpBonusTempSize(float percent) {
    // Assigned, where UpBonusSize adds: a second call replaces the first, and 0 takes the
    // temporary part away.
    m_CurrentBonusTempSize = percent;
    UpdateSize();
}

void Character::UpdateSize() {
    // OnHit hides a dying fish by scaling it to zero, and a bonus arriving now would make it
    // visible again. The bonus itself is kept and shows at the next update after the return.
    if (m_IsDead) return;
    const float size = GetTotalSize();
    transform().SetLocalScale(glm::vec3(size));
    if (IsPlayerCharacter()) {
        spdlog::info("Player Size {}", size);
        Singleton<CameraManager>::Instance().SetSize(size);
    }
}

// --- Skills ---

void Character::ChangeSkill(BaseSkill* skill) {
    m_Skills.clear();
    if (m_CharacterType == CharacterType::BOSS) return; // bosses fight without skills
    if (skill) m_Skills.push_back(skill);
    InitSkill();
}

void Character::InitSkill() {
    // The row index is one below the fish ID, so fish 1 reads row 0. m_ID and m_FishStar must
    // already be set.
    const SkillConfigDatas* row = Data().GetSkillConfigData(m_ID - 1);
    for (BaseSkill* skill : m_Skills) skill->Init(*this, m_FishStar, row);
}

void Character::Battlecry() {
    for (BaseSkill* skill : m_Skills) skill->Battlecry();
}

void Character::UpdateSkills() {
    for (BaseSkill* skill : m_Skills) skill->UpdateSkill();
}

// --- Protection and speed ---

void Character::ActiveShield(float seconds) {
    // The old timer has to stop first, or it would switch off the new shield: a 3 s shield renewed
    // after 2 s would end 1 s later.
    StopRoutine(m_ShieldRoutine);
    m_ShieldRoutine = StartRoutine(ShieldRoutine(seconds));
}

engine::Routine Character::ShieldRoutine(float seconds) {
    if (m_Shield) m_Shield->SetActive(true);
    co_await engine::WaitSeconds{seconds};
    if (m_Shield) m_Shield->SetActive(false);
}

// The shield object's own active flag is the record of protection, so a fish without such an
// object is protected by isGodMode alone.
bool Character::IsProteced() const { return (m_Shield && m_Shield->activeSelf()) || isGodMode; }

void Character::SpeedUp(float percent, float seconds) { m_CharacterMovement->SpeedUp(percent, seconds); }

void Character::IncreaseStatMoveSpeed(float percent) { m_CharacterMovement->IncreaseStatMoveSpeed(percent); }

void Character::Transfiguration(bool isNomal) {
    if (Fish* model = m_CharacterModel.Get(); model && model->transform().childCount() > 0)
        model->transform().GetChild(0)->SetLocalScale(isNomal ? m_StartScale : glm::vec3(0.0f));
    // Changes even when there is no model to scale, so hiding and protection are asked for
    // together but only the protection is certain.
    isGodMode = !isNomal;
}

// --- Combat and life ---

void Character::Dash(bool isDashing) {
    // Bots are turned away here because their controller writes m_IsDashing itself.
    if (!IsPlayerCharacter() || m_IsDead) return;
    // Sounds only on the change from not dashing to dashing, so repeated calls during a dash stay
    // quiet.
    if (isDashing && !m_CharacterMovement->m_IsDashing && m_CurrentMP > 0) GameSound::Play(Sounds::kDash);
    m_CharacterMovement->m_IsDashing = isDashing;
}

void Character::UseSkill() {
    if (Weapon* w = m_Weapon.Get(); w && !m_IsDead) w->UseSkill();
}

void Character::OnKillEnemy(Character& enemy) {
    // A fish already dead cannot be killed again (nor pay a second trophy).
    if (enemy.IsProteced() || &enemy == this || enemy.m_IsDead) return;
    // The enemy's name, type and skull can still be read below, because its Dead routine waits
    // before it returns the object to the pool.
    enemy.OnHit(*this);
    if (Weapon* w = m_Weapon.Get()) w->CollectHead(enemy.m_Skrull);
    if (m_OnKillEnemyCallback) m_OnKillEnemyCallback();
    m_Streak += 1;
    Singleton<MatchData>::Instance().UpdateKill(m_FishName, enemy.m_FishName,
                                                enemy.m_CharacterType == CharacterType::BOSS);
    if (IsPlayerCharacter()) {
        CountForDailyQuests(MissionTargetID::KILL_ENEMY); // a boss is an enemy too
        if (enemy.m_CharacterType == CharacterType::BOSS) CountForDailyQuests(MissionTargetID::KILL_BOSS);
        if (PlayerData::Exists()) PlayerData::Instance().CollectSkull();
    }
    for (BaseSkill* skill : m_Skills) skill->KillEnemy(1);
}

void Character::OnHit(Character& killer) {
    if (m_IsDead) return;
    GameSound::PlayAt(Sounds::kHit, transform().position());
    // Hidden by scale while the object stays in place, so the drops and the slash effect below can
    // still use its position.
    transform().SetLocalScale(glm::vec3(0.0f));
    if (Weapon* w = m_Weapon.Get()) w->SetActivation(false);
    if (m_HitBox) m_HitBox->SetEnabled(false);
    // Gold drops only for the player's kills, sushi for every death.
    if (killer.IsPlayerCharacter()) SpawnGold();
    SpawnShushi();
    ActiveIndicator(false);
    Singleton<GameManager>::Instance().SpawnSlashFx(transform().position());
    StartRoutine(Dead());
}

engine::Routine Character::Dead() {
    // Remembered before the wait, for the comparison near the end.
    const unsigned life = m_InitCount;
    m_IsDead = true;
    m_CharacterMovement->m_IsDashing = false;
    if (IsPlayerCharacter()) {
        GameSound::Play(Sounds::kPlayerHit);
        GameSound::Play(Sounds::kDeath);
        GameSound::Vibrate(kDeathBuzzMs);
        if (UICIngame* hud = UICIngame::Find()) hud->UpdateHeart(m_RebornCount);
    }
    ActiveInputMove(false);

    co_await engine::WaitSeconds{kDeathSeconds};

    // Bots and bosses are pooled and respawned by name. For a player starting with 2 rebirths, the
    // first death revives at once and leaves 1, the second opens the revive screen and a return
    // leaves 0, and the third ends the match.
    if (!IsPlayerCharacter()) {
        const std::string name = m_FishName; // the respawn may re-initialise this very object
        SimplePool::Despawn(&gameObject());
        Singleton<MatchData>::Instance().DelaySpawnCharacters(name);
    } else if (m_RebornCount <= 0) {
        Singleton<GameManager>::Instance().FinishGame(false);
        co_return;
    } else if (m_RebornCount == 1) {
        // The last chance: the revive screen offers a life for a video, or ends the match as a loss.
        if (auto* revive = Singleton<UI_Game>::Instance().OpenUI<UICRevive>(UIID::UICRevive)) {
            // The answer may come after this fish is gone, so the callback holds a checked
            // reference instead of `this`.
            revive->Setup(
                [self = engine::Ref<Character>(this)](bool isSkill) {
                    if (Character* c = self.Get()) c->Reborn(isSkill);
                },
                [](bool isWin) { Singleton<GameManager>::Instance().FinishGame(isWin); });
        } else {
            Reborn(false);
        }
    } else {
        Reborn(false);
    }
    // A respawned bot is a new fish: the last call belonged to the one that died.
    if (m_InitCount != life) co_return;
    // The revive screen does not hold this routine back: the skills get their last call once it is
    // set up, whatever the player then chooses.
    for (BaseSkill* skill : m_Skills) skill->LastCall();
}

void Character::Reborn(bool isSkill) {
    spdlog::info("--------------------Reborn");
    m_IsDead = false;
    m_RebornCount -= 1;
    if (IsPlayerCharacter()) GameSound::Play(Sounds::kReborn);
    if (Weapon* w = m_Weapon.Get()) w->SetActivation(true);
    if (m_HitBox) m_HitBox->SetEnabled(true);
    // Needs m_IsDead cleared above, and brings back the scale that OnHit set to zero.
    UpdateSize();
    // A return by skill resets the weapon's level and gets no shield, battlecry or mana refill
    // here; an ordinary one gets all three and leaves the weapon's level alone.
    if (isSkill) {
        if (Weapon* w = m_Weapon.Get()) w->ResetLevel();
        // The skill's rebirth spends a life of its own: the hearts show it at once.
        if (UICIngame* hud = UICIngame::Find(); hud && IsPlayerCharacter()) hud->UpdateHeart(m_RebornCount + 1);
    } else {
        ActiveShield(kShieldSeconds);
        Battlecry();
        m_CurrentMP = m_MaxMP;
    }
    ActiveInputMove(true);
}

void Character::ActiveInputMove(bool active) {
    if (!IsPlayerCharacter()) return;
    if (UICIngame* hud = UICIngame::Find()) hud->ActiveInPutMove(active);
}

void Character::ActiveIndicator(bool active) {
    if (IsPlayerCharacter() || !m_Indicator) return;
    m_Indicator->SetEnabled(active);
}

glm::vec3 Character::GetDirection() const { return m_CharacterMovement->m_CharacterControll->right(); }

glm::quat Character::GetRotation() const { return m_CharacterMovement->m_CharacterControll->rotation(); }

// --- Drops ---

void Character::SpawnGold() {
    auto& random = engine::Random::Default();
    const int count = random.RangeInt(kMinGoldPieces, kMaxGoldPieces + 1);
    // Worked out from the dead fish's own tier, level, star, feed and streak, not from the
    // killer's.
    const int total = GameDataTables::GetBonusGoldPerKill(m_FishTier, m_FishLevel, m_FishStar, m_Feed, m_Streak, false);
    const glm::vec3 at = transform().position();
    GameManager& manager = Singleton<GameManager>::Instance();
    for (int i = 0; i < count; ++i) {
        Gold* gold = SimplePool::Spawn<Gold>(m_GoldTemplate, at);
        if (!gold) return;
        manager.AddItem(&gold->gameObject());
        // Whole-number division: a total of 100 over 3 pieces pays 33 each, and the remaining 1 is
        // not handed out.
        gold->Init(total / count);
    }
}

void Character::SpawnShushi() {
    auto& random = engine::Random::Default();
    const glm::vec3 at = transform().position();
    GameManager& manager = Singleton<GameManager>::Instance();
    // One sushi per size level, so a fish that dies at level 3 leaves three.
    for (int i = 0; i < m_CurrentSizeLevel; ++i) {
        ShuShi* shushi = SimplePool::Spawn<ShuShi>(m_ShushiTemplate, at);
        if (!shushi) return;
        manager.AddItem(&shushi->gameObject());
        // Uniform over the disc: the radius goes with the square root.
        const float r = kSushiDropRadius * std::sqrt(random.Value01());
        // With a draw of 0.25 above, the sushi lands at half the drop radius, the circle that
        // holds a quarter of the area.
        const float angle = random.RangeFloat(0.0f, 2.0f * glm::pi<float>());
        shushi->Init(at + glm::vec3(r * std::cos(angle), r * std::sin(angle), 0.0f));
    }
}

} // namespace game
