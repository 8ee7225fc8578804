#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/gamedata/CharacterInfor.h"
#include "game/gamedata/GameTypes.h"
#include "game/profile/FishCollector.h"
#include "game/profile/ProfileStore.h"
#include "game/profile/ResourceData.h"
#include "game/profile/WeaponCollector.h"
#include "game/util/ServiceSingleton.h"

namespace engine {
class PreferenceStore;
}

namespace game {

/// The player's profile: resources, owned and selected fish and weapons, skulls, settings and counters.
/// A service: created once at start-up after GameData and SkinManager (whose tables it reads), it loads
/// every stored value when created and writes every change to the preference store before returning,
/// so nothing needs saving at exit. Counter changes raise "UpdateResource". Main thread only.
/// The stored keys and their forms are listed in docs/stored-keys.md.
class PlayerData : public ServiceSingleton<PlayerData> {
public:
    explicit PlayerData(engine::PreferenceStore& preferences);

    // --- Resources ---
    /// FISH and WEAPON add that fish or weapon (`ip.id`; the amount is not used); other kinds add `ip.am`.
    void AddResource(const ItemPackage& ip);
    void AddResources(const std::vector<ItemPackage>& packages);
    /// Adds to the kind's counter and raises "UpdateResource". A kind without a counter is refused with a
    /// warning (the data check keeps such grants out of the tables).
    void AddResource(int amount, ItemType itemType);
    /// Subtracts without any check (callers ask IsEnoughResource first); the counter may go below zero.
    void ConsumeResource(int amount, ItemType itemType);
    void ConsumeResource(int amount, CurrencyType currency);
    void SetResource(int amount, ItemType itemType);
    int GetResourceAmount(ItemType itemType) const;
    bool IsEnoughResource(int amount, ItemType itemType) const;
    bool IsEnoughResource(int amount, CurrencyType currency) const;
    /// The counter of GOLD, GEM, CARD_FISH, CARD_WEAPON, BOX_RARE or BOX_EPIC; nullptr for other kinds.
    ResourceData* GetResourceData(ItemType itemType);
    const ResourceData* GetResourceData(ItemType itemType) const;
    int GetGold() const { return m_Gold.GetAmount(); }
    int GetGem() const { return m_Gem.GetAmount(); }
    void AddGem(int amount) { AddResource(amount, ItemType::GEM); }
    void ConsumeGem(int amount) { ConsumeResource(amount, ItemType::GEM); }
    void ConsumeGold(int amount) { ConsumeResource(amount, ItemType::GOLD); }
    /// A quest reward: GOLD, GEM, CARD_FISH, CARD_WEAPON (and GOLD_SMALL_PACKAGE, which has no counter)
    /// go to their counter; other kinds are ignored.
    void AddItem(const ItemPackage& ip);

    // --- Skulls (one per enemy the player's fish kills; they choose the map) ---
    void CollectSkull();

    // --- Settings ---
    void SetIsMusicOn(bool on);
    void SetIsSoundOn(bool on);
    void SetIsHapticOn(bool on);
    void SetIsFirstTimeOpen(bool opened);

    // --- Selection, level and player record: assign the field, then save it ---
    void SaveStartFish();
    void SaveStartWeapon();
    void SaveCurrentLevel();
    void SavePlayerInfor();

    // --- Matches started, on the stored value (no copy in memory) ---
    void IncreasePlayedGame();
    int GetTotalPlayedGame() const;

    /// Rewrites, in this order, the six counters, the fish and weapon collections and the parts that
    /// follow them in the stored form (bounty quest, refill records).
    void SaveDataToLocal();

    // --- Fish and weapons ---
    /// Appends a new record at level 1, star 1 (also for an id already owned) and stores the collection.
    void AddFish(int id);
    void LevelUpFish(int id) { m_FishCollector.LevelUpFish(id); }
    void StarUpFish(int id) { m_FishCollector.StarUpFish(id); }
    FishPlayerData* GetFishData(int id) { return m_FishCollector.GetFishData(id); }
    /// The record of m_StartFish, or nullptr when it is not owned.
    FishPlayerData* GetSelectedFishData() { return GetFishData(m_StartFish); }
    /// Copies of the records, in collection order.
    std::vector<FishPlayerData> GetOwnedFishes() const { return m_FishCollector.collector; }
    bool IsOwnFish(int id) const { return m_FishCollector.Find(id) != nullptr; }
    /// One more ad watched towards that fish; an id outside the fish table is ignored with a warning.
    void IncreaseFishAdsCount(int id);

    void AddWeapon(int id);
    void LevelUpWeapon(int id) { m_WeaponCollector.LevelUpWeapon(id); }
    void StarUpWeapon(int id) { m_WeaponCollector.StarUpWeapon(id); }
    WeaponPlayerData* GetWeaponData(int id) { return m_WeaponCollector.GetWeaponData(id); }
    WeaponPlayerData* GetSelectWeaponData() { return GetWeaponData(m_StartWeapon); }
    std::vector<WeaponPlayerData> GetOwnedWeapons() const { return m_WeaponCollector.collector; }
    bool IsOwnWeapon(int id) const { return m_WeaponCollector.Find(id) != nullptr; }
    void IncreaseWeaponAdsCount(int id);

    /// The store with the damaged-value rule, for the parts of the profile kept by other classes.
    const ProfileStore& Store() const { return m_Store; }

    CharacterInfor m_PlayerInfor;
    int m_CurrentLevel = 1;
    int m_StartFish = 1;
    int m_StartWeapon = 1;
    int m_SkullCount = 0;
    bool m_IsMusicOn = true;
    bool m_IsSoundOn = true;
    bool m_IsHapticOn = true;
    bool m_IsFirstTimeOpen = false;
    ResourceData m_Gold{ItemType::GOLD, "r_gld", 0};
    ResourceData m_Gem{ItemType::GEM, "r_gm", 0};
    ResourceData m_CardFish{ItemType::CARD_FISH, "r_cf", 0};
    ResourceData m_CardWeapon{ItemType::CARD_WEAPON, "r_cw", 0};
    ResourceData m_BoxRare{ItemType::BOX_RARE, "r_br", 0};
    ResourceData m_BoxEpic{ItemType::BOX_EPIC, "r_be", 0};
    FishCollector m_FishCollector;
    WeaponCollector m_WeaponCollector;
    std::map<int, int> m_FishAdsWatchCount;
    std::map<int, int> m_WeaponAdsWatchCount;

protected:
    void InitService() override;

private:
    void Load();
    void LoadSchemaVersion();
    void LoadPlayerInfor();
    void LoadAdsWatchCounts();
    /// Writes the counts of the WATCH_ADS fish, then of the WATCH_ADS weapons: both maps together.
    void SaveAdsWatchCounts();
    bool LoadSetting(std::string_view key, bool defaultOn) const;
    void SaveSetting(std::string_view key, bool on);
    void AfterResourceChange();

    ProfileStore m_Store;
};

} // namespace game
