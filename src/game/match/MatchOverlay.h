#pragma once
#include <array>
#include <string>

#include "engine/ui/ScreenWidget.h"

namespace game {

/// What the player reads during a match, drawn over the arena: the clock, lives, kills, mana and growth,
/// and the five best scores. A plain stand-in until the in-match HUD screen exists.
class MatchOverlay : public engine::ScreenWidget {
protected:
    void Start() override;
    void Draw(engine::Renderer& renderer) override;

private:
    struct RankRow {
        std::string name;
        int score = 0;
    };
    // The rows as the roster last ranked them (it does not re-rank when a boss joins).
    std::array<RankRow, 5> m_Ranks;
};

} // namespace game
