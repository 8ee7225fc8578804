#include "game/gamedata/GameDataTables.h"

#include <array>
#include <set>

#include "engine/platform/DataError.h"
#include "engine/platform/DataFile.h"
#include "engine/platform/JsonDocument.h"
#include "game/gamedata/EnumValue.h"
#include "game/gamedata/ItemPackageNode.h"
#include "game/gamedata/PlayableRange.h"
#include "game/gamedata/PlayerProgress.h"

namespace game {

namespace {

// Entries 0 and 1 are padding that lets the star reached be the index: star 2 costs 30 cards and
// star 3 costs 50.
constexpr std::array<int, 4> kEvolveCardCost{0, 0, 30, 50};                                 // by star reached
// The index is the numeric value of Rarity, so reordering that enumeration would shift the prices.
constexpr std::array<int, 5> kEvolveGemBase{250, 500, 750, 1000, 1500};                     // by rarity
constexpr std::array<float, 3> kKillTierBonus{30.0f, 60.0f, 120.0f};                        // tiers 1..3
constexpr std::array<float, 3> kKillStarBonus{20.0f, 40.0f, 80.0f};                         // stars 1..3
constexpr std::array<float, 6> kKillStreakPercent{0.0f, 15.0f, 20.0f, 25.0f, 32.0f, 40.0f}; // streak 0..5
constexpr std::array<int, 5> kWinGold{600, 1200, 1500, 2100, 3000};                         // maps 1..5

// The entry at `index` of a constant table, or `fallback` outside it.
template <typename T, std::size_t N>
T Lookup(const std::array<T, N>& table, int index, T fallback) {
    // The sign is tested before the cast, because -1 as a std::size_t would be a huge index. With
    // three entries, index 2 is read and index 3 gives the fallback.
    return index >= 0 && static_cast<std::size_t>(index) < N ? table[static_cast<std::size_t>(index)] : fallback;
}

// Both text members are set before Load, which takes no argument and so has to find its input in
// the object. The source is kept because later checks name it in their errors.
void LoadSkillTable(SkillConfigList& list, const std::filesystem::path& file) {
    list.textData = engine::ReadDataFile(file);
    list.textSource = file.string();
    list.Load();
}

void LoadCostTable(UpgradeCostConfig& config, const std::filesystem::path& file) {
    config.textData = engine::ReadDataFile(file);
    config.textSource = file.string();
    config.Load();
    // Looks for gaps, so that later lookups can count on every priced level. Rows above the last
    // priced level are not refused here.
    for (int level = 1; level <= GameDataTables::kLastPricedLevel; ++level) {
        if (!config.upgradeCosts.contains(level)) {
            throw engine::DataError(config.textSource, 1, 1,
                                    "no row for level " + std::to_string(level) + " (levels 1 to " +
                                        std::to_string(GameDataTables::kLastPricedLevel) + " are priced)");
        }
    }
}

void LoadStatTable(UpgradeStatConfig& config, const std::filesystem::path& file) {
    config.textAsset = engine::ReadDataFile(file);
    config.textSource = file.string();
    config.Load();
    // The same search for gaps as in the cost tables, but up to the last fish level, which is a
    // bound of its own.
    for (int level = 1; level <= GameDataTables::kLastFishLevel; ++level) {
        if (!config.upgradeStats.contains(level)) {
            throw engine::DataError(config.textSource, 1, 1,
                                    "no row for level " + std::to_string(level) + " (fish levels 1 to " +
                                        std::to_string(GameDataTables::kLastFishLevel) + " need one)");
        }
    }
}

// Reads only the list of languages. Their texts are left empty here and are read by the
// ReloadLanguage calls in Load.
std::vector<LanguageConfig> LoadLanguages(const std::filesystem::path& file) {
    const engine::JsonDocument document = engine::JsonDocument::Load(file);
    const engine::JsonNode root = document.Root();
    root.CheckKeys({"m_LanguageConfigs"});
    std::vector<LanguageConfig> languages;
    for (const engine::JsonNode& node : root.Get("m_LanguageConfigs").Items()) {
        node.CheckKeys({"languageName", "languageCode", "systemLanguage"});
        LanguageConfig language;
        language.languageName = node.Get("languageName").AsString();
        language.languageCode = node.Get("languageCode").AsString();
        language.systemLanguage = node.Get("systemLanguage").AsString();
        // Load builds the name of the text file from this code, so a language "DE" needs
        // Texts/DE.json.
        if (language.languageCode.empty()) node.Get("languageCode").Fail("a language code cannot be empty");
        languages.push_back(std::move(language));
    }
    // English is always on offer, after the authored languages.
    languages.push_back({"English", "EN", "EN", {}});
    // An authored "EN" entry stands before the appended one and wins, since lookups by code return
    // the first match. The list is never empty, which the fallbacks to its first entry rely on.
    return languages;
}

// Makes sure that each skill of one table has its description in one language. The error is placed
// in the text file, where the text is absent, and names the skill table that asks for it.
void RequireSkillTexts(const LanguageConfig& language, const SkillConfigList& skills, const std::string& textsFile) {
    for (const SkillConfigDatas& skill : skills.skillList) {
        if (language.gameTexts.gameTextDic.contains(skill.textDesID)) continue;
        throw engine::DataError(textsFile, 1, 1,
                                "no text with id " + std::to_string(skill.textDesID) + ", the description of skill " +
                                    std::to_string(static_cast<int>(skill.skillType)) + " of " + skills.textSource);
    }
}

// Besides checking each row, this keeps the order that GetMapConfigBySkullCount needs, as that
// lookup takes the first map whose threshold lies above the player's skulls.
std::vector<MapConfig> LoadMaps(const std::filesystem::path& file) {
    const engine::JsonDocument document = engine::JsonDocument::Load(file);
    const engine::JsonNode root = document.Root();
    root.CheckKeys({"m_MapConfigs"});
    std::vector<MapConfig> maps;
    for (const engine::JsonNode& node : root.Get("m_MapConfigs").Items()) {
        node.CheckKeys({"m_ID", "m_SkullToPass", "m_MaxCharacter", "m_EnemyCanAttackPlayer", "m_Map"});
        MapConfig map{node.Get("m_ID").AsInt(1, playable::kMaxId),
                      node.Get("m_SkullToPass").AsInt(0, playable::kMaxCount),
                      node.Get("m_MaxCharacter").AsInt(0, playable::kMaxParticipants),
                      node.Get("m_EnemyCanAttackPlayer").AsInt(), node.Get("m_Map").AsString()};
        // Ids must differ but need not be consecutive. GetBonusWinGold reads its table by id, so a
        // map with an id above 5 earns the fallback of 500.
        for (const MapConfig& earlier : maps) {
            if (earlier.m_ID == map.m_ID) node.Get("m_ID").Fail("repeated map id " + std::to_string(map.m_ID));
        }
        // Equal thresholds are refused too. With 100, 100, 200 the second map could never be
        // chosen: fewer than 100 skulls stop at the first map, and 100 or more go on to the third.
        if (!maps.empty() && map.m_SkullToPass <= maps.back().m_SkullToPass) {
            node.Get("m_SkullToPass").Fail("skull thresholds must rise from map to map");
        }
        // The in-match top list shows five entries.
        if (map.m_MaxCharacter < 5) node.Get("m_MaxCharacter").Fail("a match needs at least 5 participants");
        // With 10 participants the value may be 0 to 9, since one of the ten is not a bot.
        if (map.m_EnemyCanAttackPlayer < 0 || map.m_EnemyCanAttackPlayer >= map.m_MaxCharacter) {
            node.Get("m_EnemyCanAttackPlayer").Fail("must be from 0 to the number of bots (m_MaxCharacter - 1)");
        }
        maps.push_back(std::move(map));
    }
    // Guarantees that a loaded table has a last map, which is the answer for players beyond every
    // threshold.
    if (maps.empty()) root.Get("m_MapConfigs").Fail("the map list is empty");
    return maps;
}

std::vector<SushiRequire> LoadSushiGrowth(const std::filesystem::path& file) {
    constexpr int kSizeLevels = 10;
    const engine::JsonDocument document = engine::JsonDocument::Load(file);
    const engine::JsonNode root = document.Root();
    root.CheckKeys({"m_SushiRequireLevels"});
    std::vector<SushiRequire> rows;
    for (const engine::JsonNode& node : root.Get("m_SushiRequireLevels").Items()) {
        node.CheckKeys({"level", "require", "size"});
        const SushiRequire row{node.Get("level").AsInt(), node.Get("require").AsInt(0, playable::kMaxCount),
                               node.Get("size").AsFloat(0.0f, playable::kMaxSizeStep)};
        // The level must be the row's position plus one: after two rows the next must be level 3.
        // GetSushiRequireByLevel depends on this when it indexes by level - 1.
        if (row.level != static_cast<int>(rows.size()) + 1)
            node.Get("level").Fail("rows must be levels 1, 2, 3, ... in order");
        if (row.require < 1) node.Get("require").Fail("at least 1 sushi must be needed");
        // The range given to AsFloat starts at 0, so zero itself has to be refused here. Each
        // level then adds to the sum that GetSushiSizeByLevel builds.
        if (row.size <= 0.0f) node.Get("size").Fail("a size step must be positive");
        rows.push_back(row);
    }
    if (rows.size() != kSizeLevels) root.Get("m_SushiRequireLevels").Fail("there must be exactly 10 size levels");
    return rows;
}

// Neither a repeated item type nor one without a row is refused. GetItemSprite answers with the
// first row of a type and with nullopt when there is none.
ItemSpriteConfig LoadItemSprites(const std::filesystem::path& file) {
    const engine::JsonDocument document = engine::JsonDocument::Load(file);
    const engine::JsonNode root = document.Root();
    root.CheckKeys({"m_ItemSprites"});
    ItemSpriteConfig config;
    for (const engine::JsonNode& node : root.Get("m_ItemSprites").Items()) {
        node.CheckKeys({"itemType", "sprite"});
        config.m_ItemSprites.push_back({EnumValue<ItemType>(node.Get("itemType")), node.Get("sprite").AsString()});
    }
    return config;
}

// Checks each package by itself: it needs a positive price and at least one item. An empty shop is
// accepted.
ShopPackageConfigs LoadShop(const std::filesystem::path& file) {
    const engine::JsonDocument document = engine::JsonDocument::Load(file);
    const engine::JsonNode root = document.Root();
    root.CheckKeys({"shopPackages"});
    ShopPackageConfigs config;
    for (const engine::JsonNode& node : root.Get("shopPackages").Items()) {
        node.CheckKeys({"productID", "currencyType", "cost", "itemPacks"});
        ShopPackage package{node.Get("productID").AsString(),
                            EnumValue<CurrencyType>(node.Get("currencyType")),
                            node.Get("cost").AsInt(0, playable::kMaxCost),
                            {}};
        if (package.cost <= 0) node.Get("cost").Fail("a price must be positive");
        for (const engine::JsonNode& item : node.Get("itemPacks").Items())
            package.itemPacks.push_back(ReadCountedPackage(item));
        if (package.itemPacks.empty()) node.Get("itemPacks").Fail("a package must hold at least one item");
        // The package is moved into the list, so it must not be read after this.
        config.shopPackages.push_back(std::move(package));
    }
    return config;
}

QuestConfigs LoadQuests(const std::filesystem::path& file) {
    const engine::JsonDocument document = engine::JsonDocument::Load(file);
    const engine::JsonNode root = document.Root();
    root.CheckKeys({"questConfigs"});
    QuestConfigs config;
    // Used only to notice a second quest for the same target, which GetDailyQuestConfig would
    // never reach because it returns the first match.
    std::set<MissionTargetID> targets;
    for (const engine::JsonNode& node : root.Get("questConfigs").Items()) {
        node.CheckKeys({"missionTargetID", "targetAmount", "reward"});
        QuestConfig quest{EnumValue<MissionTargetID>(node.Get("missionTargetID")),
                          node.Get("targetAmount").AsInt(0, playable::kMaxCount),
                          ReadCountedPackage(node.Get("reward"))};
        if (!targets.insert(quest.missionTargetID).second) node.Get("missionTargetID").Fail("one quest per target");
        if (quest.targetAmount <= 0) node.Get("targetAmount").Fail("a target must be positive");
        // A claim pays through the profile's quest reward, which has counters for these four only.
        const ItemType paid = quest.reward.it;
        if (paid != ItemType::GOLD && paid != ItemType::GEM && paid != ItemType::CARD_FISH &&
            paid != ItemType::CARD_WEAPON)
            node.Get("reward").Get("it").Fail("a quest pays GOLD, GEM, CARD_FISH or CARD_WEAPON");
        config.questConfigs.push_back(quest);
    }
    return config;
}

CountryFlagConfig LoadFlags(const std::filesystem::path& file) {
    const engine::JsonDocument document = engine::JsonDocument::Load(file);
    const engine::JsonNode root = document.Root();
    root.CheckKeys({"m_CountryFlagList"});
    CountryFlagConfig config;
    for (const engine::JsonNode& node : root.Get("m_CountryFlagList").Items()) {
        node.CheckKeys({"m_Country", "m_CountryFlag"});
        const Country country = EnumValue<Country>(node.Get("m_Country"));
        // The fallback for an unknown country is row 12, so rows follow the enumeration.
        if (static_cast<std::size_t>(country) != config.m_CountryFlagList.size()) {
            node.Get("m_Country").Fail("countries must be listed in the order VietNam, Germany, ..., None");
        }
        config.m_CountryFlagList.push_back({country, node.Get("m_CountryFlag").AsString()});
    }
    // The position test above stops at the first repeated or skipped country, so once the count is
    // right too, each country has exactly one row.
    if (config.m_CountryFlagList.size() != EnumNames<Country>::names.size()) {
        root.Get("m_CountryFlagList").Fail("every country needs a flag, None last");
    }
    return config;
}

} // namespace

// Fills the members one by one. If a file is refused part-way, the tables read before it stay
// replaced while the later ones keep what they held.
void GameDataTables::Load(const std::filesystem::path& dataDir) {
    m_DataDir = dataDir;
    LoadSkillTable(m_SkillConfigList, dataDir / "fish_skills.csv");
    // Every SkillType value must have a row in the fish-skill table, looked up by its number. The
    // weapon table is not tested in this way.
    for (std::size_t type = 0; type < EnumNames<SkillType>::names.size(); ++type) {
        if (m_SkillConfigList.GetSkillConfigData(static_cast<int>(type)) != nullptr) continue;
        throw engine::DataError(m_SkillConfigList.textSource, 1, 1,
                                "no row for skill ID " + std::to_string(type) + " (" +
                                    std::string(EnumNames<SkillType>::names[type]) + ")");
    }
    LoadSkillTable(m_SkillWeaponConfigList, dataDir / "weapon_skills.csv");
    LoadCostTable(m_UpgradeFishCostConfig, dataDir / "upgrade_fish_cost.csv");
    LoadCostTable(m_UpgradeWeaponCostConfig, dataDir / "upgrade_weapon_cost.csv");
    LoadStatTable(m_UpgradeStatConfig, dataDir / "upgrade_stats.csv");

    // Cleared before the vector is replaced, because the pointer aims at an element of the old
    // one. Until SelectLanguage sets it again, GetGameTextByID and GetCurrentLanguageName give
    // empty strings.
    m_CurrentLanguage = nullptr;
    m_LanguageConfigs = LoadLanguages(dataDir / "languages.json");
    // The texts of every language are read, not only those of the one in use, so a skill
    // description absent from any language stops the load.
    for (LanguageConfig& language : m_LanguageConfigs) {
        language.ReloadLanguage(dataDir / "Texts");
        const std::string textsFile = (dataDir / "Texts" / (language.languageCode + ".json")).string();
        RequireSkillTexts(language, m_SkillConfigList, textsFile);
        RequireSkillTexts(language, m_SkillWeaponConfigList, textsFile);
    }

    m_MapConfigs = LoadMaps(dataDir / "maps.json");
    m_SushiRequireLevels = LoadSushiGrowth(dataDir / "sushi_growth.json");
    m_ItemSpriteConfig = LoadItemSprites(dataDir / "item_sprites.json");
    m_ShopPackageConfigs_Gold = LoadShop(dataDir / "shop_gold.json");
    m_QuestConfigs = LoadQuests(dataDir / "daily_quests.json");
    m_CountryFlagConfig = LoadFlags(dataDir / "country_flags.json");
    m_BoxConfigs = LootBoxConfigs::Load(dataDir / "loot_boxes.json");
    m_BountyQuestConfig = BountyQuestConfig::Load(dataDir / "bounty_quest.json");
    m_PreAdsRefillConfig = PreAdsRefillConfig::Load(dataDir / "preads_refills.json");
}

const MapConfig& GameDataTables::GetCurrentMapConfig() const {
    // Without a player the count is taken as 0, which gives the first map with a threshold above
    // 0.
    return GetMapConfigBySkullCount(m_Player ? m_Player->GetSkullCount() : 0);
}

// Picks the first map whose threshold has not been reached yet. With thresholds 100, 300 and 600,
// a player with 99 skulls gets the first map, 100 skulls give the second, and 600 or more give the
// last because no threshold is higher.
const MapConfig& GameDataTables::GetMapConfigBySkullCount(int skulls) const {
    // Static, so that the reference returned for an empty map list stays valid after the call.
    static const MapConfig none;
    if (m_MapConfigs.empty()) return none;
    for (const MapConfig& map : m_MapConfigs) {
        if (map.m_SkullToPass > skulls) return map;
    }
    return m_MapConfigs.back();
}

// Levels count from 1 and rows from 0, so level 4 reads row 3. A level outside the table gives 0,
// which cannot be mistaken for a loaded row because those hold at least 1.
int GameDataTables::GetSushiRequireByLevel(int level) const {
    if (level < 1 || static_cast<std::size_t>(level) > m_SushiRequireLevels.size()) return 0;
    return m_SushiRequireLevels[static_cast<std::size_t>(level - 1)].require;
}

// Adds up the steps of the first `level` rows: with steps of 1.0, 0.5 and 0.25, level 2 gives 1.5.
// Level 0 or below gives 0, and a level past the table gives the sum of all rows.
float GameDataTables::GetSushiSizeByLevel(int level) const {
    float size = 0.0f;
    for (std::size_t i = 0; i < m_SushiRequireLevels.size() && static_cast<int>(i) < level; ++i) {
        size += m_SushiRequireLevels[i].size;
    }
    return size;
}

std::vector<ItemPackage> GameDataTables::GetBoxRewards(BoxType type) const {
    switch (type) {
    case BoxType::BOUNTY:
        return m_BoxConfigs.m_BountyBoxConfig.GetRandomRewards(m_Player);
    case BoxType::RARE:
        return m_BoxConfigs.m_RareBoxConfig.GetRandomRewards(m_Player);
    case BoxType::EPIC:
        return m_BoxConfigs.m_EpicBoxConfig.GetRandomRewards(m_Player);
    }
    // Reached by a box type that has no case above, which gives no rewards.
    return {};
}

std::optional<std::string> GameDataTables::GetItemSprite(ItemType type) const {
    for (const ItemSprite& sprite : m_ItemSpriteConfig.m_ItemSprites) {
        if (sprite.itemType == type) return sprite.sprite;
    }
    return std::nullopt;
}

// The pointer aims into m_QuestConfigs, so it must not be kept across another Load. Null means
// that no quest has this target.
const QuestConfig* GameDataTables::GetDailyQuestConfig(MissionTargetID target) const {
    for (const QuestConfig& quest : m_QuestConfigs.questConfigs) {
        if (quest.missionTargetID == target) return &quest;
    }
    return nullptr;
}

const LanguageConfig& GameDataTables::ChooseLanguage(const std::string& storedCode,
                                                     const std::string& deviceLanguage) const {
    // A stored code is the player's own choice and is kept across runs.
    return storedCode == "NONE" ? GetLanguageConfigBySystem(deviceLanguage) : GetLanguageConfig(storedCode);
}

// An unknown code gives index 0, the same answer as for the first language, so callers cannot tell
// the two apart.
std::size_t GameDataTables::IndexOfLanguage(const std::string& languageCode) const {
    for (std::size_t i = 0; i < m_LanguageConfigs.size(); ++i) {
        if (m_LanguageConfigs[i].languageCode == languageCode) return i;
    }
    return 0;
}

const LanguageConfig& GameDataTables::GetLanguageConfig(const std::string& languageCode) const {
    // Needs a loaded list, since even the fallback index 0 has no entry before Load. An unknown
    // stored code passed on by ChooseLanguage therefore ends at the first language and not at the
    // device's.
    return m_LanguageConfigs[IndexOfLanguage(languageCode)];
}

const LanguageConfig& GameDataTables::GetLanguageConfigBySystem(const std::string& systemLanguage) const {
    // When several entries share a system language, the first one is taken. When none has it, the
    // first language of the list is.
    for (const LanguageConfig& language : m_LanguageConfigs) {
        if (language.systemLanguage == systemLanguage) return language;
    }
    return m_LanguageConfigs.front();
}

// Reads the texts from disk again although Load has read them once. The pointer is moved last, so
// if the reading throws, it still aims at the earlier language.
void GameDataTables::SelectLanguage(const std::string& languageCode) {
    LanguageConfig& language = m_LanguageConfigs[IndexOfLanguage(languageCode)];
    language.ReloadLanguage(m_DataDir / "Texts");
    m_CurrentLanguage = &language;
}

const std::string& GameDataTables::GetGameTextByID(int textID) const {
    // Static, so that a reference can be returned even when no language is selected.
    static const std::string empty;
    return m_CurrentLanguage == nullptr ? empty : m_CurrentLanguage->GetGameTextByID(textID);
}

std::string GameDataTables::GetCurrentLanguageName() const {
    return m_CurrentLanguage == nullptr ? std::string{} : m_CurrentLanguage->languageName;
}

// Any star other than 2 or 3 costs nothing: entries 0 and 1 hold 0, and so does the fallback.
int GameDataTables::GetEvolveCardCost(int nextStar) { return Lookup(kEvolveCardCost, nextStar, 0); }

// The third star doubles the base price. For the rarity with value 2, star 2 costs 750 gems and
// star 3 costs 1500. A rarity outside the table costs 0.
int GameDataTables::GetEvolveGemCost(int nextStar, Rarity rarity) {
    const int base = Lookup(kEvolveGemBase, static_cast<int>(rarity), 0);
    return nextStar == 3 ? base * 2 : base;
}

// Adds the tier and star bonuses, then raises the sum by level, feed and streak in turn. Tier 2,
// star 1, level 5, feed 10 and streak 1 give 60 + 20 = 80, then 88 with 10 percent for the level,
// 96.8 with 10 percent for the feed and 111.32 with 15 percent for the streak, so 111 gold is
// paid.
int GameDataTables::GetBonusGoldPerKill(int tier, int level, int star, int feed, int streak, bool /*isFirstBlood*/) {
    // Single precision on purpose: the payouts are defined by these float steps.
    const float a = Lookup(kKillTierBonus, tier - 1, 25.0f);
    const float b = Lookup(kKillStarBonus, star - 1, 50.0f);
    // A streak of 6 or more lies past the table and gets the fallback of 75 percent, well above
    // the 40 percent for a streak of 5.
    const float c = Lookup(kKillStreakPercent, streak, 75.0f);
    // Each level is worth 2 percent of the tier and star bonuses together.
    float d = (a + b) + (static_cast<float>(2 * level) * (a + b)) / 100.0f;
    d = d + (d * static_cast<float>(feed)) / 100.0f;
    // The streak percentage applies to the amount already raised by level and feed, so the bonuses
    // compound and the order of these float steps can affect the result.
    d = d + (d * c) / 100.0f;
    // The cast cuts off the fraction and does not round: 111.9 would pay 111.
    return static_cast<int>(d);
}

// Map ids count from 1, so map 1 reads entry 0 and pays 600. The current map follows from the
// player's skull count at the time of the call, so a payout read after skulls are added can belong
// to the next map.
int GameDataTables::GetBonusWinGold() const { return Lookup(kWinGold, GetCurrentMapConfig().m_ID - 1, 500); }

} // namespace game
