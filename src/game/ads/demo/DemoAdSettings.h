#pragma once
#include <cstdint>
#include <filesystem>

#include "game/ads/AdNetwork.h"

namespace game::SDK {


/// How one demonstration network behaves.
struct DemoAdNetworkSettings {
    double fill_rate = 100;       ///< per cent of loads that get an ad
    double show_failure_rate = 0; ///< per cent of shows that fail to display
    double load_seconds = 0.5;    ///< wall-clock seconds a load takes
    double revenue = 0.002;       ///< USD paid per impression
};

/// Settings of the local demonstration ad service: a JSON file under the profile folder (or given on the
/// command line). Every member is optional; "max" and "admob" tune each network on its own:
///   {"platform": "android", "video_seconds": 15, "close_button_seconds": 5,
///    "max": {"fill_rate": 100, "show_failure_rate": 0, "load_seconds": 0.5, "revenue": 0.002},
///    "admob": {...}, "seed": 0}
/// The file is only data: nothing in it is run or used as a path.
struct DemoAdSettings {
    static constexpr const char* kFileName = "demo_ads.json";

    DevicePlatform platform = DevicePlatform::Android;
    double video_seconds = 15;       ///< a rewarded video's length; the reward comes at its end
    double close_button_seconds = 5; ///< when the close button of any ad appears
    std::uint32_t seed = 0;          ///< of the fill and failure draws; 0 draws one from the device
    DemoAdNetworkSettings max, admob;

    /// The settings in `file`. A missing file gives the defaults silently when `mustExist` is false;
    /// an unreadable or malformed one gives the defaults and one log line.
    static DemoAdSettings Load(const std::filesystem::path& file, bool mustExist);
};

} // namespace game::SDK
