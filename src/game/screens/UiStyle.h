#pragma once
#include <string>

#include <glm/glm.hpp>

#include "engine/render/Renderer.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
} // namespace engine

namespace game::ui {

// The palette of the screens.
inline constexpr glm::vec4 kPanel{0.078f, 0.192f, 0.361f, 1.0f};     // #14315C
inline constexpr glm::vec4 kPanelBorder{0.165f, 0.353f, 0.580f, 1};  // #2A5A94
inline constexpr glm::vec4 kPrimary{1.0f, 0.694f, 0.0f, 1.0f};       // #FFB100
inline constexpr glm::vec4 kPrimaryShadow{0.478f, 0.290f, 0.0f, 1};  // #7A4A00
inline constexpr glm::vec4 kSecondary{0.247f, 0.698f, 0.839f, 1.0f}; // #3FB2D6
inline constexpr glm::vec4 kPositive{0.298f, 0.851f, 0.392f, 1.0f};  // #4CD964
inline constexpr glm::vec4 kNegative{1.0f, 0.353f, 0.373f, 1.0f};    // #FF5A5F
inline constexpr glm::vec4 kText{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr glm::vec4 kSoftText{0.749f, 0.843f, 1.0f, 1.0f};  // #BFD7FF
inline constexpr glm::vec4 kOutline{0.043f, 0.118f, 0.247f, 1.0f}; // #0B1E3F
inline constexpr glm::vec4 kDim{0.0f, 0.0f, 0.0f, 0.55f};
inline constexpr glm::vec4 kTrack{0.027f, 0.078f, 0.165f, 0.8f}; // the empty part of a bar

/// Keeps interactive things off the rounded corners and notches: 3 % of the reference width.
inline constexpr float kSafeMargin = 58.0f;

/// A rounded panel (sliced) filling `node`.
engine::Image& AddPanel(engine::RectTransform& node, float cornerSize = 40.0f);
/// A tinted rounded shape (sliced) filling `node`: pills, bar tracks and fills.
engine::Image& AddRound(engine::RectTransform& node, const glm::vec4& color, float cornerSize = 20.0f);
/// A label: bold, white, with a dark outline so numbers read over the arena.
engine::Text& AddLabel(engine::RectTransform& node, const std::string& text, float size,
                       engine::TextAlign align = engine::TextAlign::Center, const glm::vec4& color = kText);
/// A rounded button of `color` with a darker bottom edge that goes when pressed; a child label when
/// `label` is not empty.
engine::Button& AddButton(engine::RectTransform& node, const glm::vec4& color, const std::string& label = "",
                          float labelSize = 52.0f);
/// A button of `color` with the picture `icon` on its face, inset by `insets` (left, top, right, bottom).
engine::Button& AddIconButton(engine::RectTransform& node, const glm::vec4& color, const std::string& icon,
                              glm::vec4 insets);
/// A round sprite button (the match controls): scales when pressed.
engine::Button& AddSpriteButton(engine::RectTransform& node, const std::string& sprite);
/// A bar filling `node`: a rounded panel track and a rounded fill of `color` that shrinks with its amount.
/// Returns the fill.
engine::Image& AddBar(engine::RectTransform& node, const glm::vec4& color);
/// A full-screen layer that dims and swallows every press under a popup.
engine::Image& AddDim(engine::RectTransform& screen);
/// A picture that keeps its proportions and lets presses through: icons on panels and buttons.
engine::Image& AddIcon(engine::RectTransform& node, const std::string& sprite);
/// A popup over `screen`: dims what is under it and pops in a panel `size` big, `position` off the centre.
/// Returns the panel.
engine::RectTransform& AddPopup(engine::RectTransform& screen, glm::vec2 position, glm::vec2 size);
/// A popup's title along the top of its panel.
engine::Text& AddTitle(engine::RectTransform& panel, const std::string& text, float width, float size);

} // namespace game::ui
