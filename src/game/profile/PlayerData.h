#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/SystemClock.h"
#include "game/gamedata/CharacterInfor.h"
#include "game/gamedata/GameTypes.h"
#include "game/gamedata/PlayerProgress.h"
#include "game/profile/FishCollector.h"
#include "game/profile/PreAdsRefills.h"
#include "game/profile/ProfileStore.h"
#include "game/profile/ResourceData.h"
#include "game/profile/WeaponCollector.h"
#include "game/quests/BountyCollector.h"
#include "game/quests/BountyQuest.h"
#include "game/quests/DailyQuestManager.h"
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
class PlayerData : public ServiceSingleton<PlayerData>, public PlayerProgress {
public:
    /// `clock` tells the refills and the daily quests the time; the device clock when none is given.
    explicit PlayerData(engine::PreferenceStore& preferences, const engine::Clock* clock = nullptr);

    // --- Resources ---
    // Every credit runs through one path (Credit below): the counter, "UpdateResource", and the bounty
    // quest for the gold a match pays.
    /// FISH and WEAPON add that fish or weapon (`ip.id`; the amount is not used); other kinds add `ip.am`.
    void AddResource(const ItemPackage& ip);
    void AddResources(const std::vector<ItemPackage>& packages);
    /// A grant (a box, a refill, a quest reward): adds to the kind's counter and raises "UpdateResource";
    /// it counts nothing toward the bounty quest. A kind without a counter is refused with a warning (the
    /// data check keeps such grants out of the tables).
    void AddResource(int amount, ItemType itemType) override;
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
    int GetGold() const { return GetResourceAmount(ItemType::GOLD); }
    int GetGem() const { return GetResourceAmount(ItemType::GEM); }
    /// Gold a match pays (picked up, or claimed at its end): the counter, then the bounty quest.
    void AddGold(int amount);
    /// Gems never count toward the bounty quest.
    void AddGem(int amount);
    void ConsumeGem(int amount) { ConsumeResource(amount, ItemType::GEM); }
    void ConsumeGold(int amount) { ConsumeResource(amount, ItemType::GOLD); }
    /// A quest reward: GOLD, GEM, CARD_FISH, CARD_WEAPON (and GOLD_SMALL_PACKAGE, which has no counter)
    /// go to their counter; other kinds are ignored.
    void AddItem(const ItemPackage& ip);

    // --- Skulls (one per enemy the player's fish kills; they choose the map) ---
    int GetSkullCount() const override { return m_SkullCount; }
    int GetCurrentLevel() const override { return m_CurrentLevel; }
    /// One more skull, counted toward the bounty quest, then stored.
    void CollectSkull();

    // --- Bounty quest and bounty box ---
    /// Loads the stored quest, or makes a new one and stores it.
    void LoadBountyQuest();
    BountyQuest& GetBountyQuest() { return m_BountyQuest; }
    /// Counts toward the quest, stores it and raises "UpdateBountyQuest" (also when the kind differs).
    void CollectBountyQuest(ItemType itemType, int amount);
    /// Pays the reward and stores a new quest. Completion is the caller's check.
    void ClaimBountyQuest();
    BountyCollector& BountyBox() { return m_BountyBox; }

    // --- Settings ---
    void SetIsMusicOn(bool on);
    void SetIsSoundOn(bool on);
    void SetIsHapticOn(bool on);
    void SetIsFirstTimeOpen(bool opened);
    void SetControlsHintShown(bool shown);

    // --- Selection, level and player record: one call sets and stores ---
    void SaveStartFish(int id);
    void SaveStartWeapon(int id);
    void SaveCurrentLevel(int level);
    void SavePlayerInfor();

    // --- Matches started, on the stored value (no copy in memory) ---
    void IncreasePlayedGame();
    int GetTotalPlayedGame() const;

    /// Rewrites, in this order, the six counters, the fish and weapon collections, the bounty quest and
    /// the refill records.
    void SaveDataToLocal();

    // --- Fish and weapons ---
    /// Appends a new record at level 1, star 1 (also for an id already owned) and stores the collection.
    void AddFish(int id);
    /// Also counts a LEVEL_UP for the daily quests.
    void LevelUpFish(int id);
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

