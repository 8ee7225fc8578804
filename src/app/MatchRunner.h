#pragma once
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "game/match/GameManager.h"

namespace game {

/// Keeps the record of every finished match for the run's report: the result as the end screen shows it,
/// with the roster and the stars (the same for every run of one seed headless), and apart from it the
/// match's wall-clock figures. Says when the run has played the matches it was asked for.
class MatchRunner : public engine::Component {
public:
    int m_MatchesToPlay = 0; ///< 0: play on for ever
    int m_MatchesFinished = 0;
    /// Autoplay soaks: every match the player plays a fish and a weapon drawn from all records, so every
    /// skill gets played. Overrides the loadout the match would otherwise use.
    bool m_RandomLoadout = false;
    /// Draws the next match's loadout (with m_RandomLoadout), before Play sets that match up.
    void DrawLoadout() const;
    bool IsDone() const { return m_MatchesToPlay > 0 && m_MatchesFinished >= m_MatchesToPlay; }
    const nlohmann::json& matches() const { return m_Matches; }
    /// Per finished match, in the same order: `wall_seconds`, `frame_ms_mean` and `frame_ms_p99`.
    const nlohmann::json& timings() const { return m_Timings; }
    /// Daily quests that reached their target during the run.
    int questsCompleted() const { return m_QuestsCompleted; }
    /// How far into the corners of the view the player's live fish went over the run's matches:
    /// {"min": [x, y], "max": [x, y]} in viewport shares (0..1 from the left and the bottom), or null.
    nlohmann::json playerInView() const;

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void BeginMatch();
    void OnFinished();
    void RecordEndScreen();

    nlohmann::json m_Matches = nlohmann::json::array();
    nlohmann::json m_Timings = nlohmann::json::array();
    int m_QuestsCompleted = 0;
    std::uint64_t m_QuestListener = 0;
    bool m_InMatch = false;
    bool m_AwaitEndScreen = false;
    nlohmann::json m_Pending; // what the match left before the end screen tells its result
    // Per match.
    double m_WallStart = 0;
    double m_GameStart = 0;
    std::vector<double> m_FrameMs;
    double m_LastWall = 0;
    int m_StarsMin = 0, m_StarsMax = 0, m_Deaths = 0;
    bool m_PlayerWasDead = false;
    // Over the run.
    bool m_PlayerSeen = false;
    glm::vec2 m_PlayerViewMin{1.0f}, m_PlayerViewMax{0.0f};
};

} // namespace game
