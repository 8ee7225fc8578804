/*
 * Makes sure that the canvas drawn on top is also the one that receives presses. Each case builds
 * two overlapping canvases, changes one sort order after both exist, then asks the renderer and
 * the event system separately which is on top. Both answers come back as a canvas name, so they
 * can be compared with the same expected string.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiNode.h"

namespace engine {
namespace {

/// Two full-screen canvases, red and blue, over a small off-screen picture: the one on top is the one
/// whose colour is drawn and whose node a press hits.
class CanvasOrderTest : public ::testing::Test {
protected:
    // The image sits on a stretched child, so that child is what gets drawn and hit, while the
    // sort order belongs to the root. The name has to match the colour, because the drawing check
    // answers with the colour's name.
    Canvas& Add(const std::string& name, glm::vec4 colour, int sortOrder) {
        GameObject& root = world.CreateGameObject(name);
        root.AddComponent<RectTransform>();
        auto& canvas = root.AddComponent<Canvas>();
        canvas.sortOrder = sortOrder;
        CreateStretched(*root.GetComponent<RectTransform>(), "Fill").gameObject().AddComponent<Image>("", colour);
        return canvas;
    }
    std::string TopDrawn() {
        renderer->Render(world);
        Uint32 argb = 0;
        const SDL_Rect at{100, 50, 1, 1};
        SDL_RenderReadPixels(renderer->handle(), &at, SDL_PIXELFORMAT_ARGB8888, &argb, 4);
        return (argb & 0xff0000) ? "red" : ((argb & 0xff) ? "blue" : "none");
    }
    std::string TopHit() const {
        // Asks at the same coordinates as the pixel check. The hit node is the fill, so its parent
        // is the canvas root whose name is returned.
        const RectTransform* node = events.Raycast({100, 50}).node;
        return node ? node->transform().parent()->gameObject().name : "none";
    }

    SceneManager world;
    std::unique_ptr<Renderer> renderer = Renderer::CreateOffscreen(200, 100);
    // Declared after the world because its initialiser creates an object in it.
    EventSystem& events = world.CreateGameObject("EventSystem").AddComponent<EventSystem>();
};

TEST_F(CanvasOrderTest, TheSortOrderDecidesDrawingAndInputTogetherEvenWhenChangedAfterEnabling) {
    struct Case {
        const char* what;
        int red, blue;        // sort orders as enabled (red first)
        int redLater;         // red's order set after both were enabled
        const char* top;
    };
    const Case cases[] = {
        {"equal orders: the one enabled last", 0, 0, 0, "blue"},
        {"a higher order given at the start", 5, 0, 5, "red"},
        {"raised after enabling (a loading page at 900)", 0, 0, 900, "red"},
        {"lowered after enabling", 10, 5, -1, "blue"},
    };
    for (const Case& c : cases) {
        Canvas& red = Add("red", {1, 0, 0, 1}, c.red);
        Canvas& blue = Add("blue", {0, 0, 1, 1}, c.blue);
        // Set with both canvases already in place: in the third case red goes from 0 to 900 and
        // must overtake blue, which an order remembered from creation would miss.
        red.sortOrder = c.redLater;
        EXPECT_EQ(TopDrawn(), c.top) << c.what;
        EXPECT_EQ(TopHit(), c.top) << c.what;
        // The world is shared by the cases, so both canvases have to be gone before the next pair
        // is added, or the old ones would still be drawn and hit.
        world.Destroy(red.gameObject());
        world.Destroy(blue.gameObject());
        world.Flush();
    }
}

} // namespace
} // namespace engine
