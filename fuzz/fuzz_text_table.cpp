// The text-table reader on any bytes: it reads every cell as text, whole number and number, or refuses
// the table with a DataError; nothing else may happen.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/platform/DataError.h"
#include "game/gamedata/TextTable.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        const game::TextTable table(text, "fuzz.csv");
        for (const game::TextTableRow& row : table.Rows()) {
            for (const std::string& column : table.Header()) {
                row.GetText(column);
                try {
                    row.GetInt(column);
                } catch (const engine::DataError&) {}
                try {
                    row.GetFloat(column);
                } catch (const engine::DataError&) {}
            }
        }
    } catch (const engine::DataError&) {}
    return 0;
}
