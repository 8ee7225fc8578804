#include "engine/platform/StopSignal.h"

#include <SDL2/SDL_hints.h>

#include <atomic>
#include <csignal>

namespace engine {

namespace {
std::atomic<int> g_Received{0};
static_assert(std::atomic<int>::is_always_lock_free, "the flag is set from a signal handler");

extern "C" void OnStopSignal(int signal) { g_Received.store(signal); }
} // namespace

void StopSignal::Install() {
    // SDL would turn the signals into a window-close event, which a headless run never reads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    action.sa_flags = SA_RESETHAND; // the second one ends the process, should a frame hang
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

int StopSignal::Received() { return g_Received.load(); }

} // namespace engine
