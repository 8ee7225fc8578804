/*
 * Loads the fish and weapon catalogues from JSON and answers lookups by id, sprite name, price
 * position or chance. Load builds each catalogue in a local config, reading the records, then
 * checking their ids, then reading prices and recipes, and stores it once it is complete. Ids are
 * checked before recipes because recipes refer to records through the same first-match search that
 * the lookups use. Lookups scan plain vectors and answer an unknown key with null, none or 0.
 */
#include "game/gamedata/SkinTables.h"

#include <algorithm>

#include "engine/platform/JsonDocument.h"
#include "game/gamedata/EnumValue.h"
#include "game/gamedata/GameDataTables.h"
#include "game/gamedata/PlayableRange.h"

namespace game {

namespace {

// Loading and lookup both build the name here; a second spelling elsewhere would make
// GetFishSprite miss.
std::string FishSpriteName(int id, int star) { return "Fish_" + std::to_string(id) + "_lv_" + std::to_string(star); }
std::string WeaponSpriteName(int id, int star) {
    return "Weapon_" + std::to_string(id) + "_Level_" + std::to_string(star);
}

// The fields fish and weapon records share; `node` is the record.
template <typename Record>
void ReadCommon(const engine::JsonNode& node, Record& record) {
    record.m_ID = node.Get("m_ID").AsInt(1, playable::kMaxId);
    record.m_Name = node.Get("m_Name").AsString();
    // Read without bounds, so that a wrong tier gets the message below, which names the three
    // allowed values.
    record.m_Tier = node.Get("m_Tier").AsInt();
    record.m_Rarity = EnumValue<Rarity>(node.Get("m_Rarity"));
    record.m_UnlockType = EnumValue<UnlockSkinType>(node.Get("m_UnlockType"));
    record.m_UnlockCost = node.Get("m_UnlockCost").AsInt(0, playable::kMaxCost);
    record.m_SkillID = node.Get("m_SkillID").AsInt(0, playable::kMaxId);
    if (record.m_ID < 1) node.Get("m_ID").Fail("an id must be 1 or more");
    if (record.m_Name.empty()) node.Get("m_Name").Fail("a name cannot be empty");
    if (record.m_Tier < 1 || record.m_Tier > 3) node.Get("m_Tier").Fail("a tier must be 1, 2 or 3");
    if (record.m_UnlockCost < 0) node.Get("m_UnlockCost").Fail("a cost cannot be negative");
    // An ad unlock completes when the count of views equals the cost, so it needs at least one view.
    if (record.m_UnlockType == UnlockSkinType::WATCH_ADS && record.m_UnlockCost < 1) {
        node.Get("m_UnlockCost").Fail("an ad unlock needs at least 1 view");
    }
}

// Returns the first match as a pointer into `records`, which stays valid until that vector
// changes. RequireUniqueIDs relies on the first-match order.
template <typename Record>
const Record* FindByID(const std::vector<Record>& records, int id) {
    for (const Record& record : records) {
        if (record.m_ID == id) return &record;
    }
    return nullptr;
}

template <typename Record>
void RequireUniqueIDs(const std::vector<Record>& records, const std::vector<engine::JsonNode>& nodes,
                      const engine::JsonNode& list) {
    for (std::size_t i = 0; i < records.size(); ++i) {
        // A repeated id finds the earlier record: if records 0 and 2 share an id, the search for
        // record 2 returns record 0, and the fault is placed at the later one. `nodes` must run
        // parallel to `records` for this.
        if (FindByID(records, records[i].m_ID) != &records[i]) {
            nodes[i].Get("m_ID").Fail("repeated id " + std::to_string(records[i].m_ID));
        }
    }
    // Every new profile starts with item 1.
    if (FindByID(records, 1) == nullptr) list.Fail("id 1 (the starting item) is missing");
}

std::vector<int> ReadCostList(const engine::JsonNode& node) {
    std::vector<int> costs;
    for (const engine::JsonNode& item : node.Items()) {
        costs.push_back(item.AsInt(0, playable::kMaxCost));
        const std::size_t position = costs.size() - 1;
        // Position 0 is not charged, so it may be 0; a 0 further on would make a level-up free.
        if (costs.back() < 0 || (position >= 1 && costs.back() == 0)) item.Fail("a level-up price must be positive");
    }
    // Position 59 must exist, so 60 entries are the least; a longer list is accepted.
    if (costs.size() <= static_cast<std::size_t>(SkinTables::kLastPricedPosition)) {
        node.Fail("the list must price positions 0 to " + std::to_string(SkinTables::kLastPricedPosition) + " (" +
                  std::to_string(SkinTables::kLastPricedPosition + 1) + " entries)");
    }
    return costs;
}

// Recipes: one per item of tier 2 or 3, made of two distinct items of the tier below.
template <typename Record>
std::vector<Recipe> ReadRecipes(const engine::JsonNode& node, const std::vector<Record>& records,
                                const std::vector<engine::JsonNode>& recordNodes) {
    std::vector<Recipe> recipes;
    for (const engine::JsonNode& item : node.Items()) {
        item.CheckKeys({"m_IDOutput", "m_IDInput1", "m_IDInput2"});
        const Recipe recipe{item.Get("m_IDOutput").AsInt(), item.Get("m_IDInput1").AsInt(),
                            item.Get("m_IDInput2").AsInt()};
        // The output is resolved first because its tier decides which inputs are allowed.
        const Record* output = FindByID(records, recipe.m_IDOutput);
        if (output == nullptr) item.Get("m_IDOutput").Fail("no item with id " + std::to_string(recipe.m_IDOutput));
        if (output->m_Tier < 2) item.Get("m_IDOutput").Fail("tier-1 items have no recipe");
        // The current recipe is not in the list yet, so any match is a true duplicate. FindRecipe
        // returns the first match and would hide a second one.
        for (const Recipe& earlier : recipes) {
            if (earlier.m_IDOutput == recipe.m_IDOutput)
                item.Get("m_IDOutput").Fail("a second recipe for the same item");
        }
        // Going through the key rather than the recipe's fields lets a fault point at the input
        // that caused it.
        for (const char* key : {"m_IDInput1", "m_IDInput2"}) {
            const int id = item.Get(key).AsInt();
            const Record* input = FindByID(records, id);
            if (input == nullptr) item.Get(key).Fail("no item with id " + std::to_string(id));
            // A tier-3 item takes two tier-2 items, and those take tier-1 items. As tiers fall at
            // every step, recipes cannot form a circle.
            if (input->m_Tier != output->m_Tier - 1)
                item.Get(key).Fail("an input must be one tier below the item it makes");
        }
        if (recipe.m_IDInput1 == recipe.m_IDInput2) item.Get("m_IDInput2").Fail("the two inputs must differ");
        recipes.push_back(recipe);
    }
    // The reverse check: the loop above proves that each recipe is valid, this one that no item
    // above tier 1 lacks one. Together they give such items exactly one recipe.
    for (std::size_t i = 0; i < records.size(); ++i) {
        const bool hasRecipe = std::any_of(recipes.begin(), recipes.end(),
                                           [&](const Recipe& r) { return r.m_IDOutput == records[i].m_ID; });
        if (records[i].m_Tier > 1 && !hasRecipe)
            recordNodes[i].Get("m_Tier").Fail("an item above tier 1 needs a recipe");
    }
    return recipes;
}

// `skills` may be null; the check that each skill has a row is then skipped, while the rule
// linking skill id and fish id still holds.
FishSkinConfig LoadFish(const std::filesystem::path& file, const GameDataTables* skills) {
    const engine::JsonDocument document = engine::JsonDocument::Load(file);
    const engine::JsonNode root = document.Root();
    root.CheckKeys({"m_FishStaticDatas", "m_UpgradeFishCost", "m_FishRecipes"});
    FishSkinConfig config;
    const engine::JsonNode list = root.Get("m_FishStaticDatas");
    // Kept beside the records in the same order, so that later checks over the whole list can
    // still point at the entry at fault.
    const std::vector<engine::JsonNode> nodes = list.Items();
    for (const engine::JsonNode& node : nodes) {
        node.CheckKeys(
            {"m_ID", "m_Name", "m_Tier", "m_Rarity", "m_UnlockType", "m_UnlockCost", "m_SkillID", "m_SkillName"});
        FishStaticData fish;
        ReadCommon(node, fish);
        fish.m_SkillName = node.Get("m_SkillName").AsString();
        // In a match a fish's skill is the row of its id − 1; the inventory shows m_SkillID.
        if (fish.m_SkillID != fish.m_ID - 1) node.Get("m_SkillID").Fail("the skill of fish i is skill i - 1");
        if (skills && skills->GetSkillConfigData(fish.m_SkillID) == nullptr) {
            node.Get("m_SkillID").Fail("no row " + std::to_string(fish.m_SkillID) + " in the fish skill table");
        }
        // Names are derived from the id, not read from the file: fish 3 gets "Fish_3_lv_1" to
        // "Fish_3_lv_3" and "Skull_3_1" to "Skull_3_3". Index 0 of the fish's own lists is star 1.
        for (int star = 1; star <= 3; ++star) {
            fish.m_Models.push_back(FishSpriteName(fish.m_ID, star));
            fish.m_Skrulls.push_back("Skull_" + std::to_string(fish.m_ID) + "_" + std::to_string(star));
            config.m_FishSprites.push_back(FishSpriteName(fish.m_ID, star));
        }
        // Moved last, since the names above still need the record's id.
        config.m_FishStaticDatas.push_back(std::move(fish));
    }
    // Must come before the recipes: with a repeated id, a recipe would be checked against the
    // first record alone.
    RequireUniqueIDs(config.m_FishStaticDatas, nodes, list);
    config.m_UpgradeFishCost = ReadCostList(root.Get("m_UpgradeFishCost"));
    config.m_FishRecipes = ReadRecipes(root.Get("m_FishRecipes"), config.m_FishStaticDatas, nodes);
    return config;
}

// Follows the same order as LoadFish but has its own skill rule: a weapon may have no skill, and
// its skill id is otherwise its own id, not one less.
WeaponSkinConfig LoadWeapons(const std::filesystem::path& file, const GameDataTables* skills) {
    const engine::JsonDocument document = engine::JsonDocument::Load(file);
    const engine::JsonNode root = document.Root();
    root.CheckKeys({"m_WeaponStaticDatas", "m_UpgradeWeaponCost", "m_WeaponRecipes"});
    WeaponSkinConfig config;
    const engine::JsonNode list = root.Get("m_WeaponStaticDatas");
    const std::vector<engine::JsonNode> nodes = list.Items();
    for (const engine::JsonNode& node : nodes) {
        node.CheckKeys({"m_ID", "m_Name", "m_Tier", "m_Rarity", "m_UnlockType", "m_UnlockCost", "m_SkillID"});
        WeaponStaticData weapon;
        ReadCommon(node, weapon);
        // The skill button fires the skill of the weapon's id; the inventory shows m_SkillID.
        if (weapon.m_SkillID != 0 && weapon.m_SkillID != weapon.m_ID) {
            node.Get("m_SkillID").Fail("a weapon's skill is its own id, or 0 for none");
        }
        // Skill 0 means none, so no row is looked up for it.
        if (skills && weapon.m_SkillID != 0 && skills->GetSkillWeaponConfigData(weapon.m_SkillID) == nullptr) {
            node.Get("m_SkillID").Fail("no row " + std::to_string(weapon.m_SkillID) + " in the weapon skill table");
        }
        for (int star = 1; star <= 3; ++star) {
            weapon.m_Sprites.push_back(WeaponSpriteName(weapon.m_ID, star));
            config.m_WeaponSprites.push_back(WeaponSpriteName(weapon.m_ID, star));
        }
        config.m_WeaponStaticDatas.push_back(std::move(weapon));
    }
    RequireUniqueIDs(config.m_WeaponStaticDatas, nodes, list);
    config.m_UpgradeWeaponCost = ReadCostList(root.Get("m_UpgradeWeaponCost"));
    config.m_WeaponRecipes = ReadRecipes(root.Get("m_WeaponRecipes"), config.m_WeaponStaticDatas, nodes);
    return config;
}

// Confirms that the name was registered at load; star 4 or an unknown id gives none.
std::optional<std::string> FindSprite(const std::vector<std::string>& sprites, const std::string& name) {
    if (std::find(sprites.begin(), sprites.end(), name) == sprites.end()) return std::nullopt;
    return name;
}

// The sign is tested before the cast to an unsigned index. A result of 0 can mean outside the list
// or a position 0 priced at 0.
int CostAt(const std::vector<int>& costs, int level) {
    return level >= 0 && static_cast<std::size_t>(level) < costs.size() ? costs[static_cast<std::size_t>(level)] : 0;
}

// Tier-1 items have no recipe, so null is a normal answer that callers must handle.
const Recipe* FindRecipe(const std::vector<Recipe>& recipes, int id) {
    for (const Recipe& recipe : recipes) {
        if (recipe.m_IDOutput == id) return &recipe;
    }
    return nullptr;
}

template <typename Record>
int RandomID(const std::vector<Record>& records, engine::Random& random) {
    // RangeInt excludes its upper end, so the index stays below the size, but an empty list has no
    // index to draw. Loaded ids start at 1, so 0 cannot be mistaken for a record.
    if (records.empty()) return 0;
    return records[static_cast<std::size_t>(random.RangeInt(0, static_cast<int>(records.size())))].m_ID;
}

} // namespace

// Each loader returns a finished config or throws, so a fault in fish.json leaves both stored
// tables as they were. One in weapons.json comes after the fish were replaced. Pointers from
// earlier lookups do not survive a reload.
void SkinTables::Load(const std::filesystem::path& dataDir, const GameDataTables* skills) {
    m_FishSkinData = LoadFish(dataDir / "fish.json", skills);
    m_WeaponSkinData = LoadWeapons(dataDir / "weapons.json", skills);
}

const FishStaticData* SkinTables::GetFishStaticData(int id) const {
    return FindByID(m_FishSkinData.m_FishStaticDatas, id);
}

const WeaponStaticData* SkinTables::GetWeaponStaticData(int id) const {
    return FindByID(m_WeaponSkinData.m_WeaponStaticDatas, id);
}

int SkinTables::GetRandomFishID(engine::Random& random) const {
    return RandomID(m_FishSkinData.m_FishStaticDatas, random);
}

int SkinTables::GetRandomWeaponID(engine::Random& random) const {
    return RandomID(m_WeaponSkinData.m_WeaponStaticDatas, random);
}

std::optional<std::string> SkinTables::GetFishSprite(int id, int star) const {
    return FindSprite(m_FishSkinData.m_FishSprites, FishSpriteName(id, star));
}

std::optional<std::string> SkinTables::GetWeaponSprite(int id, int star) const {
    return FindSprite(m_WeaponSkinData.m_WeaponSprites, WeaponSpriteName(id, star));
}

// `level` is the position in the price list, not the level alone: level 5 at star 2 is position
// 25.
int SkinTables::GetFishUpgradeCost(int level) const { return CostAt(m_FishSkinData.m_UpgradeFishCost, level); }

int SkinTables::GetWeaponUpgradeCost(int level) const { return CostAt(m_WeaponSkinData.m_UpgradeWeaponCost, level); }

const Recipe* SkinTables::GetFishRecipe(int id) const { return FindRecipe(m_FishSkinData.m_FishRecipes, id); }

const Recipe* SkinTables::GetWeaponRecipe(int id) const { return FindRecipe(m_WeaponSkinData.m_WeaponRecipes, id); }

} // namespace game
