// Finblade: the desktop entry point. The program runs frames in a loop until it is asked to stop.
#include "app/App.h"
#include "engine/platform/DesktopNotifier.h"

int main(int argc, char** argv) {
    game::App app({.pacesFrames = true,
                   .notifier = [] { return std::make_unique<engine::DesktopNotifier>("Finblade"); }});
    if (!app.Init(argc, argv)) return app.ExitStatus();
    while (app.Frame()) {
    }
    return app.Finish();
}
