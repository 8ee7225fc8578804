#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace game {

// A participant's name and country ("VietNam"; "None" for none).
struct CharacterInfor {
    std::string m_Name;
    std::string m_Country;

    static CharacterInfor CreateDefaut() { return {"Player", "None"}; }

    // Reads the bot name table {"m_Datas": [{"m_Name": .., "m_Country": ..}]}. Names must be unique and
    // countries must be Country names; otherwise a engine::DataError.
    static std::vector<CharacterInfor> LoadList(const std::filesystem::path& file);
};

} // namespace game
