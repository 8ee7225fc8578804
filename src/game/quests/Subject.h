#pragma once
#include <string>
#include <vector>

#include "game/quests/Observer.h"

namespace game {

/// A progress source: notifies its observers, in the order they were added. Observers are not owned
/// and must be removed before they go.
class Subject {
public:
    virtual ~Subject() = default;

    /// Appends; an observer added twice is notified twice.
    void addObserver(Observer& observer);
    /// Removes the first occurrence only.
    void removeObserver(Observer& observer);
    void clearObserver();

    virtual void Notify(MissionTargetID id, const std::string& info);
    virtual void Notify(MissionTargetID id, int amount);
    virtual bool AnyToClaim() const { return false; }

protected:
    std::vector<Observer*> observers;
};

} // namespace game
