#pragma once
#include <functional>

namespace game::SDK {

enum class AdsType { BANNER = 0, INTERSTITIAL = 1, REWARDED = 2 };

/// MAX is the first mediation provider (MaxMediationController), ADMOB the second (AdmobMediationController).
enum class AdsMediationType { MAX = 0, ADMOB = 1 };

/// A parameterless action that may be absent; invoking an absent one does nothing.
using Callback = std::function<void()>;

inline void Invoke(const Callback& callback) {
    if (callback) callback();
}

} // namespace game::SDK
