#pragma once
// Every static table of the meta-game and the match with its lookups and formulas, read from the data
// folder. Plain, so that it can be used without a scene; the GameData service carries it for the game.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game/gamedata/BountyQuestConfig.h"
#include "game/gamedata/CountryFlagConfig.h"
#include "game/gamedata/GameTypes.h"
#include "game/gamedata/LanguageConfig.h"
#include "game/gamedata/LootBoxConfig.h"
#include "game/gamedata/MapConfig.h"
#include "game/gamedata/PreAdsRefillConfig.h"
#include "game/gamedata/SkillConfigList.h"
#include "game/gamedata/UpgradeCostConfig.h"
#include "game/gamedata/UpgradeStatConfig.h"

namespace game {

class PlayerProgress;

// One size level of a fish in a match: row i describes size level i + 1.
struct SushiRequire {
    int level = 0;
    int require = 0;   // sushi to eat to leave this size level
    float size = 0.0f; // size gained at this level
};

struct ItemSprite {
    ItemType itemType = ItemType::GOLD;
    std::string sprite;
};

struct ItemSpriteConfig {
    std::vector<ItemSprite> m_ItemSprites;
};

struct ShopPackage {
    std::string productID;
    CurrencyType currencyType = CurrencyType::GOLD;
    int cost = 0;
    std::vector<ItemPackage> itemPacks;
};

struct ShopPackageConfigs {
    std::vector<ShopPackage> shopPackages;
};

struct QuestConfig {
    MissionTargetID missionTargetID = MissionTargetID::PLAY_LEVEL;
    int targetAmount = 0;
    ItemPackage reward;
};

struct QuestConfigs {
    std::vector<QuestConfig> questConfigs;
};

class GameDataTables {
public:
    /// The player the map, the box gold and the box credits follow; set by the profile while it lives.
    PlayerProgress* m_Player = nullptr;

    static constexpr float stat_dashing_bonus_speed = 130.0f;
    static constexpr float stat_dashing_mp_cost_per_second = 40.0f;

    // Levels the cost tables and lists must price (level lv at star st is position lv + 20 × (st − 1)),
    // and the fish levels the stat table must cover.
    static constexpr int kLastPricedLevel = 59;
    static constexpr int kLastFishLevel = 60;

    GameDataTables() = default;
    GameDataTables(const GameDataTables&) = delete;
    GameDataTables& operator=(const GameDataTables&) = delete;

    // Reads every table of `dataDir`: the skill tables, the cost tables, the stat table, the languages and
    // their texts (English is always offered), then maps, growth, icons, shop, quests, flags, boxes, the bounty quest
    // and the free refills. The first fault throws a engine::DataError naming the file, line and column.
    void Load(const std::filesystem::path& dataDir);

    // --- Maps and growth ---
    // The map of the player's skull count (no player yet counts as 0 skulls).
    const MapConfig& GetCurrentMapConfig() const;
    // The first map whose m_SkullToPass is above `skulls`; the last when all are reached.
    const MapConfig& GetMapConfigBySkullCount(int skulls) const;
    int GetSushiRequireByLevel(int level) const; // require of row level − 1; 0 outside the table
    float GetSushiSizeByLevel(int level) const;  // sum of size over rows 0 .. level − 1

    // --- Skills ---
    const SkillConfigDatas* GetSkillConfigData(int id) const { return m_SkillConfigList.GetSkillConfigData(id); }
    std::optional<std::string> GetSkillSprite(const std::string& name) const {
        return m_SkillConfigList.GetSkillSprite(name);
    }
    const SkillConfigDatas* GetSkillWeaponConfigData(int id) const {
        return m_SkillWeaponConfigList.GetSkillConfigData(id);
    }
    std::optional<std::string> GetSkillWeaponSprite(const std::string& name) const {
        return m_SkillWeaponConfigList.GetSkillSprite(name);
    }

    // --- Boxes and the bounty quest ---
    // The rewards of one box of that type, already credited to the player; none for another value.
    std::vector<ItemPackage> GetBoxRewards(BoxType type) const;

    // --- Icons, shop, quests ---
    std::optional<std::string> GetItemSprite(ItemType type) const;
    std::vector<ShopPackage> GetShopPackage_Gold() const { return m_ShopPackageConfigs_Gold.shopPackages; }
    std::vector<QuestConfig> GetDailyQuestConfigs() const { return m_QuestConfigs.questConfigs; }
    const QuestConfig* GetDailyQuestConfig(MissionTargetID target) const;

    // --- Languages (after Load, which always offers English) ---
    // The language to start in: the device's when nothing was stored ("NONE"), else the stored one; the
    // first configuration when no configuration matches.
    const LanguageConfig& ChooseLanguage(const std::string& storedCode, const std::string& deviceLanguage) const;
    // The first configuration with that code, or the first configuration.
    const LanguageConfig& GetLanguageConfig(const std::string& languageCode) const;
    // The first configuration serving that device language, or the first configuration.
    const LanguageConfig& GetLanguageConfigBySystem(const std::string& systemLanguage) const;
    // Makes the language of that code current and reloads its texts.
    void SelectLanguage(const std::string& languageCode);
    const std::string& GetGameTextByID(int textID) const;
    std::string GetCurrentLanguageName() const;

    // --- Costs, stats and rewards ---
    int GetFishUpgradeCost(int level) const { return m_UpgradeFishCostConfig.GetCost(level); }
    int GetWeaponUpgradeCost(int level) const { return m_UpgradeWeaponCostConfig.GetCost(level); }
    float GetIncreaseRateSpeed(int level) const { return m_UpgradeStatConfig.GetIncreaseRateSpeed(level); }
    float GetIncreaseRateMP(int level) const { return m_UpgradeStatConfig.GetIncreaseRateMP(level); }
    // Cards to reach `nextStar`: 30 for star 2, 50 for star 3, 0 otherwise.
    static int GetEvolveCardCost(int nextStar);
    // Gems to reach `nextStar`: the rarity's base, doubled for star 3; 0 for a rarity outside the table.
    static int GetEvolveGemCost(int nextStar, Rarity rarity);
    // Gold dropped by a fish the player kills, worked out in single precision and truncated.
    static int GetBonusGoldPerKill(int tier, int level, int star, int feed, int streak, bool isFirstBlood);
    // Gold paid for a won match on the current map.
    int GetBonusWinGold() const;

    std::filesystem::path m_DataDir;
    SkillConfigList m_SkillConfigList;
    SkillConfigList m_SkillWeaponConfigList;
    UpgradeCostConfig m_UpgradeFishCostConfig;
    UpgradeCostConfig m_UpgradeWeaponCostConfig;
    UpgradeStatConfig m_UpgradeStatConfig;
    QuestConfigs m_QuestConfigs;
    ItemSpriteConfig m_ItemSpriteConfig;
    ShopPackageConfigs m_ShopPackageConfigs_Gold;
    std::vector<LanguageConfig> m_LanguageConfigs;
    std::vector<SushiRequire> m_SushiRequireLevels;
    const LanguageConfig* m_CurrentLanguage = nullptr;
    std::vector<MapConfig> m_MapConfigs;
    CountryFlagConfig m_CountryFlagConfig;
    LootBoxConfigs m_BoxConfigs;
    BountyQuestConfig m_BountyQuestConfig;
    PreAdsRefillConfig m_PreAdsRefillConfig;

private:
    // Position of the first configuration with that code, or 0.
    std::size_t IndexOfLanguage(const std::string& languageCode) const;
};

} // namespace game
