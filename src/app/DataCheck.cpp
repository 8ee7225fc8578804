/*
 * Loads the game's tables, compares them with each other and with the sprite and sound files, then
 * builds the world in a headless engine to resolve the names that templates and code ask for.
 * CheckData runs the steps in order and hands the loaded tables, the sound bank and one shared
 * SpriteCheck from step to step. The helpers report a fault by throwing, so the first fault ends
 * the check and CheckData turns it into one message and a false result. The depth decides whether
 * sprites are rasterised and sounds decoded; the other steps are the same at both depths.
 */
#include "app/DataCheck.h"
#include "game/gamedata/FishParts.h"

#include <functional>
#include <optional>
#include <set>
#include <string>

#include "engine/audio/SoundBank.h"
#include "engine/audio/SoundDecoder.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RequiredNames.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/DataError.h"
#include "engine/platform/DataFile.h"
#include "engine/platform/JsonDocument.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Image.h"
#include "game/ads/AdsSettings.h"
#include "game/gamedata/CharacterInfor.h"
#include "game/gamedata/GameDataTables.h"
#include "game/gamedata/NumberText.h"
#include "game/gamedata/SkinTables.h"
#include "game/gamedata/TextTable.h"
#include "app/MainScene.h"
#include "game/services/NotificationTexts.h"
#include "app/Services.h"
#include "game/util/SimplePool.h"

namespace game {

namespace {

using Fail = std::function<void(const std::string&)>;

// Every sprite is parsed once, however often it is named.
class SpriteCheck {
public:
    // The flag is handed on to Sprites::Fault for each name and stays fixed, because a name
    // remembered as good is not examined again at another depth.
    explicit SpriteCheck(bool rasterise) : m_Rasterise(rasterise) {}

    // For sprites named in a data file: the caller's callback reports the fault at the row or node
    // that holds the name.
    void Require(const std::string& name, const Fail& fail) {
        // Counted before the lookup, so Count gives references and not distinct sprites: one name
        // asked for three times adds 3.
        ++m_Count;
        if (m_Good.contains(name)) return;
        if (const auto fault = engine::Sprites::Fault(name, m_Rasterise))
            fail("sprite \"" + name + "\" (" + engine::Sprites::PathOf(name).string() + "): " + *fault);
        // Relies on fail throwing. If a callback returned, the faulty name would be stored as good
        // and pass on its next use.
        m_Good.insert(name);
    }

    // A sprite named by code or by a template: reported at its file, naming who asks for it.
    void RequireFile(const std::string& name, const std::string& askedBy) {
        ++m_Count;
        if (m_Good.contains(name)) return;
        // There is no table cell to point at here, so the error is placed at the sprite's own path
        // with line and column 0. An absent file is worded as never defined; any other fault is
        // quoted as it is.
        if (const auto fault = engine::Sprites::Fault(name, m_Rasterise)) {
            const std::string what = "sprite \"" + name + "\" is " + askedBy;
            throw engine::DataError(engine::Sprites::PathOf(name).string(), 0, 0,
                                    *fault == engine::Sprites::kNoFile ? what + " but never defined"
                                                                       : what + ": " + *fault);
        }
        m_Good.insert(name);
    }

