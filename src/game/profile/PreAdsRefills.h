#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "game/gamedata/PreAdsRefillConfig.h"
#include "game/profile/MiniTimeRefill.h"
#include "game/profile/RewardRefillAds.h"

namespace game {

/// The profile's free rewards that refill with time — gold, gems, fish cards and weapon cards in the shop,
/// each named by its key ("key_arf_c", "key_arf_g", "key_arf_fc", "key_arf_wc") — and the free-box timer
/// ("key_ads_box", every 3 hours). The screens reach them through the profile.
class PreAdsRefills {
public:
    static constexpr int kFreeBoxSeconds = 10800;

    /// The four refills as a new profile has them (`defaults`) and the free-box timer, all full; `pay` grants a
    /// claim.
    PreAdsRefills(const PreAdsRefillConfig& defaults, const ProfileStore& store, const engine::Clock& clock,
                  std::function<void(const ItemPackage&)> pay);

    /// Each refill from its stored record, or as a new profile has it (stored by the next SavePreAds);
    /// then the free-box timer. Time spent closed counts.
    void LoadPreAds();
    /// Stores the four records: gold, gem, fish card, weapon card.
    void SavePreAds() const;
    /// Every frame: the gem, gold, fish-card and weapon-card refills, then the free box.
    void Update();

    /// The refill of one of the four keys; nullptr for any other text.
    RewardRefillAds* GetPreAdsReward(std::string_view key);
    bool IsGoodToClaimPreAds(std::string_view key);
    /// Takes one claim of that refill and pays it (nothing when none is there). The profile then saves.
    void ClaimPreAds(std::string_view key);
    /// The countdown to the refill's next claim ("59M:59S"); empty while a claim is there or for an
    /// unknown key.
    std::string GetPreAdsTimeToNextClaim(std::string_view key);

    bool IsFreeAdsBoxReady() const { return m_FreeAdsBoxRefill.IsAvailable(); }
    /// Takes the free box; it returns 3 hours later.
    void ConsumeFreeAdsBox() { m_FreeAdsBoxRefill.Consume(1); }
    /// The countdown to the next free box ("179M:59S"); empty while it is ready.
    std::string GetNextFreeAdsBoxTime() const { return m_FreeAdsBoxRefill.GetTimeToNextAdd(2, ""); }

    RewardRefillAds m_FreePreAdsGoldRefill;
    RewardRefillAds m_FreePreAdsGemRefill;
    RewardRefillAds m_FreePreAdsFishCardRefill;
    RewardRefillAds m_FreePreAdsWeaponCardRefill;
    MiniTimeRefill m_FreeAdsBoxRefill;

private:
    const ProfileStore& m_Store;
    const engine::Clock& m_Clock;
    std::function<void(const ItemPackage&)> m_Pay;
};

} // namespace game
