// Finblade in the browser: the same program as on the desktop, its frames run by the browser's animation
// frames. The page (shell.html) mounts the profile from IndexedDB before main and keeps it there after
// every frame that wrote to it (storage.js).
#include <emscripten.h>

#include <memory>

#include "BrowserNotifier.h"
#include "WebState.h"
#include "app/App.h"

namespace {

game::App& TheApp() {
    static game::App app({.pacesFrames = false, .notifier = [] { return std::make_unique<web::BrowserNotifier>(); }});
    return app;
}

void Step() {
    if (TheApp().Frame()) {
        EM_ASM(Module.finbladeAfterFrame());
        return;
    }
    emscripten_cancel_main_loop();
    const int status = TheApp().Finish();
    EM_ASM({ Module.finbladeExited($0); }, status);
}

} // namespace

extern "C" {

/// The game's state as JSON, for the page's tests: what a player would see, read from the game, not pixels.
EMSCRIPTEN_KEEPALIVE const char* finblade_state() {
    static std::string text;
    text = web::StateJson(TheApp()).dump();
    return text.c_str();
}

/// Runs one frame at once: the page calls it as the tab is hidden, when animation frames stop, so the
/// game goes to the background (pause, store checkpoint) before the browser freezes it.
EMSCRIPTEN_KEEPALIVE void finblade_frame_now() {
    if (TheApp().engine()) TheApp().Frame();
}
}

int main(int argc, char** argv) {
    if (!TheApp().Init(argc, argv)) return TheApp().ExitStatus();
    emscripten_set_main_loop(Step, 0, false);
    return 0;
}
