/*
 * Reads the demonstration ads' settings from a JSON file, checking each member's name, type and
 * range. Members left out keep their defaults. The first fault throws and Load then drops the
 * whole file, so a half-read set is not returned.
 */
#include "game/ads/demo/DemoAdSettings.h"

#include <cmath>
#include <limits>
#include <set>
#include <spdlog/spdlog.h>
#include <stdexcept>

#include "engine/platform/Json.h"

namespace game::SDK {

namespace {

struct SettingsFault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Refuses unknown names, so a misspelt "fil_rate" is reported instead of silently leaving the
// default in force.
void CheckMembers(const nlohmann::json& object, const std::set<std::string>& allowed, const std::string& where) {
    if (!object.is_object()) throw SettingsFault(where + " is not an object");
    for (const auto& [name, value] : object.items())
        if (!allowed.contains(name)) throw SettingsFault("unknown member \"" + name + "\" in " + where);
}

void ReadNumber(const nlohmann::json& object, const char* name, double min, double max, double& out) {
    // An absent member leaves `out` as the caller set it, which is how defaults survive.
    if (!object.contains(name)) return;
    const nlohmann::json& v = object.at(name);
    // Both limits are allowed values. The finite test is needed because NaN would pass both
    // comparisons.
    if (!v.is_number() || !std::isfinite(v.get<double>()) || v.get<double>() < min || v.get<double>() > max)
        throw SettingsFault(std::string("\"") + name + "\" must be a number from " + std::to_string(min) + " to " +
                            std::to_string(max));
    out = v.get<double>();
}

// Takes the defaults by value, overwrites what the file gives and returns the result.
DemoAdNetworkSettings ReadNetwork(const nlohmann::json& root, const char* name, DemoAdNetworkSettings s) {
    if (!root.contains(name)) return s;
    const nlohmann::json& n = root.at(name);
    CheckMembers(n, {"fill_rate", "show_failure_rate", "load_seconds", "revenue"}, std::string("\"") + name + "\"");
    ReadNumber(n, "fill_rate", 0, 100, s.fill_rate);
    ReadNumber(n, "show_failure_rate", 0, 100, s.show_failure_rate);
    ReadNumber(n, "load_seconds", 0, 60, s.load_seconds);
    ReadNumber(n, "revenue", 0, 1000, s.revenue);
    return s;
}

DemoAdSettings Parse(const nlohmann::json& root) {
    CheckMembers(root, {"platform", "video_seconds", "close_button_seconds", "seed", "max", "admob"}, "the file");
    DemoAdSettings s;
    if (root.contains("platform")) {
        const nlohmann::json& p = root.at("platform");
        if (p == "android")
            s.platform = DevicePlatform::Android;
        else if (p == "iphone")
            s.platform = DevicePlatform::IPhone;
        else
            throw SettingsFault("\"platform\" must be \"android\" or \"iphone\"");
    }
    ReadNumber(root, "video_seconds", 0, 600, s.video_seconds);
    ReadNumber(root, "close_button_seconds", 0, 600, s.close_button_seconds);
    // A double holds every 32-bit integer exactly, so no seed is altered on the way. A fraction is
    // cut off by the cast: 7.9 becomes 7.
    double seed = 0;
    ReadNumber(root, "seed", 0, std::numeric_limits<std::uint32_t>::max(), seed);
    s.seed = static_cast<std::uint32_t>(seed);
    s.max = ReadNetwork(root, "max", s.max);
    s.admob = ReadNetwork(root, "admob", s.admob);
    return s;
}

} // namespace

DemoAdSettings DemoAdSettings::Load(const std::filesystem::path& file, bool mustExist) {
    std::error_code ec;
    // An optional file that is absent gives the defaults without a warning. With mustExist the
    // read is tried regardless, and its failure is logged below.
    if (!mustExist && !std::filesystem::exists(file, ec)) return {};
    try {
        return Parse(engine::ReadJsonFile(file));
    } catch (const std::exception& e) {
        // JSON errors and SettingsFault both arrive here, as both derive from std::exception.
        spdlog::warn("Demo ad settings {} not used ({}); ads always fill and never fail", file.string(), e.what());
        return {};
    }
}

} // namespace game::SDK
