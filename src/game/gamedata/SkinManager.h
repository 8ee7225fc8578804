#pragma once

#include <filesystem>

#include "game/gamedata/SkinTables.h"
#include "game/util/ServiceSingleton.h"

namespace game {

// The fish and weapon catalogue service: created once at start-up, after GameData (whose skill tables
// its records are checked against), it reads fish.json and weapons.json and answers lookups for the
// whole run (the lookups are those of SkinTables). A fault in the data throws a engine::DataError out of its
// creation.
class SkinManager : public ServiceSingleton<SkinManager>, public SkinTables {
public:
    explicit SkinManager(std::filesystem::path dataDir);

protected:
    void InitService() override;

private:
    std::filesystem::path m_DataDir;
};

} // namespace game
