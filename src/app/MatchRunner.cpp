/*
 * Samples the running match every frame and turns each finished one into a JSON record and a
 * timing entry. The finish callback stores the match's figures in m_Pending, and a later Update
 * merges them with the end screen's values once that screen is open. m_InMatch gates the sampling:
 * the first Update that sees play started sets it, and a finish or a stop of play clears it, so a
 * match left early leaves no record.
 */
#include "app/MatchRunner.h"

#include <algorithm>
#include <numeric>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/Random.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenManager.h"
#include "game/characters/Character.h"
#include "game/gamedata/SkinManager.h"
#include "game/match/MatchData.h"
#include "game/screens/UICEndGame.h"
#include "game/screens/UI_Game.h"
#include "game/util/EventBus.h"
#include "game/util/Singleton.h"

namespace game {

namespace {
// An entry may refer to an object that is gone or inactive, so only live, active ones tagged Star
// count.
int StarsInArena(const GameManager& gm) {
    return static_cast<int>(std::count_if(gm.m_ItemInmatch.begin(), gm.m_ItemInmatch.end(), [](const auto& item) {
        const engine::GameObject* go = item.Get();
        return go && go->activeInHierarchy() && go->CompareTag("Star");
    }));
}
} // namespace

void MatchRunner::Start() {
    m_QuestListener = EventManager::StartListening("CheckQuestOrAchievementClaim", [this] { ++m_QuestsCompleted; });
    Singleton<GameManager>::Instance().m_OnMatchFinished = [this](const GameManager::MatchResult&) { OnFinished(); };
}

void MatchRunner::OnDestroy() { EventManager::StopListening("CheckQuestOrAchievementClaim", m_QuestListener); }

void MatchRunner::DrawLoadout() const {
    if (!m_RandomLoadout) return;
    const SkinManager& skins = SkinManager::Instance();
    auto& random = engine::Random::Default();
    // The fish is drawn in its own statement before the weapon, which fixes the order in which the
    // two use the shared generator.
    const int fish = skins.GetRandomFishID(random);
    Singleton<MatchData>::Instance().m_LoadoutOverride = std::pair{fish, skins.GetRandomWeaponID(random)};
}

// Both wall stamps start at the same moment, so the first frame sample is near 0 ms instead of
// spanning the gap since the last match. The star bounds start from the present count, as a start
// at 0 would pin the minimum there.
void MatchRunner::BeginMatch() {
    const GameManager& gm = Singleton<GameManager>::Instance();
    m_InMatch = true;
    m_WallStart = m_LastWall = engine::Time::realtimeSinceStartup;
    m_GameStart = engine::Time::time;
    m_FrameMs.clear();
    m_StarsMin = m_StarsMax = StarsInArena(gm);
    m_Deaths = 0;
    m_PlayerWasDead = false;
}

void MatchRunner::Update() {
    // Stands before the early return below, so the result is still picked up when play has already
    // stopped.
    if (m_AwaitEndScreen) RecordEndScreen();
    const GameManager& gm = Singleton<GameManager>::Instance();
    if (!gm.m_IsStartPlay) {
        m_InMatch = false; // also a match left through Home: the next one starts its figures afresh
        return;
    }
    if (!m_InMatch) BeginMatch();
    const double now = engine::Time::realtimeSinceStartup;
    m_FrameMs.push_back((now - m_LastWall) * 1000.0);
    m_LastWall = now;
    const int stars = StarsInArena(gm);
    m_StarsMin = std::min(m_StarsMin, stars);
    m_StarsMax = std::max(m_StarsMax, stars);
    if (const Character* player = Singleton<MatchData>::Instance().m_PlayerCharacter.Get()) {
        // Counts only the change from alive to dead: a fish that stays dead for 90 frames adds one
        // death, and a revived one can add another.
        if (player->m_IsDead && !m_PlayerWasDead) ++m_Deaths;
        m_PlayerWasDead = player->m_IsDead;
    }
}

// After the camera has followed: where the player's fish is drawn this frame.
void MatchRunner::LateUpdate() {
    if (!m_InMatch) return;
    const Character* player = Singleton<MatchData>::Instance().m_PlayerCharacter.Get();
    const engine::Camera* camera = engine::Camera::main();
    if (!player || player->m_IsDead || !camera) return;
    const glm::vec3 v = camera->WorldToViewportPoint(player->transform().position());
    m_PlayerSeen = true;
    // The bounds start inverted, minimum 1 and maximum 0, so a first sample at (0.4, 0.6) becomes
    // both corners. They are kept per axis over the whole run.
    m_PlayerViewMin = glm::min(m_PlayerViewMin, glm::vec2(v));
    m_PlayerViewMax = glm::max(m_PlayerViewMax, glm::vec2(v));
}

nlohmann::json MatchRunner::playerInView() const {
    if (!m_PlayerSeen) return nullptr;
    return {{"min", {m_PlayerViewMin.x, m_PlayerViewMin.y}}, {"max", {m_PlayerViewMax.x, m_PlayerViewMax.y}}};
}

// The match's own figures, taken as it ends, before its roster is cleared.
void MatchRunner::OnFinished() {
    if (!m_InMatch) return; // a match left through Home, or one that never began
    m_InMatch = false;
    MatchData& match = Singleton<MatchData>::Instance();
    engine::SceneManager& scenes = engine::SceneManager::Current();
    std::vector<double> sorted = m_FrameMs;
    std::sort(sorted.begin(), sorted.end());
    const double mean = sorted.empty() ? 0.0 : std::accumulate(sorted.begin(), sorted.end(), 0.0) / sorted.size();
    // With 200 samples the index is 198, the second largest; with 50 it is 49, the largest. An
    // empty list gives 0, because size() - 1 would wrap round.
    const double p99 = sorted.empty() ? 0.0 : sorted[std::min(sorted.size() - 1, sorted.size() * 99 / 100)];
    const CharacterIngameData& player = *match.m_CharacterIngameDataList.front();
    m_Pending = {{"fish_id", player.m_CurrentFishSkin},
                 {"weapon_id", player.m_CurrentWeaponSkin},
                 {"deaths", m_Deaths},
                 {"roster_size", match.m_CharacterCount()},
                 {"bosses_spawned", match.m_BossesSpawned},
                 {"stars_min", m_StarsMin},
                 {"stars_max", m_StarsMax},
                 {"game_seconds", engine::Time::time - m_GameStart},
                 // What the world holds as the match ends: a long run shows here anything that grows.
                 {"objects", scenes.ObjectCount()},
                 {"routines", scenes.routines().Count()},
                 {"tweens", engine::TweenManager::Current().ActiveCount()}};
    m_Timings.push_back({{"wall_seconds", engine::Time::realtimeSinceStartup - m_WallStart},
                         {"frame_ms_mean", mean},
                         {"frame_ms_p99", p99}});
    m_AwaitEndScreen = true;
    DrawLoadout(); // for the next match
}

// The result as the end screen shows it.
void MatchRunner::RecordEndScreen() {
    UI_Game& ui = Singleton<UI_Game>::Instance();
    // The flag stays set until the screen is open, so the next Update tries again.
    if (!ui.IsOpenedUI(UIID::UICEndGame)) return;
    const UICEndGame* end = ui.GetUI<UICEndGame>(UIID::UICEndGame);
    nlohmann::json record = {{"win", end->IsWin},       {"highest_rank", end->m_HighestRank},
                             {"kills", end->m_Kill},    {"boss_kills", end->m_KillBoss},
                             {"gold", end->m_CoinGain}, {"gold_total", end->m_TotalCoinGain}};
    record.update(m_Pending);
    m_Matches.push_back(std::move(record));
    m_AwaitEndScreen = false;
    // Raised only after the record is stored, so once IsDone() turns true matches() already holds
    // the last match.
    ++m_MatchesFinished;
}

} // namespace game
