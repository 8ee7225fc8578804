/*
 * Keeps the roster of a match, one entry per fish, and turns it into spawned characters, scores
 * and ranks. InitGame builds the roster and has to run before SpawnAllCharacter, which puts a
 * character into the arena for each entry; eating and kills then change entries by name and
 * re-sort the list. Names therefore act as keys, and an entry outlives its character, so a fish
 * can be spawned again from it. The list is sorted by rising score, which puts the leader last.
 * ClearMatch empties the roster but leaves the map standing for the next match.
 */
#include "game/match/MatchData.h"

#include "game/screens/UICIngame.h"

#include <algorithm>
#include <limits>
#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/core/RequiredNames.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/Random.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterTemplates.h"
#include "game/gamedata/GameData.h"
#include "game/match/CameraManager.h"
#include "game/match/GameManager.h"
#include "game/match/RandomCharacterInfor.h"
#include "game/profile/PlayerData.h"
#include "game/sound/GameSound.h"
#include "game/sound/SoundNames.h"
#include "game/util/Layers.h"
#include "game/util/SimplePool.h"
#include "game/util/Singleton.h"

namespace game {

namespace {
const glm::vec3 kPlayerStart{0.0f, 15.0f, 0.0f};
const engine::TemplateName kPlayer{"Character/Player"}, kBot{"Character/Bot"}, kBoss{"Character/Boss"};
// Weapons count as crowd too, so a spot that a weapon reaches into does not pass as free.
const std::uint32_t kCrowdLayers = Layers::Mask(Layers::Fish) | Layers::Mask(Layers::Weapon);

// How far the picture of a fish of this size level and bonus size (per cent) reaches from its centre.
float BodyReach(int sizeLevel, float bonusSize) {
    // The bonus is added on top of the base: a base of 2 with a bonus of 50 gives 3 fish lengths.
    const float base = GameData::Instance().GetSushiSizeByLevel(sizeLevel);
    return kFishLength * (base + base * bonusSize / 100.0f);
}
} // namespace

void MatchData::Awake() {
    // A template that is already set is kept; only empty slots are filled by name.
    if (!m_PlayerTemplate) m_PlayerTemplate = engine::Resources::Load(kPlayer);
    if (!m_BotTemplate) m_BotTemplate = engine::Resources::Load(kBot);
    if (!m_BossTemplate) m_BossTemplate = engine::Resources::Load(kBoss);
}

void MatchData::InitGame(int startScore) {
    spdlog::info("Init");
    // A match played without a profile (tools, benchmarks, arena tests) plays the defaults.
    PlayerData* profile = PlayerData::Exists() ? &PlayerData::Instance() : nullptr;
    const MapConfig* map = &GameData::Instance().GetCurrentMapConfig();
    // Maps are told apart by the address of their config, so replaying the same map keeps the one
    // already placed, and only a change of map despawns it.
    if (map != m_CurrentMapConfig) {
        if (engine::GameObject* old = m_Map.Get()) SimplePool::Despawn(old);
        m_Map.Reset();
        if (map) {
            if (const engine::Template* tmpl = engine::Resources::Load(map->m_Map)) m_Map = SimplePool::Spawn(tmpl);
        }
        m_CurrentMapConfig = map;
    }
    m_CharacterIngameDataList.clear();
    // Reset here and not in ClearMatch, so the count can still be read after a match has been
    // cleared.
    m_BossesSpawned = 0;

    auto player = std::make_unique<CharacterIngameData>();
    const CharacterInfor infor = profile ? profile->m_PlayerInfor : CharacterInfor::CreateDefaut();
    player->m_CharacterName = infor.m_Name;
    player->m_Country = infor.m_Country;
    player->m_Score = startScore;
    // Without a profile the entry keeps the struct's default of 1 for skins, stars and level.
    if (profile) {
        // A selection the collection does not hold (an edited save) plays the first one owned.
        const FishPlayerData fish =
            profile->GetSelectedFishData() ? *profile->GetSelectedFishData() : profile->GetOwnedFishes().front();
        // Both fallbacks take front(), so a profile must own at least one fish and one weapon.
        const WeaponPlayerData weapon =
            profile->GetSelectWeaponData() ? *profile->GetSelectWeaponData() : profile->GetOwnedWeapons().front();
        player->m_CurrentFishSkin = fish.id;
        player->m_CurrentFishStar = fish.st;
        // Fish levels run on across stars: level lv of star st is lv + 20 × (st − 1).
        player->m_CurrentFishlevel = fish.lv + FishPlayerData::kMaxLevel * (fish.st - 1);
        player->m_CurrentWeaponSkin = weapon.id;
        player->m_CurrentWeaponStar = weapon.st;
    }
    // Comes after the profile so that it wins. Only the ids are replaced; stars and level stay as
    // set above.
    if (m_LoadoutOverride) {
        player->m_CurrentFishSkin = m_LoadoutOverride->first;
        player->m_CurrentWeaponSkin = m_LoadoutOverride->second;
    }
    player->m_IsPlayer = true;
    // The player goes in first and is therefore spawned first, so the bots spawned after it can
    // read its size level.
    m_CharacterIngameDataList.push_back(std::move(player));

    const int maxCharacter = map ? map->m_MaxCharacter : 5;
    const int canAttack = map ? map->m_EnemyCanAttackPlayer : 0;
    // The first bot keeps the candidate made before the loop, so it may always attack the player.
    auto candidate = std::make_unique<CharacterIngameData>(startScore, true);
    // The map's number includes the player: 10 characters mean the player and 9 bots.
    for (int i = 1; i <= maxCharacter - 1; ++i) {
        // A name table smaller than the roster would loop forever: after enough draws a repeat is accepted.
        for (int draws = 0; GetIngameData(candidate->m_CharacterName) && draws < kMaxPlacementTries; ++draws)
            candidate = std::make_unique<CharacterIngameData>(startScore, i <= canAttack);
        m_CharacterIngameDataList.push_back(std::move(candidate));
        // Drawn one step ahead for bot i + 1, hence the shifted bound: with canAttack at 3, the
        // candidates for bots 2 and 3 may attack the player and the one for bot 4 may not.
        candidate = std::make_unique<CharacterIngameData>(startScore, i + 1 <= canAttack);
    }
}

void MatchData::SpawnAllCharacter() {
    // Spawning may add bosses later; the starting roster is spawned in its order.
    std::vector<CharacterIngameData*> entries;
    // The pointers stay valid if the list grows or is sorted, because each entry is its own heap
    // object.
    for (auto& e : m_CharacterIngameDataList) entries.push_back(e.get());
    for (CharacterIngameData* e : entries) SpawnCharacter(*e);
}

glm::vec3 MatchData::GetRandomSpawnPositonOnMap(float minDistance, bool isOutCamera, float bodyRadius) const {
    const GameManager& gm = Singleton<GameManager>::Instance();
    const CameraManager& camera = Singleton<CameraManager>::Instance();
    auto& random = engine::Random::Default();
    glm::vec3 p{0.0f};
    for (int tries = 0; tries < kMaxPlacementTries; ++tries) {
        // The margin narrows the range on both sides: with x from -60 to 60 and a margin of 10, x
        // is drawn from -50 to 50. It has to stay below half the arena's shorter side.
        p = {random.RangeFloat(gm.m_MinX + minDistance, gm.m_MaxX - minDistance),
             random.RangeFloat(gm.m_MinY + minDistance, gm.m_MaxY - minDistance), 0.0f};
        if (!isOutCamera || camera.IsOutScreen(p, bodyRadius)) return p;
    }
    return p; // the view covers the whole arena: any point will do
}

glm::vec3 MatchData::FindFreePlace(bool outOfView, float bodyRadius) const {
    glm::vec3 best{0.0f};
    // Starts at the maximum so that the first crowded place replaces the zero point. Among equally
    // crowded places the earliest stays.
    std::size_t bestCrowd = std::numeric_limits<std::size_t>::max();
    for (int tries = 0; tries < kMaxPlacementTries; ++tries) {
        // This call has its own retry limit, so a search out of view can take up to 50 × 50 = 2500
        // draws.
        const glm::vec3 p = GetRandomSpawnPositonOnMap(kSpawnMargin, outOfView, bodyRadius);
        // Only fish count: food lies everywhere, and a place free of it would almost never be found.
        const std::size_t crowd = engine::Physics2D::OverlapCircleAll({p.x, p.y}, kFreeSpotRadius, kCrowdLayers).size();
        if (crowd == 0) return p;
        if (crowd < bestCrowd) best = p, bestCrowd = crowd;
    }
    return best;
}

void MatchData::SpawnCharacter(CharacterIngameData& data) {
    const Character* current = m_PlayerCharacter.Get();
    const int sizeLevel = current ? current->m_CurrentSizeLevel : 1; // a bot comes at the player's size level
    const glm::vec3 place = FindFreePlace(!data.m_IsPlayer, BodyReach(sizeLevel, 0.0f));
    if (data.m_IsPlayer) {
        // Starts at the worst rank, for example 10 in a roster of 10, because SetHighestPlayerRank
        // only ever lowers it.
        data.m_HighestRank = m_CharacterCount();
        Character* player = SimplePool::Spawn<Character>(m_PlayerTemplate, kPlayerStart);
        if (!player) return;
        // The 1 after the star is the size level, the argument that gets sizeLevel for a bot.
        player->Init(data.m_CharacterName, data.m_Country, data.m_CurrentFishSkin, data.m_CurrentFishlevel,
                     data.m_CurrentFishStar, 1, data.m_CurrentWeaponSkin, data.m_CurrentWeaponStar,
                     CharacterType::PLAYERCHARACTER);
        m_PlayerCharacter = player;
        Singleton<CameraManager>::Instance().SetTarget(&player->transform());
        return;
    }
    Character* bot = SimplePool::Spawn<Character>(m_BotTemplate, place);
    // The entry stays in the roster and is still ranked, though it has no character.
    if (!bot) return;
    bot->InitBotController(data.m_IsEnemyCanAttackPlayer);
    // The pool may hand back an instance that is already listed, as when a killed bot returns. A
    // second reference would make ClearMatch despawn it twice.
    if (std::none_of(m_BotChacters.begin(), m_BotChacters.end(), [&](auto& r) { return r.Get() == bot; }))
        m_BotChacters.emplace_back(bot);
    bot->Init(data.m_CharacterName, data.m_Country, data.m_CurrentFishSkin, data.m_CurrentFishlevel,
              data.m_CurrentFishStar, sizeLevel, data.m_CurrentWeaponSkin, data.m_CurrentWeaponStar,
              CharacterType::BOTCHARACTER);
}

void MatchData::DelaySpawnCharacters(const std::string& fishName) {
    // A name no longer in the roster spawns nothing, so a respawn that comes due after ClearMatch
    // has no effect.
    if (CharacterIngameData* data = GetIngameData(fishName)) SpawnCharacter(*data);
}

void MatchData::SpawnBoss() {
    const Character* player = m_PlayerCharacter.Get();
    // A player bonus of 40 gives the boss 60; without a player the boss gets no bonus. It is
    // worked out before the place, since the size decides how far out of view the boss must be.
    const float bonusSize = player ? player->m_CurrentBonusSize * kBossBonusSizeRate : 0.0f;
    const glm::vec3 place = FindFreePlace(true, BodyReach(kBossSizeLevel, bonusSize));
    // A boss named like a living bot would share its roster entry: its death would respawn a second copy
    // of that bot and leave the boss's own entry on the board.
    auto entryData = std::make_unique<CharacterIngameData>(50, true);
    for (int draws = 0; GetIngameData(entryData->m_CharacterName) && draws < kMaxPlacementTries; ++draws)
        entryData = std::make_unique<CharacterIngameData>(50, true);
    // The random draws found no unused name, so the table is searched in order for the first one.
    // If all are taken, the repeat stays.
    if (GetIngameData(entryData->m_CharacterName))
        for (const CharacterInfor& info : Singleton<RandomCharacterInfor>::Instance().m_Datas)
            if (!GetIngameData(info.m_Name)) {
                entryData->m_CharacterName = info.m_Name;
                entryData->m_Country = info.m_Country;
                break;
            }
    m_CharacterIngameDataList.push_back(std::move(entryData));
    // entryData is empty after the move, so the entry is taken from the list.
    CharacterIngameData& entry = *m_CharacterIngameDataList.back();
    ++m_BossesSpawned;
    Character* boss = SimplePool::Spawn<Character>(m_BossTemplate, place);
    if (!boss) return;
    boss->InitBotController(true);
    boss->InitBoss(entry.m_CharacterName, "", entry.m_CurrentFishSkin, entry.m_CurrentFishlevel,
                   entry.m_CurrentWeaponSkin, bonusSize, CharacterType::BOSS);
    m_BotChacters.emplace_back(boss);
}

void MatchData::UpdateScore(const std::string& playerFishName, int score) {
    if (CharacterIngameData* data = GetIngameData(playerFishName)) data->OnGetScore(score);
    HandleScoreRank();
}

void MatchData::UpdateKill(const std::string& attackFish, const std::string& killedFish, bool isBoss) {
    UICIngame* hud = UICIngame::Find();
    if (CharacterIngameData* attacker = GetIngameData(attackFish)) {
        // Has to come first, because the sound, the kill number and the combo text below show the
        // attacker's updated counts.
        attacker->OnKillSuccess(kBaseKillScore, kMultiKillWindow, isBoss);
        if (attacker->m_IsPlayer) GameSound::PlayerKill(attacker->m_MultiKill);
        if (attacker->m_IsPlayer && hud) {
            hud->UpdateKillNumberUI(attacker->m_Kill);
            hud->ShowComboText(attacker->m_MultiKill);
        }
    }
    if (CharacterIngameData* killed = GetIngameData(killedFish)) {
        // Being killed ends the chain: the last kill time goes back to -100, far outside the
        // three-second window.
        killed->OnResetMultiKill();
        if (!killed->m_IsPlayer) killed->m_Score = 0; // the player keeps its score when killed
        if (killed->m_IsPlayer && hud) hud->UpdateKillNumberUI(killed->m_Kill);
    }
    HandleScoreRank();
}

void MatchData::HandleScoreRank() {
    // Fish with equal scores may come out in either order, as std::sort is not stable.
    std::sort(m_CharacterIngameDataList.begin(), m_CharacterIngameDataList.end(),
              [](const auto& a, const auto& b) { return a->m_Score < b->m_Score; });
    // Done before the early return, so the best rank is kept even when nothing shows the rows.
    SetHighestPlayerRank();
    if (!m_OnUpdateRank) return;
    const int count = m_CharacterCount();
    for (int i = 0; i < kTopCount && i < count; ++i) {
        // Row 0 is the leader at the end of the list: with 8 entries, rows 0 to 4 read indices 7
        // down to 3.
        const CharacterIngameData& e = *m_CharacterIngameDataList[static_cast<std::size_t>(count - 1 - i)];
        m_OnUpdateRank(i, e.m_CharacterName, e.m_Score);
    }
}

void MatchData::SetHighestPlayerRank() {
    const Character* player = m_PlayerCharacter.Get();
    // A dead player cannot gain a better rank while others drop below its score.
    if (player && player->m_IsDead) return;
    const int count = m_CharacterCount();
    for (int i = 0; i < count; ++i) {
        CharacterIngameData& e = *m_CharacterIngameDataList[static_cast<std::size_t>(i)];
        if (!e.m_IsPlayer) continue;
        // In a list of 10, index 9 is rank 1 and index 7 is rank 3.
        const int rank = count - i;
        if (rank < e.m_HighestRank) e.m_HighestRank = rank;
        return;
    }
}

void MatchData::ClearMatch() {
    // References to characters that no longer exist give null and are skipped. A second call finds
    // empty lists and does nothing, so BackHome may follow FinishGame.
    for (auto& bot : m_BotChacters)
        if (Character* c = bot.Get()) SimplePool::Despawn(&c->gameObject());
    if (Character* player = m_PlayerCharacter.Get()) SimplePool::Despawn(&player->gameObject());
    m_PlayerCharacter.Reset();
    m_BotChacters.clear();
    // Pointers from GetIngameData and GetPlayerInGameData die here, which is why FinishGame copies
    // the player's numbers out before it clears the match.
    m_CharacterIngameDataList.clear();
}

CharacterIngameData* MatchData::GetIngameData(const std::string& name) {
    // The first match wins, so of two entries with one name only the earlier in the current order
    // is found.
    for (auto& e : m_CharacterIngameDataList)
        if (e->m_CharacterName == name) return e.get();
    return nullptr;
}

CharacterIngameData* MatchData::GetPlayerInGameData() {
    for (auto& e : m_CharacterIngameDataList)
        if (e->m_IsPlayer) return e.get();
    return nullptr;
}

int MatchData::SkullCount() {
    const PlayerProgress* player = GameData::Instance().m_Player;
    return player ? player->GetSkullCount() : 0;
}

int MatchData::GetCurrentMapID() const {
    const GameData& data = GameData::Instance();
    // The empty table is tested before the current config is asked for; map 1 stands in for it.
    return data.m_MapConfigs.empty() ? 1 : data.GetCurrentMapConfig().m_ID;
}

float MatchData::GetMapSkullProgress() const {
    const GameData& data = GameData::Instance();
    if (data.m_MapConfigs.empty()) return 0.0f;
    const int need = data.GetCurrentMapConfig().m_SkullToPass;
    const int have = SkullCount();
    // The share is not capped: 15 skulls on a map that needs 10 give 1.5. A map that needs none
    // counts as complete.
    return need > 0 ? static_cast<float>(have) / static_cast<float>(need) : 1.0f;
}

std::string MatchData::GetMapSkullProgressString() const {
    const GameData& data = GameData::Instance();
    // With no maps loaded the need reads as 0, so 7 skulls show as "7/0".
    const int need = data.m_MapConfigs.empty() ? 0 : data.GetCurrentMapConfig().m_SkullToPass;
    const int have = SkullCount();
    return std::to_string(have) + "/" + std::to_string(need);
}

} // namespace game
