#pragma once
#include <nlohmann/json.hpp>

namespace game {
class App;
}

namespace web {

/// What the page's tests read of the running game: the screen up, the match, the player's fish and the
/// stored profile's gold and games played.
nlohmann::json StateJson(game::App& app);

} // namespace web
