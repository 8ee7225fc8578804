#pragma once

namespace game {

/// Registers the template of every screen ("UI/" + each UIID name) and of the HUD's flying coin. Screens
/// of later work are empty until built.
void RegisterScreenTemplates();

} // namespace game
