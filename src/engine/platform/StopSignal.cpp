#include "engine/platform/StopSignal.h"

#include <SDL2/SDL_hints.h>

#include <atomic>
#include <csignal>

namespace engine {

namespace {
std::atomic<int> g_Received{0};
std::atomic<int> g_Count{0};
static_assert(std::atomic<int>::is_always_lock_free, "the flags are set from a signal handler");

/// From the third request on the usual action ends the process.
constexpr int kRequestsBeforeExit = 3;

extern "C" void OnStopSignal(int signal) {
    int expected = 0;
    g_Received.compare_exchange_strong(expected, signal);
    if (g_Count.fetch_add(1) + 1 >= kRequestsBeforeExit) {
        std::signal(signal, SIG_DFL); // both calls are safe in a signal handler
        std::raise(signal);
    }
}
} // namespace

void StopSignal::Install() {
    // SDL would turn the signals into a window-close event, which a headless run never reads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    // A handler holds the other stop signal back on its thread; the count is atomic because another
    // thread may take a signal at the same moment.
    sigaddset(&action.sa_mask, SIGTERM);
    sigaddset(&action.sa_mask, SIGINT);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

int StopSignal::Received() { return g_Received.load(); }

} // namespace engine
