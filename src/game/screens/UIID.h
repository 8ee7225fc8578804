#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace game {

/// The screens of the game, each made from the template "UI/" + its name.
enum class UIID : std::int32_t {
    UICBlockRaycast = 0,
    UICMainMenu = 1,
    UICIngame = 2,
    UICEndGame = 3,
    UICLoading = 4,
    UICPause = 5,
    UICRevive = 6,
    UICShop = 7,
    UICSetting = 8,
    UICInventory = 9,
    UICDailyQuest = 10,
    UICLuckyCorner = 11,
    UICPopupConfirmUseGem = 12,
    UICPopupConfirmUseGold = 13,
    UICPopupConfirmEvolve = 14,
    UICLoadingMatch = 15,
    UICPopupNotification = 16,
    UICEvolve = 17,
    UICOpenReward = 18,
    UICPopupGoShop = 19,
};

inline constexpr int kUIIDCount = 20;

/// The identifier's name ("UICEndGame"); "" for a value outside the enumeration.
const char* UIIDName(UIID id);
/// "UI/" + the identifier's name.
std::string TemplateName(UIID id);

} // namespace game