    // --- Daily quests (the list, its counting and claims live in m_DailyQuestManager) ---
    /// The day's quests, as the quest screen shows them.
    const DailyQuestManager::QuestList& GetSavedDailyQuests() const { return m_DailyQuestManager->GetDailyQuests(); }
    std::string GetDailyQuestData() const { return m_DailyQuestManager->GetDailyQuestData(); }
    engine::DateTime GetDailyQuestAcceptTime() const { return m_DailyQuestManager->GetDailyQuestAcceptTime(); }
    bool IsGoodToResetDailyQuests() const { return m_DailyQuestManager->IsGoodToResetDailyQuests(); }
    void SaveDailyQuest() { m_DailyQuestManager->SaveDailyQuest(); }
    void AcceptDailyQuest() { m_DailyQuestManager->AcceptDailyQuest(); }
    /// The one way progress reaches the daily quests: `amount` more of `target`, stored at once.
    void CollectDailyQuest(MissionTargetID target, int amount) {
        m_DailyQuestManager->CollectDailyQuest(target, amount);
    }
    /// Claims the completed quest of `target` (the quest screen's claim button): pays, stores at once.
    void ClaimDailyQuest(MissionTargetID target) { m_DailyQuestManager->ClaimDailyQuest(target); }

    // --- Free refills and the free box (m_PreAds; keys "key_arf_c", "key_arf_g", "key_arf_fc", "key_arf_wc") ---
    RewardRefillAds* GetPreAdsReward(std::string_view key) { return m_PreAds->GetPreAdsReward(key); }
    bool IsGoodToClaimPreAds(std::string_view key) { return m_PreAds->IsGoodToClaimPreAds(key); }
    /// Pays one claim of that refill when there is one, then SaveDataToLocal.
    void ClaimPreAds(std::string_view key);
    std::string GetPreAdsTimeToNextClaim(std::string_view key) { return m_PreAds->GetPreAdsTimeToNextClaim(key); }
    bool IsFreeAdsBoxReady() const { return m_PreAds->IsFreeAdsBoxReady(); }
    void ConsumeFreeAdsBox() { m_PreAds->ConsumeFreeAdsBox(); }
    std::string GetNextFreeAdsBoxTime() const { return m_PreAds->GetNextFreeAdsBoxTime(); }

    /// The store with the damaged-value rule, for the parts of the profile kept by other classes.
    const ProfileStore& Store() const { return m_Store; }

    std::unique_ptr<DailyQuestManager> m_DailyQuestManager;
    std::unique_ptr<PreAdsRefills> m_PreAds;
    CharacterInfor m_PlayerInfor;
    // Read freely; changed only through SaveCurrentLevel, SaveStartFish and SaveStartWeapon, which store.
    int m_CurrentLevel = 1;
    int m_StartFish = 1;
    int m_StartWeapon = 1;
    int m_SkullCount = 0;
    bool m_IsMusicOn = true;
    bool m_IsSoundOn = true;
    bool m_IsHapticOn = true;
    bool m_IsFirstTimeOpen = false;
    bool m_ControlsHintShown = false; ///< the first match's hint of the controls has been shown
    BountyQuest m_BountyQuest;
    /// The six counters, each under its own key, in the order they are loaded and saved.
    std::array<ResourceData, 6> m_Resources{{{ItemType::GOLD, "r_gld", 0},
                                             {ItemType::GEM, "r_gm", 0},
                                             {ItemType::CARD_FISH, "r_cf", 0},
                                             {ItemType::CARD_WEAPON, "r_cw", 0},
                                             {ItemType::BOX_RARE, "r_br", 0},
                                             {ItemType::BOX_EPIC, "r_be", 0}}};
    FishCollector m_FishCollector;
    WeaponCollector m_WeaponCollector;
    std::map<int, int> m_FishAdsWatchCount;
    BountyCollector m_BountyBox;
    std::map<int, int> m_WeaponAdsWatchCount;

protected:
    /// Tells the game data that it is the player, then loads.
    void InitService() override;
    void OnDestroy() override;
    /// Advances the refill timers.
    void Update() override;

private:
    void Load();
    void LoadSchemaVersion();
    void LoadPlayerInfor();
    void LoadAdsWatchCounts();
    /// Writes the counts of the WATCH_ADS fish, then of the WATCH_ADS weapons: both maps together.
    void SaveAdsWatchCounts();
    bool LoadSetting(std::string_view key, bool defaultOn) const;
    void SaveSetting(std::string_view key, bool on);
    /// Where a credit comes from: a grant, or a match's pay.
    enum class Earned { Grant, InMatch };
    /// The one credit path. Only gold a match pays counts toward the bounty quest.
    void Credit(int amount, ItemType itemType, Earned earned);
    void AfterResourceChange();

    ProfileStore m_Store;
    engine::SystemClock m_DeviceClock;
    const engine::Clock& m_Clock;
};

} // namespace game
