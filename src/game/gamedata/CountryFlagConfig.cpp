/*
 * Finds a country's flag sprite by comparing enumeration names row by row, with None's row as the
 * fallback.
 */
#include "game/gamedata/CountryFlagConfig.h"

namespace game {

std::string CountryFlagConfig::GetCountryFlag(const std::string& countryName) const {
    for (const CountryFlag& flag : m_CountryFlagList) {
        if (EnumName(flag.m_Country) == countryName) return flag.m_CountryFlag;
    }
    constexpr std::size_t noneRow = static_cast<std::size_t>(Country::None);
    // A list too short to have that row gives an empty string.
    return noneRow < m_CountryFlagList.size() ? m_CountryFlagList[noneRow].m_CountryFlag : std::string{};
}

} // namespace game
