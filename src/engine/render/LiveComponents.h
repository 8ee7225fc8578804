#pragma once
#include <algorithm>
#include <vector>

#include "engine/core/SceneManager.h"

namespace engine {

/// The living components of one kind, in creation order, each remembering the world it was created in,
/// so the renderer can walk its own world's sprites without asking the scenes for every component.
/// A component adds itself in its constructor and removes itself in its destructor.
template <class T>
class LiveComponents {
public:
    struct Item {
        T* component;
        SceneManager* world;
    };

    static void Add(T* component) {
        Items().push_back({component, SceneManager::HasCurrent() ? &SceneManager::Current() : nullptr});
    }
    static void Remove(T* component) {
        std::erase_if(Items(), [&](const Item& i) { return i.component == component; });
    }
    /// Components of `world` that are enabled on active, living objects, in creation order.
    static std::vector<T*> Active(const SceneManager& world) {
        std::vector<T*> out;
        for (const Item& i : Items())
            if (i.world == &world && i.component->isActiveAndEnabled() && !i.component->gameObject().IsDestroyed())
                out.push_back(i.component);
        return out;
    }

private:
    static std::vector<Item>& Items() {
        static std::vector<Item> items;
        return items;
    }
};

} // namespace engine
