#pragma once

#include <filesystem>
#include <iostream>

namespace game {

// Parses every table of `dataDir` as the game does at start-up and checks the tables against each
// other; parses every sprite they name under `assetsDir`/sprites; builds the game's world and every
// template it registers once, headless, and resolves every sprite those draw and every name the code
// asks for (engine/core/RequiredNames.h); checks that every sound of data/sounds.json is in
// `assetsDir`/sounds and decodes, and that every sound the code names is in the table. Stops at the first fault, which it writes to `report` as
// "file:line:column: message", and returns false; on success it writes one summary line and returns true.
// No fault escapes: an unforeseen one is reported the same way.
//
// At every start the game runs the check without rasterising the sprites (DataCheckDepth::Start): that
// is nine tenths of the check's time, and a sprite the rasteriser refuses is still logged and drawn as
// a placeholder at play; nor does it decode the sounds (only their files must be there). --check-data
// rasterises and decodes every one.
enum class DataCheckDepth { Start, Full };
bool CheckData(const std::filesystem::path& dataDir, const std::filesystem::path& assetsDir,
               std::ostream& report = std::cerr, DataCheckDepth depth = DataCheckDepth::Full);

} // namespace game
