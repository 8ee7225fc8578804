/*
 * Reports a broken invariant on stderr and ends the process.
 */
#include "engine/core/Assert.h"

#include <cstdio>
#include <cstdlib>

namespace engine {

void AssertFailed(const char* condition, std::string_view message, const char* file, int line) {
    // A string_view need not be null-terminated, so its length bounds the print.
    std::fprintf(stderr, "%s:%d: broken invariant (%s): %.*s\n", file, line, condition,
                 static_cast<int>(message.size()), message.data());
    std::fflush(stderr);
    std::abort();
}

} // namespace engine
