#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "game/match/CharacterIngameData.h"

namespace game {

class Character;
struct MapConfig;

/// The roster of a match: builds it, places the map, spawns characters at free places out of view,
/// scores eating and kills with three-second chains, and ranks.
class MatchData : public engine::Component {
public:
    static constexpr int kStartScore = 50; ///< every fish's score as Play sets a match up
    static constexpr int kBaseKillScore = 50;
    static constexpr float kMultiKillWindow = 3.0f;
    static constexpr float kSpawnMargin = 10.0f;
    static constexpr float kFreeSpotRadius = 5.0f;
    static constexpr int kTopCount = 5;
    static constexpr int kBossSizeLevel = 5;
    static constexpr float kBossBonusSizeRate = 1.5f; ///< a boss grows half again the player's bonus size
    static constexpr int kMaxPlacementTries = 50; ///< placement gives up here and takes the least crowded place seen

    void InitGame(int startScore);
    void SpawnAllCharacter();
    void SpawnCharacter(CharacterIngameData& data);
    void DelaySpawnCharacters(const std::string& fishName);
    void SpawnBoss();
    void UpdateScore(const std::string& playerFishName, int score);
    void UpdateKill(const std::string& attackFish, const std::string& killedFish, bool isBoss);
    void HandleScoreRank();
    void ClearMatch();

    CharacterIngameData* GetIngameData(const std::string& name);
    CharacterIngameData* GetPlayerInGameData();
    int m_CharacterCount() const { return static_cast<int>(m_CharacterIngameDataList.size()); }

    int GetCurrentMapID() const;
    float GetMapSkullProgress() const;
    std::string GetMapSkullProgressString() const;
    /// Out of camera: a fish of `bodyRadius` placed there is wholly outside the view.
    glm::vec3 GetRandomSpawnPositonOnMap(float minDistance, bool isOutCamera, float bodyRadius = 0.0f) const;

    const engine::Template* m_BotTemplate = nullptr;
    const engine::Template* m_PlayerTemplate = nullptr;
    const engine::Template* m_BossTemplate = nullptr;
    std::vector<std::unique_ptr<CharacterIngameData>> m_CharacterIngameDataList;
    /// Autoplay's drawn fish and weapon ids, played instead of the profile's selection while set.
    std::optional<std::pair<int, int>> m_LoadoutOverride;
    engine::Ref<Character> m_PlayerCharacter;
    std::vector<engine::Ref<Character>> m_BotChacters;
    const MapConfig* m_CurrentMapConfig = nullptr;
    engine::Ref<engine::GameObject> m_Map;
    int m_BossesSpawned = 0;

    /// The ranking rows of the screen (UpdateRank); absent when nothing shows them.
    std::function<void(int index, const std::string& name, int score)> m_OnUpdateRank;

protected:
    void Awake() override;

private:
    glm::vec3 FindFreePlace(bool outOfView, float bodyRadius) const;
    static int SkullCount();
    void SetHighestPlayerRank();
};

} // namespace game
