#pragma once

#include <string>

namespace game {

class ProfileStore;

/// The bounty box counter: progress toward the bounty box, stored as an int under its key.
class BountyCollector {
public:
    /// Reads `collected` from `key` (default 0) and sets the target.
    void Load(const ProfileStore& store, std::string key, int target);
    std::string GetProgressString() const;
    float GetProgress() const;
    bool IsGoodToGetReward() const { return collected >= targetAmount; }
    /// Adds `amount` while below the target (the result may pass it) and stores it.
    void Collect(int amount);
    /// Starts again from 0 and stores it.
    void Consume();
    void Save() const;

    std::string key = "key_b_b";
    int collected = 0;
    int targetAmount = 10;

private:
    const ProfileStore* m_Store = nullptr;
};

} // namespace game
