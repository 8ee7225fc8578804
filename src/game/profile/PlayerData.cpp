/*
 * Holds the player's saved state in memory and writes changes through to the profile store.
 * InitService ties it to GameData, makes the daily quests and runs Load, which fills in defaults
 * for what is absent. Grants and spending pass through the resource counters and then trigger
 * "UpdateResource", on which the menu counters redraw; gold earned in a match also advances the
 * bounty quest. Most simple setters store their value at once, while SaveDataToLocal stores the
 * counters, collections, bounty quest and pre-ads together.
 */
#include "game/profile/PlayerData.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include <limits>

#include "engine/platform/PreferenceStore.h"
#include "game/gamedata/GameData.h"
#include "game/gamedata/PlayableRange.h"
#include "game/gamedata/SkinManager.h"
#include "game/profile/Keys.h"
#include "game/profile/StoredJson.h"
#include "game/util/EventBus.h"
#include "game/util/SaturatingAdd.h"

namespace game {

namespace {

constexpr int kBountyBoxTarget = 10;

// Kind "Fish_" and id 3 give "key_ads_watch_count_Fish_3".
std::string AdsWatchKey(std::string_view kind, int id) {
    return std::string(Keys::key_ads_watch_count_) + std::string(kind) + std::to_string(id);
}

} // namespace

PlayerData::PlayerData(engine::PreferenceStore& preferences, const engine::Clock* clock)
    : m_Store(preferences), m_Clock(clock ? *clock : m_DeviceClock) {
    // The counters keep the address of this object's own store, so they depend on the profile
    // staying where it is.
    for (ResourceData& counter : m_Resources) counter.m_Store = &m_Store;
    // GameData must exist by now, as its refill settings are read here. Rewards return through
    // AddResource, which can also grant fish and weapons.
    m_PreAds = std::make_unique<PreAdsRefills>(GameData::Instance().m_PreAdsRefillConfig, m_Store, m_Clock,
                                               [this](const ItemPackage& ip) { AddResource(ip); });
}

void PlayerData::InitService() {
    GameData& data = GameData::Instance();
    data.m_Player = this; // the bounty quest made while loading already follows the stored skulls
    m_DailyQuestManager = std::make_unique<DailyQuestManager>(m_Store, m_Clock, data);
    // Daily rewards go through AddItem, which passes on counted kinds only, and are stored
    // straight away.
    m_DailyQuestManager->m_PayReward = [this](const ItemPackage& ip) {
        AddItem(ip);
        SaveDataToLocal();
    };
    Load();
    // The daily list needs the quest table and the profile, both loaded now.
    m_DailyQuestManager->Load();
}

void PlayerData::OnDestroy() {
    // GameData may already be gone at shutdown, or may point to another profile by then; only a
    // link to this object is cleared.
    if (GameData::Exists() && GameData::Instance().m_Player == this) GameData::Instance().m_Player = nullptr;
}

void PlayerData::Update() { m_PreAds->Update(); }

void PlayerData::Load() {
    // This must come first: the loads below may write defaults, and for a newer profile the
    // version check has to switch the store to memory before that.
    LoadSchemaVersion();
    LoadPlayerInfor();
    m_CurrentLevel = m_Store.ReadInt(Keys::key_current_level, 1, 1, playable::kMaxLevel);
    // The two selections are read without a range, since only the catalogue check further down can
    // tell whether they exist.
    m_StartFish = m_Store.ReadInt(Keys::key_start_fish, 1);
    m_StartWeapon = m_Store.ReadInt(Keys::key_start_weapon, 1);
    m_SkullCount = m_Store.ReadInt(Keys::key_skull_count, 0, 0, std::numeric_limits<int>::max());
    LoadAdsWatchCounts();
    m_IsMusicOn = LoadSetting(Keys::key_is_music_on, true);
    m_IsSoundOn = LoadSetting(Keys::key_is_sound_on, true);
    m_IsHapticOn = LoadSetting(Keys::key_is_haptic_on, true);
    m_IsFirstTimeOpen = LoadSetting(Keys::key_is_first_time_open, false);
    m_ControlsHintShown = LoadSetting(Keys::key_controls_hint_shown, false);
    LoadBountyQuest();
    for (ResourceData& counter : m_Resources) counter.Load();
    // Ids in no table (an edited save) are left out; without the catalogue (some tests) every id is taken.
    const SkinManager* skins = SkinManager::Exists() ? &SkinManager::Instance() : nullptr;
    const auto isFish = [skins](int id) { return !skins || skins->GetFishStaticData(id) != nullptr; };
    const auto isWeapon = [skins](int id) { return !skins || skins->GetWeaponStaticData(id) != nullptr; };
    // The collections load before the selections are checked, because the fallback takes their
    // first record; Load leaves at least one record in each, so front() is valid.
    m_FishCollector.Load(m_Store, isFish);
    m_WeaponCollector.Load(m_Store, isWeapon);
    // A selection of no fish or weapon at all plays the first one owned (one not owned the match handles).
    if (!isFish(m_StartFish)) {
        const int first = m_FishCollector.collector.front().id;
        spdlog::warn("Stored value {} = {} is no fish; fish {} is played", Keys::key_start_fish, m_StartFish, first);
        // Only the value in memory is replaced; the stored selection stays until SaveStartFish
        // writes a new one.
        m_StartFish = first;
    }
    if (!isWeapon(m_StartWeapon)) {
        const int first = m_WeaponCollector.collector.front().id;
        spdlog::warn("Stored value {} = {} is no weapon; weapon {} is played", Keys::key_start_weapon, m_StartWeapon,
                     first);
        m_StartWeapon = first;
    }
    m_BountyBox.Load(m_Store, std::string(Keys::key_bounty_box), kBountyBoxTarget);
    m_PreAds->LoadPreAds();
}

void PlayerData::LoadSchemaVersion() {
    // Nothing to migrate yet: version 1 is the first stored form.
    const int version = m_Store.ReadInt(Keys::key_schema_version, 0);
    // An absent version reads as 0 and is stamped with the current one.
    if (version <= 0) {
        m_Store.WriteInt(Keys::key_schema_version, Keys::kSchemaVersion);
    } else if (version > Keys::kSchemaVersion) {
        // A newer game's profile may hold what this one cannot read; writing over it would lose that.
        spdlog::error("The profile was saved by a newer version of the game (stored form {}, this game reads {}): "
                      "it is played as far as it is understood and left as it is; this run's changes are not kept",
                      version, Keys::kSchemaVersion);
        // From here on writes stay in memory, so the newer profile on disk is not overwritten.
        m_Store.Preferences().KeepChangesInMemory();
    }
}

void PlayerData::LoadPlayerInfor() {
    if (auto infor = m_Store.ReadRecord<CharacterInfor>(Keys::key_player_ingame_data)) {
        m_PlayerInfor = std::move(*infor);
        return;
    }
    // An absent or unreadable record is replaced by the default, which is stored at once.
    m_PlayerInfor = CharacterInfor::CreateDefaut();
    SavePlayerInfor();
}

void PlayerData::LoadAdsWatchCounts() {
    m_FishAdsWatchCount.clear();
    m_WeaponAdsWatchCount.clear();
    if (!SkinManager::Exists()) return; // without the catalogue (some tests) no fish counts its ads
    const SkinManager& skins = SkinManager::Instance();
    // Each fish in the table gets an entry, whatever its unlock type; IncreaseFishAdsCount relies
    // on this to tell known ids from unknown ones.
    for (const FishStaticData& fish : skins.m_FishSkinData.m_FishStaticDatas)
        m_FishAdsWatchCount[fish.m_ID] = m_Store.ReadInt(AdsWatchKey("Fish_", fish.m_ID), 0, 0, playable::kMaxCost);
    for (const WeaponStaticData& weapon : skins.m_WeaponSkinData.m_WeaponStaticDatas)
        m_WeaponAdsWatchCount[weapon.m_ID] =
            m_Store.ReadInt(AdsWatchKey("Weapon_", weapon.m_ID), 0, 0, playable::kMaxCost);
}

void PlayerData::SaveAdsWatchCounts() {
    if (!SkinManager::Exists()) return;
    const SkinManager& skins = SkinManager::Instance();
    for (const FishStaticData& fish : skins.m_FishSkinData.m_FishStaticDatas) {
        // Only items unlocked by ads have their count stored; a count for another item lasts for
        // this run only.
        if (fish.m_UnlockType == UnlockSkinType::WATCH_ADS)
            m_Store.WriteInt(AdsWatchKey("Fish_", fish.m_ID), m_FishAdsWatchCount[fish.m_ID]);
    }
    for (const WeaponStaticData& weapon : skins.m_WeaponSkinData.m_WeaponStaticDatas) {
        if (weapon.m_UnlockType == UnlockSkinType::WATCH_ADS)
            m_Store.WriteInt(AdsWatchKey("Weapon_", weapon.m_ID), m_WeaponAdsWatchCount[weapon.m_ID]);
    }
}

bool PlayerData::LoadSetting(std::string_view key, bool defaultOn) const {
    // Only 1 is on: any other stored number reads as off.
    return m_Store.ReadInt(key, defaultOn ? 1 : 0) == 1;
}

void PlayerData::SaveSetting(std::string_view key, bool on) { m_Store.WriteInt(key, on ? 1 : 0); }

// --- Resources ---

void PlayerData::AddResource(const ItemPackage& ip) {
    // Fish and weapons are granted by id as one new record, and the package's amount is not read
    // for them. Other kinds are added to a counter by amount.
    switch (ip.it) {
    case ItemType::WEAPON:
        AddWeapon(ip.id);
        break;
    case ItemType::FISH:
        AddFish(ip.id);
        break;
    default:
        AddResource(ip.am, ip.it);
        break;
    }
}

void PlayerData::AddResources(const std::vector<ItemPackage>& packages) {
    for (const ItemPackage& ip : packages) AddResource(ip);
}

void PlayerData::AddResource(int amount, ItemType itemType) { Credit(amount, itemType, Earned::Grant); }

// Gold added here counts as earned in the match and so advances the bounty quest. Gold from
// AddResource does not, which keeps a bounty's own gold reward from feeding the next bounty.
void PlayerData::AddGold(int amount) { Credit(amount, ItemType::GOLD, Earned::InMatch); }

void PlayerData::AddGem(int amount) { Credit(amount, ItemType::GEM, Earned::Grant); }

void PlayerData::Credit(int amount, ItemType itemType, Earned earned) {
    // A kind without a counter is logged and dropped before any event or bounty progress.
    ResourceData* counter = GetResourceData(itemType);
    if (!counter) {
        spdlog::warn("The profile keeps no count of {}: a grant of {} is not kept", EnumName(itemType), amount);
        return;
    }
    counter->Add(amount);
    // The event follows the change, since listeners read the new amount as they redraw.
    AfterResourceChange();
    if (earned == Earned::InMatch && itemType == ItemType::GOLD) CollectBountyQuest(ItemType::GOLD, amount);
}

void PlayerData::ConsumeResource(int amount, ItemType itemType) {
    ResourceData* counter = GetResourceData(itemType);
    if (!counter) return;
    // Nothing tells the caller whether the balance was enough; IsEnoughResource is there to ask
    // beforehand.
    counter->Consume(amount);
    AfterResourceChange();
}

void PlayerData::ConsumeResource(int amount, CurrencyType currency) {
    // Any currency other than GEM is charged as gold.
    ConsumeResource(amount, currency == CurrencyType::GEM ? ItemType::GEM : ItemType::GOLD);
}

void PlayerData::SetResource(int amount, ItemType itemType) {
    ResourceData* counter = GetResourceData(itemType);
    if (!counter) return;
    counter->Set(amount);
    AfterResourceChange();
}

int PlayerData::GetResourceAmount(ItemType itemType) const {
    const ResourceData* counter = GetResourceData(itemType);
    return counter ? counter->GetAmount() : 0;
}

bool PlayerData::IsEnoughResource(int amount, ItemType itemType) const {
    const ResourceData* counter = GetResourceData(itemType);
    // A kind without a counter is never enough, not even for an amount of 0.
    return counter && counter->IsEnough(amount);
}

bool PlayerData::IsEnoughResource(int amount, CurrencyType currency) const {
    return IsEnoughResource(amount, currency == CurrencyType::GEM ? ItemType::GEM : ItemType::GOLD);
}

ResourceData* PlayerData::GetResourceData(ItemType itemType) {
    // Casting const away is allowed here because this overload runs on a non-const profile.
    return const_cast<ResourceData*>(std::as_const(*this).GetResourceData(itemType));
}

const ResourceData* PlayerData::GetResourceData(ItemType itemType) const {
    const auto counter = std::find_if(m_Resources.begin(), m_Resources.end(),
                                      [&](const ResourceData& r) { return r.itemType == itemType; });
    return counter == m_Resources.end() ? nullptr : &*counter;
}

void PlayerData::AddItem(const ItemPackage& ip) {
    // Narrower than AddResource: fish, weapons and any kind not listed are ignored without a
    // message.
    switch (ip.it) {
    case ItemType::GOLD:
    case ItemType::GEM:
    case ItemType::CARD_FISH:
    case ItemType::CARD_WEAPON:
    case ItemType::GOLD_SMALL_PACKAGE:
        AddResource(ip.am, ip.it);
        break;
    default:
        break;
    }
}

void PlayerData::AfterResourceChange() { EventManager::TriggerEvent("UpdateResource"); }

// --- Skulls, settings, selection ---

void PlayerData::CollectSkull() {
    // The count stops at the largest int instead of wrapping to a negative number.
    m_SkullCount = SaturatingAdd(m_SkullCount, 1);
    CollectBountyQuest(ItemType::SKRULL, 1);
    m_Store.WriteInt(Keys::key_skull_count, m_SkullCount);
}

// --- Bounty ---

void PlayerData::LoadBountyQuest() {
    if (auto stored = BountyQuest::Load(m_Store, Keys::key_bounty_quest)) {
        m_BountyQuest = std::move(*stored);
        return;
    }
    m_BountyQuest = BountyQuest{};
    m_BountyQuest.CreateNew(GameData::Instance(), std::string(Keys::key_bounty_quest));
    // The new quest is stored at once, so the next start finds this one instead of making another.
    m_BountyQuest.Save(m_Store);
}

void PlayerData::CollectBountyQuest(ItemType itemType, int amount) {
    m_BountyQuest.CollectItem(itemType, amount);
    // Progress is stored on every collect, before listeners are told.
    m_BountyQuest.Save(m_Store);
    EventManager::TriggerEvent("UpdateBountyQuest");
}

void PlayerData::ClaimBountyQuest() {
    // The reward must be paid before CreateNew replaces the quest that holds it. Completion is not
    // tested here, so the caller has to know the quest is finished.
    AddResource(m_BountyQuest.reward);
    m_BountyQuest.CreateNew(GameData::Instance());
    m_BountyQuest.Save(m_Store);
    EventManager::TriggerEvent("UpdateBountyQuest");
}

void PlayerData::SetIsMusicOn(bool on) {
    m_IsMusicOn = on;
    SaveSetting(Keys::key_is_music_on, on);
}

void PlayerData::SetIsSoundOn(bool on) {
    m_IsSoundOn = on;
    SaveSetting(Keys::key_is_sound_on, on);
}

void PlayerData::SetIsHapticOn(bool on) {
    m_IsHapticOn = on;
    SaveSetting(Keys::key_is_haptic_on, on);
}

void PlayerData::SetIsFirstTimeOpen(bool opened) {
    m_IsFirstTimeOpen = opened;
    SaveSetting(Keys::key_is_first_time_open, opened);
}

void PlayerData::SetControlsHintShown(bool shown) {
    m_ControlsHintShown = shown;
    SaveSetting(Keys::key_controls_hint_shown, shown);
}

void PlayerData::SaveStartFish(int id) {
    // The id is taken as given; the next Load checks it against the catalogue.
    m_StartFish = id;
    m_Store.WriteInt(Keys::key_start_fish, id);
}

void PlayerData::SaveStartWeapon(int id) {
    m_StartWeapon = id;
    m_Store.WriteInt(Keys::key_start_weapon, id);
}

void PlayerData::SaveCurrentLevel(int level) {
    // No range is applied here, but the next Load reads the level into 1..kMaxLevel.
    m_CurrentLevel = level;
    m_Store.WriteInt(Keys::key_current_level, level);
}
void PlayerData::SavePlayerInfor() { m_Store.WriteRecord(Keys::key_player_ingame_data, m_PlayerInfor); }

void PlayerData::IncreasePlayedGame() {
    // The total has no copy in memory: it is read, raised by one and written back each time.
    m_Store.WriteInt(Keys::key_player_total_played_game, SaturatingAdd(GetTotalPlayedGame(), 1));
}

int PlayerData::GetTotalPlayedGame() const {
    return m_Store.ReadInt(Keys::key_player_total_played_game, 0, 0, std::numeric_limits<int>::max());
}

void PlayerData::SaveDataToLocal() {
    // Settings, selections, level and skulls are not repeated here, because their own methods
    // store them when they change.
    for (ResourceData& counter : m_Resources) counter.Save();
    m_FishCollector.Save();
    m_WeaponCollector.Save();
    m_BountyQuest.Save(m_Store);
    m_PreAds->SavePreAds();
}

void PlayerData::ClaimPreAds(std::string_view key) {
    m_PreAds->ClaimPreAds(key);
    // The claim may pay out through the AddResource callback, so everything is stored together
    // afterwards.
    SaveDataToLocal();
}

// --- Fish and weapons ---

void PlayerData::LevelUpFish(int id) {
    m_FishCollector.LevelUpFish(id);
    // The daily quest counts the level-up only when the fish is owned; an unknown id changes no
    // record and earns no progress.
    if (GetFishData(id)) CollectDailyQuest(MissionTargetID::LEVEL_UP, 1);
}

void PlayerData::AddFish(int id) {
    FishPlayerData fish;
    fish.Init(id, 1, 1);
    // The record is appended without looking for the id. If the fish is already owned, lookups go
    // on using the earlier record.
    m_FishCollector.Add(fish);
    m_FishCollector.Save();
}

void PlayerData::AddWeapon(int id) {
    WeaponPlayerData weapon;
    weapon.Init(id, 1, 1);
    m_WeaponCollector.Add(weapon);
    m_WeaponCollector.Save();
}

void PlayerData::IncreaseFishAdsCount(int id) {
    // Looked up with find because operator[] would create an entry for an id that is in no table.
    const auto count = m_FishAdsWatchCount.find(id);
    if (count == m_FishAdsWatchCount.end()) {
        spdlog::warn("No fish {} in the fish table: its watched ads are not counted", id);
        return;
    }
    count->second = SaturatingAdd(count->second, 1);
    SaveAdsWatchCounts();
}

void PlayerData::IncreaseWeaponAdsCount(int id) {
    // Unknown ids are refused as for fish, which also covers a run without the catalogue, where
    // the map is empty.
    const auto count = m_WeaponAdsWatchCount.find(id);
    if (count == m_WeaponAdsWatchCount.end()) {
        spdlog::warn("No weapon {} in the weapon table: its watched ads are not counted", id);
        return;
    }
    count->second = SaturatingAdd(count->second, 1);
    SaveAdsWatchCounts();
}

} // namespace game
