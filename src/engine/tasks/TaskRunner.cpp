/*
 * Picks the runner at compile time: Emscripten builds get the frame-sliced one, other builds the
 * one with its own thread.
 */
#include "engine/tasks/TaskRunner.h"

#include "engine/tasks/FrameTaskRunner.h"
#include "engine/tasks/ThreadTaskRunner.h"

namespace engine {

std::unique_ptr<TaskRunner> TaskRunner::Create(std::string name) {
#ifdef __EMSCRIPTEN__
    return std::make_unique<FrameTaskRunner>(std::move(name)); // built without threads
#else
    return std::make_unique<ThreadTaskRunner>(std::move(name));
#endif
}

} // namespace engine
