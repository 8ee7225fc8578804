/*
 * Maps a screen identifier to its name and template path through a table indexed by the enum's
 * value.
 */
#include "game/screens/UIID.h"

namespace game {

namespace {
// Entries must keep the enum's numeric order: index 5 is "UICPause", as UIID::UICPause is 5. A
// missing entry still compiles and leaves a null pointer at the end.
constexpr std::array<const char*, kUIIDCount> kNames{
    "UICBlockRaycast",
    "UICMainMenu",
    "UICIngame",
    "UICEndGame",
    "UICLoading",
    "UICPause",
    "UICRevive",
    "UICShop",
    "UICSetting",
    "UICInventory",
    "UICDailyQuest",
    "UICLuckyCorner",
    "UICPopupConfirmUseGem",
    "UICPopupConfirmUseGold",
    "UICPopupConfirmEvolve",
    "UICLoadingMatch",
    "UICPopupNotification",
    "UICEvolve",
    "UICOpenReward",
    "UICPopupGoShop",
};
} // namespace

const char* UIIDName(UIID id) {
    const auto i = static_cast<std::int32_t>(id);
    // Values such as -1 or 20 give "", which TemplateName turns into a bare "UI/".
    return i >= 0 && i < kUIIDCount ? kNames[static_cast<std::size_t>(i)] : "";
}

std::string TemplateName(UIID id) { return std::string("UI/") + UIIDName(id); }

} // namespace game
