/*
 * Plays matches in a loop and measures each one. Start hooks the quest event and the
 * match-finished callback, then calls BeginMatch, which starts the game and resets the per-match
 * counters. Update samples them while play runs, and OnFinished turns them into one JSON record.
 * Unless the wanted number is reached, OnFinished then starts NextMatch, which waits and leads
 * back to BeginMatch.
 */
#include "game/match/MatchRunner.h"

#include <algorithm>
#include <numeric>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/characters/Character.h"
#include "game/match/MatchData.h"
#include "game/util/EventBus.h"
#include "game/util/Singleton.h"

namespace game {

namespace {
// Empty references, inactive objects and items with another tag are left out of the count.
int StarsInArena(const GameManager& gm) {
    return static_cast<int>(std::count_if(gm.m_ItemInmatch.begin(), gm.m_ItemInmatch.end(), [](const auto& item) {
        const engine::GameObject* go = item.Get();
        return go && go->activeInHierarchy() && go->CompareTag("Star");
    }));
}
} // namespace

void MatchRunner::Start() {
    m_QuestListener = EventManager::StartListening("CheckQuestOrAchievementClaim", [this] { ++m_QuestsCompleted; });
    Singleton<GameManager>::Instance().m_OnMatchFinished = [this](const GameManager::MatchResult& r) { OnFinished(r); };
    BeginMatch();
}

void MatchRunner::OnDestroy() { EventManager::StopListening("CheckQuestOrAchievementClaim", m_QuestListener); }

void MatchRunner::BeginMatch() {
    if (IsDone()) return;
    Singleton<MatchData>::Instance().InitGame(kStartScore);
    GameManager& gm = Singleton<GameManager>::Instance();
    gm.StartGame();
    // Both clocks start together, so the first frame sample runs from the start of this match and
    // leaves out the pause before it.
    m_WallStart = m_LastWall = engine::Time::realtimeSinceStartup;
    m_GameStart = engine::Time::time;
    m_FrameMs.clear();
    // Both limits begin at the real count; from zero, the minimum could never rise above zero.
    m_StarsMin = m_StarsMax = StarsInArena(gm);
    m_Deaths = 0;
    m_PlayerWasDead = false;
}

void MatchRunner::Update() {
    const GameManager& gm = Singleton<GameManager>::Instance();
    if (!gm.m_IsStartPlay) return;
    const double now = engine::Time::realtimeSinceStartup;
    m_FrameMs.push_back((now - m_LastWall) * 1000.0);
    m_LastWall = now;
    const int stars = StarsInArena(gm);
    m_StarsMin = std::min(m_StarsMin, stars);
    m_StarsMax = std::max(m_StarsMax, stars);
    if (const Character* player = Singleton<MatchData>::Instance().m_PlayerCharacter.Get()) {
        // Counts the change from alive to dead, so a player who lies dead for 200 frames adds one
        // death.
        if (player->m_IsDead && !m_PlayerWasDead) ++m_Deaths;
        m_PlayerWasDead = player->m_IsDead;
    }
}

void MatchRunner::OnFinished(const GameManager::MatchResult& result) {
    MatchData& match = Singleton<MatchData>::Instance();
    std::vector<double> sorted = m_FrameMs;
    std::sort(sorted.begin(), sorted.end());
    const double mean = sorted.empty() ? 0.0 : std::accumulate(sorted.begin(), sorted.end(), 0.0) / sorted.size();
    // The value at 99% of the sorted list: with 600 frames it is index 594.
    const double p99 = sorted.empty() ? 0.0 : sorted[std::min(sorted.size() - 1, sorted.size() * 99 / 100)];
    m_Matches.push_back({{"win", result.isWin},
                         {"highest_rank", result.highestRank},
                         {"kills", result.kills},
                         {"boss_kills", result.bossKills},
                         {"gold", result.gold},
                         {"deaths", m_Deaths},
                         {"roster_size", match.m_CharacterCount()},
                         {"bosses_spawned", match.m_BossesSpawned},
                         {"stars_min", m_StarsMin},
                         {"stars_max", m_StarsMax},
                         {"game_seconds", engine::Time::time - m_GameStart},
                         {"wall_seconds", engine::Time::realtimeSinceStartup - m_WallStart},
                         {"frame_ms_mean", mean},
                         {"frame_ms_p99", p99}});
    // Raised before IsDone is asked, so with two matches to play the second one ends the loop.
    ++m_MatchesFinished;
    if (!IsDone()) StartRoutine(NextMatch());
}

engine::Routine MatchRunner::NextMatch() {
    co_await engine::WaitSeconds{m_PauseBetweenMatches};
    BeginMatch();
}

} // namespace game
