#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace game {

struct GameText {
    int id = 0;
    std::string text;
};

// The texts of one language, by id.
struct GameTexts {
    std::vector<GameText> gameTexts;
    std::map<int, GameText> gameTextDic;

    // Reads a text table file {"gameTexts": [{"id": .., "text": ..}]} and builds the map; a repeated id
    // is a engine::DataError.
    static GameTexts LoadFile(const std::filesystem::path& file);

    // Rebuilds gameTextDic from gameTexts.
    void Reload();
    // The text of that id, or the empty text.
    const std::string& GetGameTextByID(int id) const;
    void AddGameText(int id, const std::string& text);
};

} // namespace game
