/*
 * Validates the authored data beyond what the loaders refuse by themselves. CheckData loads the
 * tables, then the skins that need them and the bot names, and only then runs the checks between
 * tables and the sprite checks, which rely on the loaded values. Several checks open a JSON file
 * again, because an error must be raised on the node that holds the bad value. One SpriteCheck
 * passes through the sprite checks and gathers the count for the summary line. The first DataError
 * ends the run.
 */
#include "game/gamedata/DataCheck.h"

#include <functional>
#include <string>

#include "engine/platform/DataError.h"
#include "engine/platform/DataFile.h"
#include "engine/platform/JsonDocument.h"
#include "game/gamedata/CharacterInfor.h"
#include "game/gamedata/GameDataTables.h"
#include "game/gamedata/SkinTables.h"
#include "game/gamedata/TextTable.h"

namespace game {

namespace {

using Fail = std::function<void(const std::string&)>;

class SpriteCheck {
public:
    explicit SpriteCheck(std::filesystem::path spritesDir) : m_SpritesDir(std::move(spritesDir)) {}

    // Leaves the error to the caller's `fail`, which knows the table position that named the
    // sprite. The count is of references, not of distinct files: a sprite named by two rows counts
    // twice.
    void Require(const std::string& name, const Fail& fail) {
        const std::filesystem::path file = m_SpritesDir / (name + ".svg");
        if (!std::filesystem::is_regular_file(file)) fail("sprite \"" + name + "\" has no file " + file.string());
        ++m_Count;
    }

