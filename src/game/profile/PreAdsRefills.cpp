/*
 * Holds four timed refills and a free-box timer, all sharing one store and one clock. A caller
 * names a refill by its key; GetPreAdsReward turns that key into the member, and the claim, check
 * and countdown calls go through it, so an unknown key ends there quietly. The constructor builds
 * the defaults, LoadPreAds then replaces them with what was stored, and Update moves them on.
 */
#include "game/profile/PreAdsRefills.h"

#include "game/profile/Keys.h"

namespace game {

namespace {
RewardRefillAds Default(std::string_view key, const RefillDefault& refill, const ProfileStore& store,
                        const engine::Clock& clock) {
    return RewardRefillAds(std::string(key), refill.max, refill.refillTime, refill.reward, store, clock);
}
} // namespace

// The refills take the store and clock parameters rather than m_Store and m_Clock, because those
// members are declared after them and are not yet set while the refills are built.
PreAdsRefills::PreAdsRefills(const PreAdsRefillConfig& defaults, const ProfileStore& store, const engine::Clock& clock,
                             std::function<void(const ItemPackage&)> pay)
    : m_FreePreAdsGoldRefill(Default(Keys::key_preads_gold, defaults.m_FreePreAdsGoldRefill, store, clock)),
      m_FreePreAdsGemRefill(Default(Keys::key_preads_gem, defaults.m_FreePreAdsGemRefill, store, clock)),
      m_FreePreAdsFishCardRefill(
          Default(Keys::key_preads_fish_card, defaults.m_FreePreAdsFishCardRefill, store, clock)),
      m_FreePreAdsWeaponCardRefill(
          Default(Keys::key_preads_weapon_card, defaults.m_FreePreAdsWeaponCardRefill, store, clock)),
      m_FreeAdsBoxRefill(kFreeBoxSeconds, 1, std::string(Keys::key_ads_box), store, clock), m_Store(store),
      m_Clock(clock), m_Pay(std::move(pay)) {}

void PreAdsRefills::LoadPreAds() {
    for (RewardRefillAds* refill : {&m_FreePreAdsGoldRefill, &m_FreePreAdsGemRefill, &m_FreePreAdsFishCardRefill,
                                    &m_FreePreAdsWeaponCardRefill}) {
        // The key given by the constructor selects the record, and a stored record replaces the
        // whole refill, including the default maximum, time and reward.
        if (auto stored = RewardRefillAds::Load(refill->key, m_Store, m_Clock))
            *refill = std::move(*stored);
        else
            refill->time.Load(); // a record lost or never stored: the timer's own keys still hold its state
    }
    m_FreeAdsBoxRefill.Load();
}

// The free-box timer is not written here, although LoadPreAds loads it.
void PreAdsRefills::SavePreAds() const {
    m_FreePreAdsGoldRefill.Save();
    m_FreePreAdsGemRefill.Save();
    m_FreePreAdsFishCardRefill.Save();
    m_FreePreAdsWeaponCardRefill.Save();
}

void PreAdsRefills::Update() {
    m_FreePreAdsGemRefill.Update();
    m_FreePreAdsGoldRefill.Update();
    m_FreePreAdsFishCardRefill.Update();
    m_FreePreAdsWeaponCardRefill.Update();
    m_FreeAdsBoxRefill.PreloadData();
}

// The pointer leads to a member of this object, so it must not outlive it; LoadPreAds assigns into
// the same member.
RewardRefillAds* PreAdsRefills::GetPreAdsReward(std::string_view key) {
    for (RewardRefillAds* refill :
         {&m_FreePreAdsGoldRefill, &m_FreePreAdsGemRefill, &m_FreePreAdsFishCardRefill, &m_FreePreAdsWeaponCardRefill})
        if (refill->key == key) return refill;
    return nullptr;
}

bool PreAdsRefills::IsGoodToClaimPreAds(std::string_view key) {
    const RewardRefillAds* refill = GetPreAdsReward(key);
    return refill && refill->IsGoodToGetReward();
}

// The payment goes out through m_Pay, which the refill receives for this call.
void PreAdsRefills::ClaimPreAds(std::string_view key) {
    if (RewardRefillAds* refill = GetPreAdsReward(key)) refill->ClaimReward(m_Pay);
}

std::string PreAdsRefills::GetPreAdsTimeToNextClaim(std::string_view key) {
    const RewardRefillAds* refill = GetPreAdsReward(key);
    return refill ? refill->GetTimeToNextClaim() : std::string();
}

} // namespace game
