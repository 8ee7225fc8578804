#pragma once
#include <string_view>

/// ENGINE_ASSERT(condition, message): a check of an invariant whose breach would corrupt state silently (a
/// spawn of a template never registered, a component added to a destroyed object, an index out of range).
/// Active in debug builds, and so in the sanitizer builds the tests run; compiled out of release builds, so
/// the condition must have no side effects.
#ifdef NDEBUG
#define ENGINE_ASSERT(condition, message) static_cast<void>(0)
#else
#define ENGINE_ASSERT(condition, message)                                                                              \
    ((condition) ? static_cast<void>(0) : ::engine::AssertFailed(#condition, message, __FILE__, __LINE__))
#endif

namespace engine {

/// Says which invariant broke, and where, then aborts.
[[noreturn]] void AssertFailed(const char* condition, std::string_view message, const char* file, int line);

} // namespace engine
