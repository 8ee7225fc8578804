#pragma once
#include <string>
#include <vector>

namespace game::SDK {

/// Ad unit ids of one kind, in order of preference; a failed load moves on to the next, a success goes back
/// to the first.
struct AdsID {
    std::vector<std::string> ids;
    int currentID = 0;

    /// The id in use; empty when the list is.
    std::string ID() const {
        return currentID >= 0 && currentID < static_cast<int>(ids.size()) ? ids[static_cast<std::size_t>(currentID)]
                                                                          : std::string();
    }
    void ChangeID() { currentID = currentID + 1 >= static_cast<int>(ids.size()) ? 0 : currentID + 1; }
    void Refresh() { currentID = 0; }
    bool IsActive() const { return !ids.empty(); }
};

} // namespace game::SDK
