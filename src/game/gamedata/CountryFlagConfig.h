#pragma once

#include <string>
#include <vector>

#include "game/gamedata/GameTypes.h"

namespace game {

struct CountryFlag {
    Country m_Country = Country::None;
    std::string m_CountryFlag; // sprite name
};

// The flag of each country, in the order of the Country enumeration, so that row 12 is None's.
struct CountryFlagConfig {
    std::vector<CountryFlag> m_CountryFlagList;

    // The flag of the first row whose country's name is `countryName` ("Germany"); row 12 when none is.
    std::string GetCountryFlag(const std::string& countryName) const;
};

} // namespace game
