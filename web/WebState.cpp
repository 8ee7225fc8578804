/*
 * Describes the running game as one JSON object, for the page around it to read. It can be asked
 * at any time, so each part is added only once what it reads from exists. Screens and match come
 * from a search of the scene, the profile from its singleton, and button positions are converted
 * to the page's own pixels. Apart from laying out the canvases, it only reads the game.
 */
#include "WebState.h"

#include <cmath>

#include "app/App.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterMovement.h"
#include "game/match/GameManager.h"
#include "game/profile/PlayerData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/menus/UICMainMenu.h"
#include "game/screens/UICEndGame.h"
#include "game/screens/UI_Game.h"

namespace web {

namespace {
/// The centre of a button a player could press now, in the page's pixels; null when there is none.
nlohmann::json Centre(const engine::Button* button) {
    if (!button || !button->gameObject().activeInHierarchy() || !button->IsInteractable()) return nullptr;
    const engine::ScreenRect r = button->rectTransform().ScreenRectangle();
    // The middle is found in picture coordinates and then converted: a button at x 100 with width
    // 40 gives 120 before the conversion.
    const glm::vec2 at = engine::Input::Current().PictureToWindow({r.x + r.w / 2, r.y + r.h / 2});
    return {at.x, at.y};
}
} // namespace

// A reader must expect missing keys: without an engine there are just "started" and "frames", and
// "gold", "gamesPlayed" and "player" appear only when there is a profile or an active player fish.
nlohmann::json StateJson(game::App& app) {
    nlohmann::json state = {{"started", app.engine() != nullptr}, {"frames", engine::Time::frameCount}};
    if (!app.engine()) return state;
    const engine::SceneManager& scenes = app.engine()->scenes();
    auto* ui = scenes.FindObjectOfType<game::UI_Game>();
    // A missing UI_Game reads as a closed screen, so these flags are plain true or false from here
    // on.
    state["mainMenu"] = ui && ui->IsOpenedUI(game::UIID::UICMainMenu);
    state["inGameHud"] = ui && ui->IsOpenedUI(game::UIID::UICIngame);
    state["endScreen"] = ui && ui->IsOpenedUI(game::UIID::UICEndGame);
    for (engine::Canvas* canvas : engine::Canvas::Enabled()) canvas->Layout(); // where the buttons are now
    // The screen flag is tested before GetUI, so a closed screen gives null without its button
    // being looked up.
    state["buttons"] = {
        {"play", ui && state["mainMenu"] ? Centre(ui->GetUI<game::UICMainMenu>(game::UIID::UICMainMenu)->m_PlayButton)
                                         : nullptr},
        {"claim", ui && state["endScreen"] ? Centre(ui->GetUI<game::UICEndGame>(game::UIID::UICEndGame)->m_ButtonClaim)
                                           : nullptr}};
    state["frameMs"] = {{"last", app.engine()->LastWorkSeconds() * 1000.0},
                        {"count", app.frameTimes().Count()},
                        {"mean", app.frameTimes().MeanMs()},
                        {"p99", app.frameTimes().PercentileMs(0.99)}};
    const auto* match = scenes.FindObjectOfType<game::GameManager>();
    state["playing"] = match && match->m_IsStartPlay;
    state["background"] = engine::Input::IsPaused();
    if (game::PlayerData::Exists()) { // the state is asked for from the start, before the services are up
        const game::PlayerData& player = game::PlayerData::Instance();
        state["gold"] = player.GetGold();
        state["gamesPlayed"] = player.GetTotalPlayedGame();
    }
    for (const game::Character* fish : scenes.FindObjectsOfType<game::Character>()) {
        // Skips other fish and those that are inactive, such as ones waiting in the pool, whose
        // position means nothing to the page.
        if (!fish->IsPlayerCharacter() || !fish->gameObject().activeInHierarchy()) continue;
        const glm::vec3 at = fish->transform().position();
        state["player"] = {{"x", at.x}, {"y", at.y}};
        // Where the fish swims, in degrees from +x counter-clockwise.
        if (const auto* movement = fish->gameObject().GetComponent<game::CharacterMovement>()) {
            const glm::vec3 d = movement->m_CurrentDirection;
            // The result lies between -180 and 180: direction (0, 1) gives 90, (0, -1) gives -90,
            // and a zero direction gives 0.
            state["player"]["heading"] = glm::degrees(std::atan2(d.y, d.x));
        }
    }
    return state;
}

} // namespace web
