#pragma once
#include "engine/core/Assert.h"

namespace engine {

/// Makes T "the current one": the latest T constructed and still alive is current, and destroying it makes
/// the one before current again (tests and tools may nest a second engine). T derives from
/// CurrentInstance<T> and is neither copied nor moved.
template <class T>
class CurrentInstance {
public:
    CurrentInstance(const CurrentInstance&) = delete;
    CurrentInstance& operator=(const CurrentInstance&) = delete;

    /// The current T; one must exist (a broken invariant otherwise).
    static T& Current() {
        ENGINE_ASSERT(s_Current, "no current instance");
        return static_cast<T&>(*s_Current);
    }
    static bool HasCurrent() { return s_Current != nullptr; }

protected:
    CurrentInstance() : m_Previous(s_Current) { s_Current = this; }
    ~CurrentInstance() { s_Current = m_Previous; }
    /// The current T, or null; for static members that work without one.
    static T* CurrentOrNull() { return static_cast<T*>(s_Current); }

private:
    // The base, not T: a T is only a T once its constructor has run.
    static inline CurrentInstance* s_Current = nullptr;
    CurrentInstance* m_Previous;
};

} // namespace engine
