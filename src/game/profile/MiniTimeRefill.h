#pragma once
#include <string>

#include "engine/platform/Clock.h"

namespace game {

class ProfileStore;

/// A small timer of wall-clock time: one claim (`cv`) that refills one refill period (`ta` seconds)
/// after it was taken, also while the game is closed. Its value is stored under `kv`, the time its
/// period counts from under `kt` ("LTA" + `kv`).
///
/// The clock is the device's and the player may set it. Set forward, refills come early (nothing can
/// tell that from real time passing); set back behind the period's start, the period starts again from
/// the new now: no refill is granted, and the timer never waits longer than one period.
class MiniTimeRefill {
public:
    static constexpr int kMaxValue = 1;
    /// Most claims a timer holds (ads watched ahead); a stored value is read into 0..kMaxClaims.
    static constexpr int kMaxClaims = 1000000;

    /// A timer with value `defaultValue` counting from now; the store and clock must outlive it.
    MiniTimeRefill(int refillTime, int defaultValue, std::string key, const ProfileStore& store,
                   const engine::Clock& clock);

    /// The stored value (default 1, read into 0..kMaxClaims) and period start (now when absent or unreadable), then the catch-up
    /// on the time that passed.
    void Load();
    /// Adds one for every whole period that has passed while the value is below the maximum (each period
    /// counted from the end of the last, so a part-elapsed period keeps its time), all in one step, and keeps
    /// `tta`, the seconds to the next refill. Runs at load and every frame.
    void PreloadData();
    /// Stores the value under `kv` and the period start under `kt`.
    void Save();
    /// Takes `amount` when that many are there; taking from a full timer starts its period now. Stored.
    void Consume(int amount);
    /// Adds `amount`, or fills to the maximum when `isCapMax` and the sum reaches it; the sum stays within
    /// 0..kMaxClaims. Not stored.
    bool Add(int amount, bool isCapMax);
    bool IsAvailable() const { return cv > 0; }
    /// The part of the period that has passed, 0 to 1 (1 while full).
    float GetProgressTime() const;
    /// Kind 2: the time to the next refill as minutes and seconds ("05M:05S", "119M:59S"); `defaultText`
    /// while full. Any other kind gives the empty text.
    std::string GetTimeToNextAdd(int kind, const std::string& defaultText) const;

    // Stored with a refill record.
    int ta = 1200;
    int cv = 1;
    engine::DateTime ltc{};
    int tta = 0;
    std::string kt;
    std::string kv;

    int maxValue = kMaxValue;

private:
    const ProfileStore* m_Store;
    const engine::Clock* m_Clock;
};

} // namespace game
