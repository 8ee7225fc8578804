#pragma once
#include <functional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace game {

/// The match controller: the 90-second clock and its boss calls, the arena rectangle, the stars and
/// every food item lying in the arena, the gold the player picked up, and how a match ends.
class GameManager : public engine::Component {
public:
    static constexpr double kMatchSeconds = 90.0;
    static constexpr double kFirstBossTime = 60.0;
    static constexpr double kBossTimeStep = 30.0;
    static constexpr double kTimeRounding = 1e-6;
    static constexpr int kStarCount = 40;
    static constexpr int kStartHearts = 3;

    void StartGame();
    void FinishGame(bool isWin);
    void ClearMatch();
    void BackHome();
    void SpawnStar(int count);
    void CollectGold(engine::Transform& goldTrans, int value);
    void SpawnSlashFx(const glm::vec3& pos);
    void BlowUpItem(int count, const glm::vec3& start, const glm::vec3& to, const std::string& sprite);

    /// A uniformly random point of the arena (z = 0).
    glm::vec3 RandomPointInArena() const;
    void AddItem(engine::GameObject* item);
    void RemoveItem(engine::GameObject* item);

    double m_TimePlay = 0;
    bool m_IsStartPlay = false;
    double m_TimeSpawnBoss = kFirstBossTime;
    // The arena; it contains (0, 15), where the player starts.
    float m_MinX = -60, m_MaxX = 60, m_MinY = -35, m_MaxY = 35;
    const engine::Template* m_Star = nullptr;
    const engine::Template* m_SlashFx = nullptr;
    const engine::Template* m_FlyerTemplate = nullptr;
    static constexpr float kBurstRange = 200.0f; ///< screen pixels a reward icon may jump out
    static constexpr float kFlySeconds = 1.5f;
    std::vector<engine::Ref<engine::GameObject>> m_ItemInmatch;
    int m_GoldInGame = 0;

    /// What the end screen is shown when a match ends.
    struct MatchResult {
        bool isWin;
        int highestRank, kills, bossKills, gold;
    };
    /// The end screen's Setup until it exists; the match runner listens for its report.
    std::function<void(const MatchResult&)> m_OnMatchFinished;

protected:
    void Awake() override;
    void Update() override;
};

} // namespace game
