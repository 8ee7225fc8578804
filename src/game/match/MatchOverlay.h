#pragma once
#include "engine/ui/ScreenWidget.h"

namespace game {

/// What the player reads during a match, drawn over the arena: the clock, lives, kills, mana and growth,
/// and the five best scores. A plain stand-in until the in-match HUD screen exists.
class MatchOverlay : public engine::ScreenWidget {
protected:
    void Draw(engine::Renderer& renderer) override;
};

} // namespace game
