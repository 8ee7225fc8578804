/*
 * Loads one language's texts from a JSON table and answers lookups by id. LoadFile collects the
 * entries in a list, failing at the second use of an id, and Reload then copies them into the map
 * that lookups read. A text added later is therefore not found until Reload runs again.
 */
#include "game/gamedata/GameTexts.h"
#include "game/gamedata/PlayableRange.h"

#include <set>

#include "engine/platform/JsonDocument.h"

namespace game {

GameTexts GameTexts::LoadFile(const std::filesystem::path& file) {
    const engine::JsonDocument document = engine::JsonDocument::Load(file);
    const engine::JsonNode root = document.Root();
    root.CheckKeys({"gameTexts"});
    GameTexts texts;
    std::set<int> ids;
    for (const engine::JsonNode& node : root.Get("gameTexts").Items()) {
        node.CheckKeys({"id", "text"});
        const int id = node.Get("id").AsInt(0, playable::kMaxTextId);
        if (!ids.insert(id).second) node.Get("id").Fail("repeated text id " + std::to_string(id));
        texts.AddGameText(id, node.Get("text").AsString());
    }
    texts.Reload();
    return texts;
}

void GameTexts::Reload() {
    gameTextDic.clear();
    // A later entry with the same id replaces an earlier one here; only LoadFile rejects repeats.
    for (const GameText& text : gameTexts) gameTextDic[text.id] = text;
}

const std::string& GameTexts::GetGameTextByID(int id) const {
    static const std::string empty;
    const auto found = gameTextDic.find(id);
    return found == gameTextDic.end() ? empty : found->second.text;
}

void GameTexts::AddGameText(int id, const std::string& text) { gameTexts.push_back({id, text}); }

} // namespace game
