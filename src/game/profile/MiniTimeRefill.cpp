/*
 * Counts claims that come back with wall-clock time. Load restores the count and the period start,
 * PreloadData turns elapsed time into claims, and Consume and Add change the count. Add leaves
 * storing to the caller.
 */
#include "game/profile/MiniTimeRefill.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/profile/ProfileStore.h"

namespace game {

// `kt` is declared before `kv`, so it is built from `key` before `key` is moved away.
MiniTimeRefill::MiniTimeRefill(int refillTime, int defaultValue, std::string key, const ProfileStore& store,
                               const engine::Clock& clock)
    : ta(refillTime), cv(defaultValue), ltc(clock.Now()), kt("LTA" + key), kv(std::move(key)), m_Store(&store),
      m_Clock(&clock) {}

void MiniTimeRefill::Load() {
    cv = m_Store->ReadInt(kv, 1, 0, kMaxClaims);
    ltc = m_Store->ReadDateTime(kt).value_or(m_Clock->Now());
    PreloadData();
}

void MiniTimeRefill::PreloadData() {
    if (cv >= maxValue) return;
    const engine::DateTime now = m_Clock->Now();
    if (ltc > now) { // the clock was set back behind the period's start
        ltc = now;
        Save();
    }
    // A period of at least one second avoids dividing by zero.
    const std::chrono::seconds period{ta > 0 ? ta : 1};
    // Every whole period that passed counts, up to the maximum, in one step however long the wait was.
    const auto periods = std::min<std::chrono::seconds::rep>((now - ltc) / period, maxValue - cv);
    if (periods > 0) {
        cv += static_cast<int>(periods);
        // The start moves by whole periods only, so the remainder still counts.
        ltc += periods * period;
        Save();
    }
    // With a 1200 s period and 300 s gone, 900 remain.
    tta = cv < maxValue ? static_cast<int>((period - (now - ltc)).count()) : 0;
}

void MiniTimeRefill::Save() {
    m_Store->WriteInt(kv, cv);
    m_Store->WriteDateTime(kt, ltc);
}

void MiniTimeRefill::Consume(int amount) {
    if (cv < amount) return;
    // Fullness must be tested before the subtraction changes it.
    if (cv == maxValue) ltc = m_Clock->Now();
    cv = std::max(cv - amount, 0);
    Save();
    PreloadData();
}

bool MiniTimeRefill::Add(int amount, bool isCapMax) {
    // Clamping the amount first keeps the addition from overflowing.
    const int sum = std::clamp(cv + std::clamp(amount, -kMaxClaims, kMaxClaims), 0, kMaxClaims);
    cv = isCapMax && sum >= maxValue ? maxValue : sum;
    return true;
}

float MiniTimeRefill::GetProgressTime() const {
    if (cv >= maxValue || ta <= 0) return 1.0f;
    return static_cast<float>(ta - tta) / static_cast<float>(ta);
}

std::string MiniTimeRefill::GetTimeToNextAdd(int kind, const std::string& defaultText) const {
    if (cv >= maxValue) return defaultText;
    if (kind != 2) return {};
    return fmt::format("{:02}M:{:02}S", tta / 60, tta % 60);
}

} // namespace game
