#pragma once
#include <cstdint>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "game/match/GameManager.h"

namespace game {

/// Runs matches back to back until the menus exist: InitGame(50), StartGame, and after the end a short
/// pause before the next. Records each finished match for the run's report.
class MatchRunner : public engine::Component {
public:
    static constexpr int kStartScore = 50;

    double m_PauseBetweenMatches = 3.0; ///< seconds between the end of a match and the next start
    int m_MatchesToPlay = 0;            ///< 0: play on for ever
    int m_MatchesFinished = 0;
    bool IsDone() const { return m_MatchesToPlay > 0 && m_MatchesFinished >= m_MatchesToPlay; }
    const nlohmann::json& matches() const { return m_Matches; }
    /// Daily quests that reached their target during the run.
    int questsCompleted() const { return m_QuestsCompleted; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void BeginMatch();
    void OnFinished(const GameManager::MatchResult& result);
    engine::Routine NextMatch();

    nlohmann::json m_Matches = nlohmann::json::array();
    int m_QuestsCompleted = 0;
    std::uint64_t m_QuestListener = 0;
    // Per match.
    double m_WallStart = 0;
    double m_GameStart = 0;
    std::vector<double> m_FrameMs;
    double m_LastWall = 0;
    int m_StarsMin = 0, m_StarsMax = 0, m_Deaths = 0;
    bool m_PlayerWasDead = false;
};

} // namespace game
