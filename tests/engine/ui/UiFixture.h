#pragma once
#include <string>

#include "PointerFixture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiNode.h"

namespace engine::ui_test {

/// A headless world with an event system and one canvas over a `kScreen` window (1920 × 1080, so
/// reference pixels are window pixels unless a test resizes the window).
class UiTest : public PointerTest {
protected:
    UiTest() {
        world.CreateGameObject("EventSystem").AddComponent<EventSystem>();
        GameObject& root = world.CreateGameObject("Canvas");
        canvasRect = &root.AddComponent<RectTransform>();
        canvas = &root.AddComponent<Canvas>();
    }

    /// A node pinned at `anchor` with a plain image that takes pointers.
    RectTransform& Box(RectTransform& parent, const std::string& name, glm::vec2 anchor, glm::vec2 position,
                       glm::vec2 size) {
        RectTransform& rt = CreateNode(parent, name, anchor, position, size);
        rt.gameObject().AddComponent<Image>();
        return rt;
    }

    Canvas* canvas = nullptr;
    RectTransform* canvasRect = nullptr;
};

} // namespace engine::ui_test
