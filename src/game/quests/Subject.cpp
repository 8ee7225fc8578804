/*
 * Keeps a list of observer pointers and passes each notification, as text or as a number, to them
 * in turn.
 */
#include "game/quests/Subject.h"

#include <algorithm>

namespace game {

void Subject::addObserver(Observer& observer) { observers.push_back(&observer); }

void Subject::removeObserver(Observer& observer) {
    if (auto it = std::find(observers.begin(), observers.end(), &observer); it != observers.end()) observers.erase(it);
}

void Subject::clearObserver() { observers.clear(); }

void Subject::Notify(MissionTargetID id, const std::string& info) {
    // An observer must not add or remove observers from inside onNotify, since that could
    // invalidate this loop.
    for (Observer* observer : observers) observer->onNotify(id, info);
}

void Subject::Notify(MissionTargetID id, int amount) {
    for (Observer* observer : observers) observer->onNotify(id, amount);
}

} // namespace game
