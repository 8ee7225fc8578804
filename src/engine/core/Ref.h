#pragma once
#include <memory>

namespace engine {

/// A non-owning reference to an object of the scene that knows when its target was destroyed:
/// a destroyed object counts as missing, so `Get()` returns nullptr from the moment Destroy is called.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : m_Ptr(target) {
        if (target) m_Life = target->Lifetime();
    }
    template <class U>
    Ref(const Ref<U>& other) : m_Ptr(other.Get()) {
        if (m_Ptr) m_Life = m_Ptr->Lifetime();
    }

    T* Get() const { return m_Life.expired() ? nullptr : m_Ptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }
    void Reset() { *this = Ref(); }

private:
    T* m_Ptr = nullptr;
    std::weak_ptr<void> m_Life;
};

} // namespace engine
