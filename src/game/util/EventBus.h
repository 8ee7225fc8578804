#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "game/util/ServiceSingleton.h"

namespace game {

using Action = std::function<void()>;

/// A string-keyed event bus (a service singleton). Listeners run synchronously, in the order they were
/// added. Every call before the bus exists, or after it is gone, is ignored — except AddEventNextFrame,
/// which needs the bus. AddEventNextFrame is the one call other threads may make: queued actions run on
/// the main thread in the bus's next frame.
template <class Self>
class EventBus : public ServiceSingleton<Self> {
public:
    using ListenerID = std::uint64_t;

    /// Adds `action` under `eventName`; the returned id removes it again (the same action added twice
    /// runs twice and has two ids).
    static ListenerID StartListening(const std::string& eventName, Action action) {
        Self* bus = ServiceSingleton<Self>::Registered();
        if (!bus) return 0;
        const ListenerID id = bus->m_NextListener++;
        bus->eventDictionary[eventName].push_back({id, std::move(action)});
        return id;
    }

    /// Removes one listener; the name stays registered even when nothing listens any more.
    static void StopListening(const std::string& eventName, ListenerID id) {
        Self* bus = ServiceSingleton<Self>::Registered();
        if (!bus) return;
        auto it = bus->eventDictionary.find(eventName);
        if (it == bus->eventDictionary.end()) return;
        std::erase_if(it->second, [&](const Listener& l) { return l.id == id; });
    }

    static void TriggerEvent(const std::string& eventName) {
        Self* bus = ServiceSingleton<Self>::Registered();
        if (!bus) return;
        auto it = bus->eventDictionary.find(eventName);
        if (it == bus->eventDictionary.end()) return;
        const std::vector<Listener> listeners = it->second; // a listener may add or remove others
        for (const Listener& l : listeners)
            if (l.action) l.action();
    }

    /// Safe from any thread. Returns false (and drops the action) when no bus exists.
    static bool AddEventNextFrame(Action action) {
        Self* bus = ServiceSingleton<Self>::Registered();
        if (!bus) return false;
        std::lock_guard lock(bus->m_QueueLock);
        bus->eventStack.push_back(std::move(action));
        return true;
    }

protected:
    using ServiceSingleton<Self>::ServiceSingleton;

    void Update() override { RunQueue(); }

    /// Runs queued actions, outside the lock; actions queued meanwhile run in the same pass.
    void RunQueue() {
        for (;;) {
            Action next;
            {
                std::lock_guard lock(m_QueueLock);
                if (eventStack.empty()) return;
                next = std::move(eventStack.front());
                eventStack.pop_front();
            }
            if (next) next();
        }
    }

private:
    struct Listener {
        ListenerID id;
        Action action;
    };
    std::map<std::string, std::vector<Listener>> eventDictionary;
    std::deque<Action> eventStack;
    std::mutex m_QueueLock;
    ListenerID m_NextListener = 1;
};

/// The game's bus: "UpdateResource", "UpdateBountyQuest", "UpdateQuest", "UpdateText", ...
class EventManager : public EventBus<EventManager> {
public:
    EventManager() : EventBus(/*detachFromParent=*/true) {}
};

namespace SDK {
/// The service layer's bus: "UpdateRemoteConfigs", "ShowAdsFirstTime", "ActiveAOA", "DeactiveAOA".
class EventManager : public EventBus<EventManager> {
public:
    EventManager() : EventBus(/*detachFromParent=*/false) {}
};
} // namespace SDK

} // namespace game
