#include "game/match/GameManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/RequiredNames.h"
#include "engine/core/Time.h"
#include "engine/platform/Random.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/characters/Character.h"
#include "game/match/MatchData.h"
#include "game/profile/PlayerData.h"
#include "game/screens/UICEndGame.h"
#include "game/screens/UICIngame.h"
#include "game/screens/UIFlyer.h"
#include "game/screens/UI_Game.h"
#include "game/sound/GameSound.h"
#include "game/sound/SoundNames.h"
#include "game/util/SimplePool.h"
#include "game/util/Singleton.h"

namespace game {

namespace {
const engine::TemplateName kStar{"Food/Star"}, kSlashFx{"Fx/Slash"};
} // namespace

void GameManager::Awake() {
    if (!m_Star) m_Star = engine::Resources::Load(kStar);
    if (!m_SlashFx) m_SlashFx = engine::Resources::Load(kSlashFx);
}

void GameManager::StartGame() {
    if (m_IsStartPlay) return;
    engine::Time::timeScale = 1.0; // no pause outlives the match it paused
    m_GoldInGame = 0;
    m_TimePlay = kMatchSeconds;
    m_TimeSpawnBoss = kFirstBossTime;
    m_IsStartPlay = true;
    MatchData& match = Singleton<MatchData>::Instance();
    match.SpawnAllCharacter();
    if (auto* hud = Singleton<UI_Game>::Instance().OpenUI<UICIngame>(UIID::UICIngame)) {
        // A rebirth skill's extra life shows as one more heart.
        const Character* player = match.m_PlayerCharacter.Get();
        hud->UpdateHeart(player ? player->m_StartRebornCount + 1 : kStartHearts);
        hud->UpdateKillNumberUI(0);
        hud->DisPlayTime(m_TimePlay);
    }
    match.HandleScoreRank();
    SpawnStar(kStarCount);
    if (PlayerData::Exists()) PlayerData::Instance().CollectDailyQuest(MissionTargetID::PLAY_LEVEL, 1);
}

void GameManager::Update() {
    if (!m_IsStartPlay) return;
    m_TimePlay -= engine::Time::deltaTime;
    if (UICIngame* hud = UICIngame::Find(); hud && hud->IsActive()) hud->DisPlayTime(m_TimePlay);
    // The match ends in the frame its time runs out: no frame is played past the match's length. What is
    // left below kTimeRounding is the rounding of summed frame times, not time to play.
    if (m_TimePlay <= kTimeRounding) {
        m_IsStartPlay = false;
        FinishGame(true);
        return;
    }
    // No threshold at 0: a boss arriving in the frame the match ends would only be cleared again.
    if (m_TimeSpawnBoss > 0 && m_TimePlay < m_TimeSpawnBoss) {
        m_TimeSpawnBoss -= kBossTimeStep;
        Singleton<MatchData>::Instance().SpawnBoss();
        GameSound::Play(Sounds::kBossArrive);
    }
}

void GameManager::FinishGame(bool isWin) {
    m_IsStartPlay = false;
    if (UICIngame* hud = UICIngame::Find()) hud->ActiveInPutMove(false);
    const CharacterIngameData* player = Singleton<MatchData>::Instance().GetPlayerInGameData();
    MatchResult result{isWin, 0, 0, 0, m_GoldInGame};
    if (player) {
        result.highestRank = player->m_HighestRank;
        result.kills = player->m_Kill;
        result.bossKills = player->m_KillBoss;
    }
    if (m_OnMatchFinished) m_OnMatchFinished(result);
    UI_Game& ui = Singleton<UI_Game>::Instance();
    if (auto* end = ui.OpenUI<UICEndGame>(UIID::UICEndGame))
        end->Setup(result.isWin, result.highestRank, result.kills, result.bossKills, result.gold);
    ui.CloseUI(UIID::UICIngame);
    ClearMatch();
}

void GameManager::ClearMatch() {
    m_IsStartPlay = false;
    Singleton<MatchData>::Instance().ClearMatch();
    for (auto& item : m_ItemInmatch)
        if (engine::GameObject* go = item.Get()) SimplePool::Despawn(go);
    m_ItemInmatch.clear();
    SimplePool::Trim(); // the pools keep what one match needs, not the most any match ever did
}

void GameManager::BackHome() {
    ClearMatch();
    UI_Game& ui = Singleton<UI_Game>::Instance();
    ui.OpenUI(UIID::UICMainMenu);
    ui.CloseUI(UIID::UICIngame);
}

glm::vec3 GameManager::RandomPointInArena() const {
    auto& random = engine::Random::Default();
    return {random.RangeFloat(m_MinX, m_MaxX), random.RangeFloat(m_MinY, m_MaxY), 0.0f};
}

void GameManager::SpawnStar(int count) {
    for (int i = 0; i < count; ++i)
        if (engine::GameObject* star = SimplePool::Spawn(m_Star, RandomPointInArena()))
            m_ItemInmatch.emplace_back(star);
}

void GameManager::AddItem(engine::GameObject* item) {
    if (item) m_ItemInmatch.emplace_back(item);
}

void GameManager::RemoveItem(engine::GameObject* item) {
    std::erase_if(m_ItemInmatch, [&](const engine::Ref<engine::GameObject>& r) { return !r || r.Get() == item; });
}

void GameManager::CollectGold(engine::Transform& goldTrans, int value) {
    // Credited at once: the end screen's claim adds its total on top.
    if (PlayerData::Exists()) PlayerData::Instance().AddGold(value);
    m_GoldInGame += value;
    GameSound::Play(Sounds::kEatGold);
    if (UICIngame* hud = UICIngame::Find(); hud && hud->IsActive()) hud->EffecCollectGold(goldTrans, m_GoldInGame);
    if (CharacterIngameData* player = Singleton<MatchData>::Instance().GetPlayerInGameData())
        player->OnCollectGold(value);
}

void GameManager::SpawnSlashFx(const glm::vec3& pos) { SimplePool::Spawn(m_SlashFx, pos); }

void GameManager::BlowUpItem(int count, const glm::vec3& start, const glm::vec3& to, const std::string& sprite) {
    if (!m_FlyerTemplate) m_FlyerTemplate = engine::Resources::Load(UIFlyer::kTemplate);
    UI_Game& ui = Singleton<UI_Game>::Instance();
    std::vector<UIFlyer*> flyers;
    for (int i = 0; i < count; ++i) {
        UIFlyer* flyer = SimplePool::Spawn<UIFlyer>(m_FlyerTemplate, start);
        if (!flyer) return;
        // On the screen manager's canvas, over every screen, so the flight outlives the screen that began it.
        flyer->transform().SetParent(ui.CanvasParentTF, false);
        flyer->transform().SetAsLastSibling();
        flyer->SetSprite(sprite);
        flyers.push_back(flyer);
    }
    if (auto* canvas = ui.CanvasParentTF ? ui.CanvasParentTF->gameObject().GetComponent<engine::Canvas>() : nullptr)
        canvas->Layout(); // the new icons take their places before they are moved on the screen
    auto& random = engine::Random::Default();
    for (UIFlyer* flyer : flyers) {
        flyer->Transform().SetPivotOnScreen({start.x, start.y});
        const glm::vec2 burst(random.RangeFloat(-kBurstRange, kBurstRange),
                              random.RangeFloat(-kBurstRange, kBurstRange));
        flyer->BlowUpAnFlyTo(glm::vec2(start) + burst, glm::vec2(to), kFlySeconds);
    }
}

} // namespace game
