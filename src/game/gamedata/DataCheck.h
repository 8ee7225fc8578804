#pragma once

#include <filesystem>
#include <iostream>

namespace game {

// Parses every table of `dataDir` as the game does at start-up, checks the tables against each other
// and checks that every sprite they name exists as `assetsDir`/sprites/<name>.svg. Stops at the first
// fault, which it writes to `report` as "file:line:column: message", and returns false; on success it
// writes one summary line and returns true.
bool CheckData(const std::filesystem::path& dataDir, const std::filesystem::path& assetsDir,
               std::ostream& report = std::cerr);

} // namespace game
