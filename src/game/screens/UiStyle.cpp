/*
 * Dresses nodes the caller has made in the common look of the screens: sliced panels, labels,
 * buttons, bars and popups. The larger builders are put together from the smaller ones, so a
 * change to AddPanel also reaches bars and popups, and one to AddButton reaches icon buttons. Most
 * take the node as it is, but AddButton and AddBar work out their corners from its sizeDelta,
 * which must be set beforehand. Each returns a reference to what it made, for the caller to
 * adjust.
 */
#include "game/screens/UiStyle.h"

#include "engine/core/GameObject.h"
#include "engine/core/RequiredNames.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiNode.h"
#include "game/screens/PopIn.h"
#include "game/sound/SoundNames.h"

namespace game::ui {

namespace {
// Taken from both ends of a side, this leaves the middle quarter to stretch: 1 - 2 * 0.375 = 0.25.
constexpr float kSlice = 0.375f; // the share of the UI sprites' sides their corners take
const engine::SpriteName kPanelSprite{"UI_Panel"};
const engine::SpriteName kRoundSprite{"UI_Round"};
const engine::SpriteName kButtonSprite{"UI_Button"};
const engine::SpriteName kButtonPressedSprite{"UI_Button_Pressed"};
} // namespace

engine::Image& AddPanel(engine::RectTransform& node, float cornerSize) {
    auto& image = node.gameObject().AddComponent<engine::Image>(kPanelSprite);
    image.type = engine::Image::Type::Sliced;
    image.sliceBorder = kSlice;
    image.sliceSize = cornerSize;
    return image;
}

engine::Image& AddRound(engine::RectTransform& node, const glm::vec4& color, float cornerSize) {
    auto& image = node.gameObject().AddComponent<engine::Image>(kRoundSprite, color);
    image.type = engine::Image::Type::Sliced;
    image.sliceBorder = kSlice;
    image.sliceSize = cornerSize;
    return image;
}

engine::Text& AddLabel(engine::RectTransform& node, const std::string& text, float size, engine::TextAlign align,
                       const glm::vec4& color) {
    auto& label = node.gameObject().AddComponent<engine::Text>(text, size);
    label.alignment = align;
    label.color = color;
    // The outline grows with the text: a size of 52 gives 4.68.
    label.outline = size * 0.09f;
    label.outlineColor = kOutline;
    return label;
}

engine::Button& AddButton(engine::RectTransform& node, const glm::vec4& color, const std::string& label,
                          float labelSize) {
    auto& image = node.gameObject().AddComponent<engine::Image>(kButtonSprite, color);
    image.type = engine::Image::Type::Sliced;
    image.sliceBorder = kSlice;
    // Corners follow the height up to a limit: a button 100 high gets 37.5, and from 128 upwards
    // it stays at 48.
    image.sliceSize = std::min(node.sizeDelta.y * 0.375f, 48.0f);
    auto& button = node.gameObject().AddComponent<engine::Button>();
    button.pressedSprite = kButtonPressedSprite;
    button.clickSound = Sounds::kButtonTap;
    if (!label.empty()) {
        // Raised over the bottom edge, so the words sit on the face.
        auto& text = AddLabel(engine::CreateStretched(node, "Label", {12, 0, 12, 14}), label, labelSize);
        // Replaces the outline AddLabel has set with the button's own colour at 45 % brightness,
        // fully opaque: a channel of 0.694 becomes about 0.31.
        text.outlineColor = glm::vec4(glm::vec3(color) * 0.45f, 1.0f);
    }
    return button;
}

engine::Button& AddIconButton(engine::RectTransform& node, const glm::vec4& color, const std::string& icon,
                              glm::vec4 insets) {
    // No label is passed, so AddButton makes no label child and the icon has the face to itself.
    engine::Button& button = AddButton(node, color);
    AddIcon(engine::CreateStretched(node, "Icon", insets), icon);
    return button;
}

engine::Button& AddSpriteButton(engine::RectTransform& node, const std::string& sprite) {
    // raycastTarget is not switched off here as it is in AddIcon, because this image is what a
    // press has to hit.
    auto& image = node.gameObject().AddComponent<engine::Image>(sprite);
    image.preserveAspect = true;
    auto& button = node.gameObject().AddComponent<engine::Button>();
    button.pressedScale = 0.9f;
    return button;
}

engine::Image& AddBar(engine::RectTransform& node, const glm::vec4& color) {
    // Half the height makes the ends semicircles. A bar 40 high gets corners of 20; its fill,
    // inset by 4 on each side, is 32 high and gets 20 - 4 = 16, so both curves stay parallel.
    const float corner = node.sizeDelta.y / 2.0f;
    // A panel track: its light rim keeps an empty bar visible over dark water.
    AddPanel(node, corner).raycastTarget = false;
    auto& fill = AddRound(engine::CreateStretched(node, "Fill", {4, 4, 4, 4}), color, corner - 4.0f);
    fill.fillMethod = engine::Image::Fill::Horizontal;
    fill.raycastTarget = false;
    return fill;
}

engine::Image& AddDim(engine::RectTransform& screen) {
    // raycastTarget is left on, unlike for bars and icons; that is how the layer catches presses.
    return engine::CreateStretched(screen, "Dim").gameObject().AddComponent<engine::Image>("", kDim);
}

engine::Image& AddIcon(engine::RectTransform& node, const std::string& sprite) {
    auto& image = node.gameObject().AddComponent<engine::Image>(sprite);
    image.preserveAspect = true;
    image.raycastTarget = false;
    return image;
}

engine::RectTransform& AddPopup(engine::RectTransform& screen, glm::vec2 position, glm::vec2 size) {
    // Added before the panel, because later siblings are drawn over earlier ones and the panel has
    // to end up on top.
    AddDim(screen);
    engine::RectTransform& panel = engine::CreateNode(screen, "Panel", {0.5f, 0.5f}, position, size);
    // Sits on the panel alone; the dim is its sibling, not its parent, and so takes no part in the
    // pop.
    panel.gameObject().AddComponent<PopIn>();
    AddPanel(panel, 60);
    return panel;
}

engine::Text& AddTitle(engine::RectTransform& panel, const std::string& text, float width, float size) {
    return AddLabel(engine::CreateNode(panel, "Title", {0.5f, 0}, {0, 40}, {width, 110}), text, size);
}

} // namespace game::ui
