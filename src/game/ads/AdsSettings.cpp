#include "game/ads/AdsSettings.h"

#include <set>

#include <nlohmann/json.hpp>

#include "engine/platform/Json.h"
#include "game/gamedata/DataError.h"
#include "game/gamedata/DataFile.h"

namespace game::SDK {

namespace {

class Reader {
public:
    explicit Reader(std::string file) : m_File(std::move(file)) {}

    [[noreturn]] void Fail(const std::string& where, const std::string& message) const {
        throw DataError(m_File, 0, 0, where + ": " + message);
    }
    const nlohmann::json& Object(const nlohmann::json& parent, const std::string& key,
                                 const std::set<std::string>& members) const {
        const nlohmann::json& v = Member(parent, key);
        if (!v.is_object()) Fail(key, "expected an object");
        for (const auto& [name, value] : v.items())
            if (!name.starts_with('_') && !members.contains(name)) Fail(key, "unknown member \"" + name + "\"");
        return v;
    }
    const nlohmann::json& Member(const nlohmann::json& parent, const std::string& key) const {
        const auto it = parent.find(key);
        if (it == parent.end()) Fail(key, "missing");
        return *it;
    }
    bool Bool(const nlohmann::json& parent, const std::string& key) const {
        const nlohmann::json& v = Member(parent, key);
        if (!v.is_boolean()) Fail(key, "expected true or false");
        return v.get<bool>();
    }
    std::string Text(const nlohmann::json& parent, const std::string& key) const {
        const nlohmann::json& v = Member(parent, key);
        if (!v.is_string()) Fail(key, "expected a text");
        return v.get<std::string>();
    }
    std::vector<std::string> Texts(const nlohmann::json& parent, const std::string& key) const {
        const nlohmann::json& v = Member(parent, key);
        if (!v.is_array()) Fail(key, "expected a list of texts");
        std::vector<std::string> out;
        for (const nlohmann::json& item : v) {
            if (!item.is_string()) Fail(key, "expected a list of texts");
            out.push_back(item.get<std::string>());
        }
        return out;
    }
    AdsConfigSettings Config(const nlohmann::json& root, const std::string& key) const {
        const nlohmann::json& c = Object(root, key, {"isActive", "maxReloadTime", "adsMediations"});
        AdsConfigSettings s;
        s.isActive = Bool(c, "isActive");
        const nlohmann::json& reload = Member(c, "maxReloadTime");
        if (!reload.is_number_integer() || reload.get<int>() < 1 || reload.get<int>() > 100)
            Fail(key + "/maxReloadTime", "expected a whole number from 1 to 100");
        s.maxReloadTime = reload.get<int>();
        for (const std::string& name : Texts(c, "adsMediations")) {
            if (name == "MAX") s.adsMediations.push_back(AdsMediationType::MAX);
            else if (name == "ADMOB") s.adsMediations.push_back(AdsMediationType::ADMOB);
            else Fail(key + "/adsMediations", "\"" + name + "\" is not one of MAX, ADMOB");
        }
        return s;
    }

private:
    std::string m_File;
};

} // namespace

AdsSettings AdsSettings::Load(const std::filesystem::path& file) {
    const Reader r(file.string());
    nlohmann::json root;
    try {
        root = engine::ParseJson(ReadDataFile(file), file.string());
    } catch (const engine::JsonError& e) {
        throw DataError(file.string(), 0, 0, e.what());
    }
    if (!root.is_object()) r.Fail("ads", "expected an object");
    AdsSettings s;
    s.interstitial = r.Config(root, "m_InterstitialAdsConfig");
    s.rewarded = r.Config(root, "m_RewardVideoAdsConfig");
    s.banner = r.Config(root, "m_BannerAdsConfig");
    const nlohmann::json& max = r.Object(root, "MaxMediationController",
                                         {"m_IsActive", "m_MaxSdkKey", "m_RewardAdUnitID_Android",
                                          "m_RewardAdUnitID_IOS", "m_InterstitialAdUnitID_Android",
                                          "m_InterstitialAdUnitID_IOS", "m_BannerAdUnitID_Android",
                                          "m_BannerAdUnitID_IOS"});
    s.max.m_IsActive = r.Bool(max, "m_IsActive");
    s.max.m_MaxSdkKey = r.Text(max, "m_MaxSdkKey");
    s.max.m_RewardAdUnitID_Android = r.Text(max, "m_RewardAdUnitID_Android");
    s.max.m_RewardAdUnitID_IOS = r.Text(max, "m_RewardAdUnitID_IOS");
    s.max.m_InterstitialAdUnitID_Android = r.Text(max, "m_InterstitialAdUnitID_Android");
    s.max.m_InterstitialAdUnitID_IOS = r.Text(max, "m_InterstitialAdUnitID_IOS");
    s.max.m_BannerAdUnitID_Android = r.Text(max, "m_BannerAdUnitID_Android");
    s.max.m_BannerAdUnitID_IOS = r.Text(max, "m_BannerAdUnitID_IOS");
    const nlohmann::json& admob =
        r.Object(root, "AdmobMediationController",
                 {"m_IsActive", "m_AndroidAdmobID_AppId", "m_AdmobID_Intertitials", "m_AdmobID_RewardVideo",
                  "m_AdmobID_Banner"});
    s.admob.m_IsActive = r.Bool(admob, "m_IsActive");
    s.admob.m_AndroidAdmobID_AppId = r.Text(admob, "m_AndroidAdmobID_AppId");
    s.admob.m_AdmobID_Intertitials = r.Texts(admob, "m_AdmobID_Intertitials");
    s.admob.m_AdmobID_RewardVideo = r.Texts(admob, "m_AdmobID_RewardVideo");
    s.admob.m_AdmobID_Banner = r.Texts(admob, "m_AdmobID_Banner");
    const nlohmann::json& appOpen = r.Object(root, "AppOpenAdsManager", {"m_IsActiveByInspector", "AD_UNIT_ID"});
    s.appOpen.m_IsActiveByInspector = r.Bool(appOpen, "m_IsActiveByInspector");
    s.appOpen.AD_UNIT_ID = r.Text(appOpen, "AD_UNIT_ID");
    return s;
}

} // namespace game::SDK