    int Count() const { return m_Count; }

private:
    bool m_Rasterise;
    // Names that have passed, shared by Require and RequireFile, so a sprite accepted for a fish
    // is not examined again for a template.
    std::set<std::string> m_Good;
    int m_Count = 0;
};

// A name the code asks for that nothing defines; reported as the missing thing, then who asks for it.
[[noreturn]] void NeverDefined(const std::string& what, const std::string& missing, const std::string& where) {
    // Line and column are 0 because something that does not exist has no position in a file.
    throw engine::DataError(missing, 0, 0, what + " is referred to by " + where + " but never defined");
}

// Builds the game's world as the start does, in a headless engine of its own, then every template it
// registers once, and resolves every sprite the built objects draw and every name the code asks for.
// Returns the number of templates built.
int CheckRequiredNames(const std::filesystem::path& dataDir, const GameDataTables& tables, const engine::SoundBank& sounds,
                       SpriteCheck& sprites) {
    // Local to this function, so the whole trial world goes away with it on return or on a throw.
    // It has to exist before the services and the scene are built.
    engine::Engine engine(engine::EngineOptions{.headless = true});
    // The pool is reached through static calls and is not owned by this engine, so it is emptied
    // both before the world is built and after the checks; no pooled object is carried from one
    // world into another.
    SimplePool::Clear();
    SDK::AddServices({.dataDir = dataDir});
    BuildMainScene({});

    // Read after the world is built, since building it registers the templates. The list is a
    // copy, so a template registered while the loop runs is not visited.
    const std::vector<std::string> templates = engine::Resources::Names();
    for (const std::string& name : templates) {
        engine::GameObject* object = engine::Instantiate(engine::Resources::Load(name));
        const std::string askedBy = "drawn by template \"" + name + "\"";
        std::vector<engine::SpriteRenderer*> renderers;
        object->GetComponentsInChildren(renderers, true);
        // Unlike an image below, a renderer has no exemption for an empty sprite name: whatever it
        // holds must resolve.
        for (const engine::SpriteRenderer* renderer : renderers) sprites.RequireFile(renderer->sprite, askedBy);
        std::vector<engine::Image*> images;
        object->GetComponentsInChildren(images, true);
        for (const engine::Image* image : images) {
            if (!image->sprite.empty()) sprites.RequireFile(image->sprite, askedBy); // empty: a plain colour
        }
        engine::Destroy(object);
    }
    // A map names its arena by template, so this too can only be checked once the templates are
    // registered. The error points at maps.json and gives the map's id.
    for (const MapConfig& map : tables.m_MapConfigs) {
        if (!engine::Resources::Load(map.m_Map))
            NeverDefined("template \"" + map.m_Map + "\"", (dataDir / "maps.json").string(),
                         "map " + std::to_string(map.m_ID));
    }
    // English alone is enough here, because CheckLanguagesComplete has already made sure that
    // every other language holds each English text.
    const LanguageConfig& english = tables.GetLanguageConfig("EN");
    for (const engine::RequiredName& required : engine::RequiredNames::All()) {
        switch (required.kind) {
        case engine::NameKind::Sprite:
            sprites.RequireFile(required.name, "referred to by " + required.where);
            break;
        case engine::NameKind::Template:
            // Templates are registered by code, so the plain word "templates" stands where a file
            // path would be.
            if (!engine::Resources::Load(required.name))
                NeverDefined("template \"" + required.name + "\"", "templates", required.where);
            break;
        case engine::NameKind::Text: {
            const std::string file = (tables.m_DataDir / "Texts" / "EN.json").string();
            // A text is asked for by its id written as a number. A name that does not parse as one
            // is reported the same way as an id English lacks.
            const auto id = ParseInt(required.name);
            if (!id || !english.gameTexts.gameTextDic.contains(*id))
                NeverDefined("text " + required.name, file, required.where);
            break;
        }
        case engine::NameKind::Sound:
            if (!sounds.Find(required.name))
                NeverDefined("sound \"" + required.name + "\"", (dataDir / "sounds.json").string(), required.where);
            break;
        }
    }
    SimplePool::Clear();
    return static_cast<int>(templates.size());
}

// Every file of the sound table is there; the full check decodes each as the game will.
void CheckSoundFiles(const std::filesystem::path& table, const engine::SoundBank& sounds, bool decode) {
    // The decoder is created only for the full check. Without it, the loop falls back on the
    // static FileFault, which needs no decoder.
    std::optional<engine::SoundDecoder> decoder;
    if (decode) decoder.emplace();
    for (const auto& [name, entry] : sounds.Entries()) {
        const auto fault = decoder ? decoder->Fault(entry) : engine::SoundDecoder::FileFault(entry);
        if (fault)
            throw engine::DataError(entry.file.string(), 0, 0,
                                    "sound \"" + name + "\" of " + table.string() + ": " + *fault);
    }
}

// Serves both the fish and the weapon skill tables, which share the column name Sprite. A fault is
// reported through the row, so the message can name the cell.
void CheckSkillIcons(const std::filesystem::path& file, SpriteCheck& sprites) {
    const TextTable table(engine::ReadDataFile(file), file.string());
    for (const TextTableRow& row : table.Rows()) {
        sprites.Require(row.GetText("Sprite"), [&](const std::string& message) { row.Fail("Sprite", message); });
    }
}

// The file is read a second time as JSON because the loaded skin records are used for the sprite
// names and the nodes for reporting. The two are paired by index, so SkinTables must keep the
// records in file order and drop none.
void CheckFishSprites(const std::filesystem::path& file, const SkinTables& skins, SpriteCheck& sprites) {
    const engine::JsonDocument document = engine::JsonDocument::Load(file);
    const std::vector<engine::JsonNode> nodes = document.Root().Get("m_FishStaticDatas").Items();
    const auto& fish = skins.m_FishSkinData.m_FishStaticDatas;
    for (std::size_t i = 0; i < fish.size(); ++i) {
        const Fail fail = [&](const std::string& message) { nodes[i].Get("m_ID").Fail(message); };
        // Each fish adds two references per star, its body sprite and its GetSkrull sprite, so ten
        // fish add 60 to the count. Both getters are dereferenced directly and must have a value
        // for stars 1 to 3.
        for (int star = 1; star <= 3; ++star) {
            sprites.Require(*skins.GetFishSprite(fish[i].m_ID, star), fail);
            sprites.Require(*fish[i].GetSkrull(star), fail);
        }
    }
}

// Pairs records with nodes by index as CheckFishSprites does, with one sprite per star. A fault is
// reported at the weapon's m_ID, whichever star it concerns.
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
    // The names are taken straight from the JSON, so the error lands on the sprite member itself
    // and not on an id beside it.
    const engine::JsonDocument document = engine::JsonDocument::Load(file);
    for (const engine::JsonNode& node : document.Root().Get(list).Items()) {
        const engine::JsonNode sprite = node.Get(member);
        sprites.Require(sprite.AsString(), [&](const std::string& message) { sprite.Fail(message); });
    }
}

// The inventory charges the lists; the text cost tables answer GameData's cost lookups. Both must agree.
void CheckCostsAgree(const std::filesystem::path& skinFile, const char* list, const UpgradeCostConfig& table) {
    const engine::JsonDocument document = engine::JsonDocument::Load(skinFile);
    const std::vector<engine::JsonNode> costs = document.Root().Get(list).Items();
    // The level is the index, so entry 0 is not compared and the list must hold at least
    // kLastPricedLevel + 1 entries. If entry 3 says 500 while the table says 450 for level 3, the
    // check stops there with both prices in the message.
    for (int level = 1; level <= GameDataTables::kLastPricedLevel; ++level) {
        const int listed = costs[static_cast<std::size_t>(level)].AsInt();
        if (listed != table.GetCost(level)) {
            costs[static_cast<std::size_t>(level)].Fail("price " + std::to_string(listed) + " differs from " +
                                                        table.textSource + " (level " + std::to_string(level) +
                                                        " costs " + std::to_string(table.GetCost(level)) + ")");
        }
    }
}

// Every language must hold every text English has.
void CheckLanguagesComplete(const GameDataTables& tables) {
    // Works one way only: a text that another language has and English lacks is not reported.
    const LanguageConfig& english = tables.GetLanguageConfig("EN");
    for (const LanguageConfig& language : tables.m_LanguageConfigs) {
        for (const GameText& text : english.gameTexts.gameTexts) {
            if (language.gameTexts.gameTextDic.contains(text.id)) continue;
            // A missing text has no position, so the error points at the start of that language's
            // file.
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
        // As many bots as names is still accepted: with 20 names, 20 bots pass and 21 fail. The
        // cast turns a negative count into a huge one, so that is refused as well.
        if (static_cast<std::size_t>(size.AsInt()) > names.size()) {
            size.Fail("more bots than bot names (" + std::to_string(names.size()) + ")");
        }
    }
}

} // namespace

bool CheckData(const std::filesystem::path& dataDir, const std::filesystem::path& assetsDir, std::ostream& report,
               DataCheckDepth depth) {
    // Nothing may escape from here, because App::Init calls this outside its own try blocks and
    // expects a plain true or false.
    try {
        // Set before any sprite is looked up, as sprite names are resolved to files under this
        // root.
        engine::Sprites::SetRoot(assetsDir);
        GameDataTables tables;
        tables.Load(dataDir);
        SkinTables skins;
        // The skins are loaded against the tables, so the tables must be filled first.
        skins.Load(dataDir, &tables);
        const std::vector<CharacterInfor> botNames = CharacterInfor::LoadList(dataDir / "bot_names.json");
        SDK::NotificationTexts::Load(dataDir / "notifications.json");

        CheckCostsAgree(dataDir / "fish.json", "m_UpgradeFishCost", tables.m_UpgradeFishCostConfig);
        CheckCostsAgree(dataDir / "weapons.json", "m_UpgradeWeaponCost", tables.m_UpgradeWeaponCostConfig);
        CheckLanguagesComplete(tables);
        CheckEnoughBotNames(dataDir / "maps.json", botNames);
        // The result is dropped: loading is the check, as a bad file throws. The notification
        // texts above and the fish parts below are treated the same way.
        SDK::AdsSettings::Load(dataDir / "ads.json");

        // One instance serves all the steps below, which spares repeated work and makes its count
        // cover the tables, the templates and the code.
        SpriteCheck sprites(depth == DataCheckDepth::Full);
        CheckFishSprites(dataDir / "fish.json", skins, sprites);
        CheckWeaponSprites(dataDir / "weapons.json", skins, sprites);
        CheckSkillIcons(dataDir / "fish_skills.csv", sprites);
        CheckSkillIcons(dataDir / "weapon_skills.csv", sprites);
        CheckListedSprites(dataDir / "item_sprites.json", "m_ItemSprites", "sprite", sprites);
        CheckListedSprites(dataDir / "country_flags.json", "m_CountryFlagList", "m_CountryFlag", sprites);
        FishParts::Load(assetsDir / "fish_parts.json");
        const engine::SoundBank sounds = engine::SoundBank::Load(dataDir / "sounds.json", assetsDir / "sounds");
        CheckSoundFiles(dataDir / "sounds.json", sounds, depth == DataCheckDepth::Full);
        // Runs last because it needs the tables, the sound bank and the sprites already accepted.
        const int templates = CheckRequiredNames(dataDir, tables, sounds, sprites);

        // Written at both depths, but a normal start shows the report only when the check fails.
        report << "Data check passed: " << skins.GetFishStaticDataCount() << " fish, "
               << skins.GetWeaponStaticDataCount() << " weapons, " << tables.m_MapConfigs.size() << " maps, "
               << tables.m_LanguageConfigs.size() << " language configurations, " << botNames.size() << " bot names, "
               << templates << " templates, " << sprites.Count() << " sprite references, " << sounds.Entries().size()
               << " sounds, "
               << engine::RequiredNames::All().size() << " names asked for by code.\n";
        return true;
    } catch (const engine::DataError& error) {
        report << error.what() << "\n";
        return false;
    } catch (const std::exception& error) {
        // A fault the checks above did not foresee is still a fault of the data, reported once.
        report << dataDir.string() << ": the data check stopped: " << error.what() << "\n";
        return false;
    } catch (...) {
        report << dataDir.string() << ": the data check stopped on an unknown fault\n";
        return false;
    }
}

} // namespace game