    int Count() const { return m_Count; }

private:
    std::filesystem::path m_SpritesDir;
    int m_Count = 0;
};

void CheckSkillIcons(const std::filesystem::path& file, SpriteCheck& sprites) {
    const TextTable table(engine::ReadDataFile(file), file.string());
    for (const TextTableRow& row : table.Rows()) {
        // The lambda borrows `row`, so it must not outlive this pass of the loop; Require calls it
        // before returning and does not keep it.
        sprites.Require(row.GetText("Sprite"), [&](const std::string& message) { row.Fail("Sprite", message); });
    }
}

void CheckFishSprites(const std::filesystem::path& file, const SkinTables& skins, SpriteCheck& sprites) {
    const engine::JsonDocument document = engine::JsonDocument::Load(file);
    // Position i must mean the same fish here and in the loaded list, since errors about fish[i]
    // are raised on nodes[i].
    const std::vector<engine::JsonNode> nodes = document.Root().Get("m_FishStaticDatas").Items();
    const auto& fish = skins.m_FishSkinData.m_FishStaticDatas;
    for (std::size_t i = 0; i < fish.size(); ++i) {
        const Fail fail = [&](const std::string& message) { nodes[i].Get("m_ID").Fail(message); };
        for (int star = 1; star <= 3; ++star) {
            // Relies on every fish having a sprite and a skull for stars 1 to 3, as both optionals
            // are dereferenced directly. For skulls that means at least three entries in
            // m_Skrulls.
            sprites.Require(*skins.GetFishSprite(fish[i].m_ID, star), fail);
            sprites.Require(*fish[i].GetSkrull(star), fail);
        }
    }
}

// Works like CheckFishSprites, but with one sprite per star, so 4 weapons add 12 to the count.
void CheckWeaponSprites(const std::filesystem::path& file, const SkinTables& skins, SpriteCheck& sprites) {
    const engine::JsonDocument document = engine::JsonDocument::Load(file);
    const std::vector<engine::JsonNode> nodes = document.Root().Get("m_WeaponStaticDatas").Items();
    const auto& weapons = skins.m_WeaponSkinData.m_WeaponStaticDatas;
    for (std::size_t i = 0; i < weapons.size(); ++i) {
        for (int star = 1; star <= 3; ++star) {
            sprites.Require(*weapons[i].GetWeaponSprite(star),
                            [&](const std::string& message) { nodes[i].Get("m_ID").Fail(message); });
        }
    }
}

// Sprites named by the member `member` of every element of the list `list`.
void CheckListedSprites(const std::filesystem::path& file, const char* list, const char* member, SpriteCheck& sprites) {
    const engine::JsonDocument document = engine::JsonDocument::Load(file);
    for (const engine::JsonNode& node : document.Root().Get(list).Items()) {
        // The member's node is kept, not just its text, so that the error points at the sprite
        // name itself.
        const engine::JsonNode sprite = node.Get(member);
        sprites.Require(sprite.AsString(), [&](const std::string& message) { sprite.Fail(message); });
    }
}

// The inventory charges the lists; the text cost tables answer GameData's cost lookups. Both must agree.
void CheckCostsAgree(const std::filesystem::path& skinFile, const char* list, const UpgradeCostConfig& table) {
    const engine::JsonDocument document = engine::JsonDocument::Load(skinFile);
    // The list is indexed by level, so level 1 is costs[1] and entry 0 is not compared. It
    // therefore needs at least kLastPricedLevel + 1 entries.
    const std::vector<engine::JsonNode> costs = document.Root().Get(list).Items();
    for (int level = 1; level <= GameDataTables::kLastPricedLevel; ++level) {
        const int listed = costs[static_cast<std::size_t>(level)].AsInt();
        // GameDataTables::Load has already refused a cost table that lacks one of these levels.
        if (listed != table.GetCost(level)) {
            costs[static_cast<std::size_t>(level)].Fail("price " + std::to_string(listed) + " differs from " +
                                                        table.textSource + " (level " + std::to_string(level) +
                                                        " costs " + std::to_string(table.GetCost(level)) + ")");
        }
    }
}

// Every language must hold every text English has.
void CheckLanguagesComplete(const GameDataTables& tables) {
    // This finds a real "EN" entry and not the fallback language, because loading always appends
    // one with that code.
    const LanguageConfig& english = tables.GetLanguageConfig("EN");
    for (const LanguageConfig& language : tables.m_LanguageConfigs) {
        for (const GameText& text : english.gameTexts.gameTexts) {
            if (language.gameTexts.gameTextDic.contains(text.id)) continue;
            throw engine::DataError((tables.m_DataDir / "Texts" / (language.languageCode + ".json")).string(), 1, 1,
                                    "no text with id " + std::to_string(text.id) + " (English has one)");
        }
    }
}

// The roster gives every bot its own name, so each map needs enough names for its bots.
void CheckEnoughBotNames(const std::filesystem::path& mapsFile, const std::vector<CharacterInfor>& names) {
    const engine::JsonDocument document = engine::JsonDocument::Load(mapsFile);
    for (const engine::JsonNode& node : document.Root().Get("m_MapConfigs").Items()) {
        const engine::JsonNode size = node.Get("m_MaxCharacter");
        // The cast cannot meet a negative number, as loading the same file has refused maps with
        // fewer than 5 participants. With 10 participants, 10 names pass and 9 fail.
        if (static_cast<std::size_t>(size.AsInt()) > names.size()) {
            size.Fail("more bots than bot names (" + std::to_string(names.size()) + ")");
        }
    }
}

} // namespace

bool CheckData(const std::filesystem::path& dataDir, const std::filesystem::path& assetsDir, std::ostream& report) {
    try {
        GameDataTables tables;
        tables.Load(dataDir);
        SkinTables skins;
        // The skins are given a pointer to `tables`, which is declared first and so is destroyed
        // after them.
        skins.Load(dataDir, &tables);
        const std::vector<CharacterInfor> botNames = CharacterInfor::LoadList(dataDir / "bot_names.json");

        CheckCostsAgree(dataDir / "fish.json", "m_UpgradeFishCost", tables.m_UpgradeFishCostConfig);
        CheckCostsAgree(dataDir / "weapons.json", "m_UpgradeWeaponCost", tables.m_UpgradeWeaponCostConfig);
        CheckLanguagesComplete(tables);
        CheckEnoughBotNames(dataDir / "maps.json", botNames);

        SpriteCheck sprites(assetsDir / "sprites");
        CheckFishSprites(dataDir / "fish.json", skins, sprites);
        CheckWeaponSprites(dataDir / "weapons.json", skins, sprites);
        CheckSkillIcons(dataDir / "fish_skills.csv", sprites);
        CheckSkillIcons(dataDir / "weapon_skills.csv", sprites);
        CheckListedSprites(dataDir / "item_sprites.json", "m_ItemSprites", "sprite", sprites);
        CheckListedSprites(dataDir / "country_flags.json", "m_CountryFlagList", "m_CountryFlag", sprites);

        report << "Data check passed: " << skins.GetFishStaticDataCount() << " fish, "
               << skins.GetWeaponStaticDataCount() << " weapons, " << tables.m_MapConfigs.size() << " maps, "
               << tables.m_LanguageConfigs.size() << " language configurations, " << botNames.size() << " bot names, "
               << sprites.Count() << " sprite references.\n";
        return true;
    } catch (const engine::DataError& error) {
        // Only a DataError becomes a report. Another exception, such as the
        // std::filesystem::filesystem_error that is_regular_file can throw, passes on to the
        // caller.
        report << error.what() << "\n";
        return false;
    }
}

} // namespace game
