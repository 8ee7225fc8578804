// The scripted-input parser on any bytes: a script parses or is refused with a DataError, and a parsed
// one plays through to its end into an Input without fault.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/DataError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        engine::ScriptedInput script = engine::ScriptedInput::Parse(text, "fuzz.json");
        engine::Input input;
        input.SetWindowSize({1280, 720});
        for (const float t : {0.0f, 0.01f, 0.5f, 1.0f, 2.0f, 10.0f, 1000.0f, 1e7f, 2e7f, 3e7f}) {
            input.BeginFrame();
            script.Apply(t, input);
        }
    } catch (const engine::DataError&) {}
    return 0;
}
