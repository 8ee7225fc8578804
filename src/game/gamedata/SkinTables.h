#pragma once
// The static records of every fish and weapon kind, with their sprites, recipes and level-up prices.
// Plain, so that it can be used without a scene; the SkinManager service carries it for the game.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Random.h"
#include "game/gamedata/FishStaticData.h"
#include "game/gamedata/Recipe.h"
#include "game/gamedata/WeaponStaticData.h"

namespace game {

class GameDataTables;

struct FishSkinConfig {
    std::vector<FishStaticData> m_FishStaticDatas; // the playable fish, in display order
    std::vector<int> m_UpgradeFishCost;            // gold price of a level-up by position lv + 20 × (st − 1)
    std::vector<std::string> m_FishSprites;        // every fish sprite name
    std::vector<Recipe> m_FishRecipes;
};

struct WeaponSkinConfig {
    std::vector<WeaponStaticData> m_WeaponStaticDatas;
    std::vector<int> m_UpgradeWeaponCost;
    std::vector<Recipe> m_WeaponRecipes;
    std::vector<std::string> m_WeaponSprites;
};

class SkinTables {
public:
    // Positions 1 to kLastPricedPosition of the upgrade lists are charged.
    static constexpr int kLastPricedPosition = 59;

    SkinTables() = default;
    SkinTables(const SkinTables&) = delete;
    SkinTables& operator=(const SkinTables&) = delete;

    // Reads fish.json and weapons.json of `dataDir`. With `skills`, every skill id must have its row there.
    // The first fault throws a engine::DataError naming the file, line and column.
    void Load(const std::filesystem::path& dataDir, const GameDataTables* skills);

    const FishStaticData* GetFishStaticData(int id) const;
    const WeaponStaticData* GetWeaponStaticData(int id) const;
    int GetFishStaticDataCount() const { return static_cast<int>(m_FishSkinData.m_FishStaticDatas.size()); }
    int GetWeaponStaticDataCount() const { return static_cast<int>(m_WeaponSkinData.m_WeaponStaticDatas.size()); }
    // The id of a record drawn uniformly (used to equip bots); 0 when there is none.
    int GetRandomFishID(engine::Random& random = engine::Random::Default()) const;
    int GetRandomWeaponID(engine::Random& random = engine::Random::Default()) const;
    // "Fish_<id>_lv_<star>" / "Weapon_<id>_Level_<star>" when a sprite of that name exists, else none.
    std::optional<std::string> GetFishSprite(int id, int star) const;
    std::optional<std::string> GetWeaponSprite(int id, int star) const;
    // The upgrade list entry at `level`; 0 outside the list.
    int GetFishUpgradeCost(int level) const;
    int GetWeaponUpgradeCost(int level) const;
    const Recipe* GetFishRecipe(int id) const;
    const Recipe* GetWeaponRecipe(int id) const;

    FishSkinConfig m_FishSkinData;
    WeaponSkinConfig m_WeaponSkinData;
};

} // namespace game
