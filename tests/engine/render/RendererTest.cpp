/*
 * Draws small scenes into the fixture's 200 × 100 off-screen picture and reads single pixels back
 * to check sorting, placing, mirroring, tinting, overlay passes, text and screenshots. A test
 * usually adds sprites to the world or registers an overlay pass, calls Render, then compares
 * colours at chosen points. World points go through the camera by way of At, while overlay drawing
 * and Pixel use screen pixels with y growing downwards. Tests that loop over cases remove their
 * objects or passes after each one, since whatever stays registered would be drawn again in the
 * next frame.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include <SDL2/SDL_image.h>
#include <set>

#include "RenderFixture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"

using namespace engine;
using engine::render_test::RenderTest;
using engine::render_test::Rgb;

namespace {

constexpr const char* kRed = "255,0,0";
constexpr const char* kBlue = "0,0,255";
constexpr const char* kBlack = "0,0,0";

class RendererTest : public RenderTest {
protected:
    // By now the fixture's folder is already the sprite root, so these names resolve to the files
    // written here.
    void SetUp() override {
        sprites.Solid("red", "#ff0000");
        sprites.Solid("blue", "#0000ff");
        sprites.Solid("white", "#ffffff");
        sprites.Halves("halves", "#ff0000", "#0000ff");
        sprites.Stacked("stacked", "#ff0000", "#0000ff");
    }
    // Puts the sprite on a new object. The size is its height in world units and the width follows
    // from the picture's shape, so "halves" at size 2 is 4 units wide.
    SpriteRenderer& Add(const std::string& sprite, glm::vec3 at = {0, 0, 0}, float size = 4.0f) {
        GameObject& go = world.CreateGameObject(sprite);
        go.transform.SetPosition(at);
        return go.AddComponent<SpriteRenderer>(sprite, size);
    }
};

TEST_F(RendererTest, DrawsBySortingOrderThenCreationOrder) {
    struct Case {
        int redOrder, blueOrder;
        const char* onTop;
    };
    // The higher order ends on top, also below zero: -5 beats -6. With equal orders blue wins
    // because it is created after red.
    const Case cases[] = {{0, 0, kBlue}, {1, 0, kRed}, {-5, -6, kRed}, {2, 3, kBlue}};
    for (const Case& c : cases) {
        SpriteRenderer& red = Add("red");
        SpriteRenderer& blue = Add("blue");
        red.sortingOrder = c.redOrder;
        blue.sortingOrder = c.blueOrder;
        renderer->Render(world);
        EXPECT_EQ(Rgb(At(0, 0)), c.onTop) << c.redOrder << " vs " << c.blueOrder;
        world.Destroy(red.gameObject());
        world.Destroy(blue.gameObject());
        // The pair has to be gone before the next case, whose sprites are drawn at the same place.
        world.Flush();
    }
}

TEST_F(RendererTest, ClearsWithTheCameraBackgroundAndSkipsHiddenSprites) {
    camera->backgroundColor = {0.0f, 1.0f, 0.0f, 1.0f};
    // Three ways to hide a sprite, each at its own x so that a failure tells which one was drawn:
    // a disabled component, an inactive object and a colour with zero alpha.
    SpriteRenderer& disabled = Add("red", {-5, 0, 0});
    disabled.SetEnabled(false);
    Add("red", {5, 0, 0}).gameObject().SetActive(false);
    Add("red", {0, 0, 0}).color.a = 0.0f;
    renderer->Render(world);
    for (float x : {-5.0f, 0.0f, 5.0f}) EXPECT_EQ(Rgb(At(x, 0)), "0,255,0") << x;
}

TEST_F(RendererTest, PlacesAndSizesSpritesInWorldUnits) {
    // 2:1 sprite, 2 units high: x in [-2, 2] around its centre (3, 1), y in [0, 2].
    SpriteRenderer& s = Add("halves", {3, 1, 0}, 2.0f);
    // The samples lie 0.2 units inside or 0.3 outside the edges at x = 1, x = 5, y = 0 and y = 2.
    // That is two or three pixels, enough to keep rounding at the edge out of the result.
    renderer->Render(world);
    EXPECT_EQ(Rgb(At(1.2f, 1.0f)), kRed);
    EXPECT_EQ(Rgb(At(4.8f, 1.0f)), kBlue);
    EXPECT_EQ(Rgb(At(0.7f, 1.0f)), kBlack);
    EXPECT_EQ(Rgb(At(5.3f, 1.0f)), kBlack);
    EXPECT_EQ(Rgb(At(3.0f, 2.3f)), kBlack);
    EXPECT_EQ(Rgb(At(3.0f, -0.3f)), kBlack);
    // Scale applies on top of size.
    s.transform().SetLocalScale({0.5f, 0.5f, 1.0f});
    // At half scale the sprite is 2 × 1 units and spans x from 2 to 4, so 1.7 is now outside it
    // and 2.2 is in its red half.
    renderer->Render(world);
    EXPECT_EQ(Rgb(At(1.7f, 1.0f)), kBlack);
    EXPECT_EQ(Rgb(At(2.2f, 1.0f)), kRed);
}

TEST_F(RendererTest, MirrorsByNegativeScaleFlipsAndRotation) {
    struct Case {
        const char* what;
        glm::vec3 scale;
        float angle;
        bool flipX;
        const char* left;  // colour at (-2, 0)
        const char* above; // colour at (0, 1.5)
    };
    const Case cases[] = {
        {"plain", {1, 1, 1}, 0, false, kRed, kBlack},
        {"x scale -1", {-1, 1, 1}, 0, false, kBlue, kBlack},
        {"flipX", {1, 1, 1}, 0, true, kBlue, kBlack},
        {"flipX and x scale -1", {-1, 1, 1}, 0, true, kRed, kBlack},
        // A fish pivot heading left (180°) with y scale -1 keeps its back up and faces left.
        {"turned 180, y scale -1", {1, -1, 1}, 180, false, kBlue, kBlack},
        {"turned 90", {1, 1, 1}, 90, false, kBlack, kBlue},
    };
    // In the last case the quarter turn carries the blue right half to the top and leaves the
    // sprite only 2 units wide, x from -1 to 1, so the left sample finds the background.
    for (const Case& c : cases) {
        SpriteRenderer& s = Add("halves", {0, 0, 0}, 2.0f);
        s.flipX = c.flipX;
        s.transform().SetLocalScale(c.scale);
        s.transform().SetEulerAngles({0, 0, c.angle});
        renderer->Render(world);
        // Both samples are half a unit inside the sprite's long ends, which reach 2 units from its
        // centre.
        EXPECT_EQ(Rgb(At(-1.5f, 0.2f)), c.left) << c.what;
        EXPECT_EQ(Rgb(At(0.2f, 1.5f)), c.above) << c.what;
        world.Destroy(s.gameObject());
        world.Flush();
    }
}

TEST_F(RendererTest, FlipYAndNegativeYScaleMirrorTopToBottom) {
    struct Case {
        bool flipY;
        float scaleY;
        const char* top; // colour at (0, 1)
    };
    // A flip and a negative scale each mirror once, so the two together cancel out and red is on
    // top again.
    const Case cases[] = {{false, 1, kRed}, {true, 1, kBlue}, {false, -1, kBlue}, {true, -1, kRed}};
    for (const Case& c : cases) {
        SpriteRenderer& s = Add("stacked", {0, 0, 0}, 4.0f);
        s.flipY = c.flipY;
        s.transform().SetLocalScale({1.0f, c.scaleY, 1.0f});
        renderer->Render(world);
        EXPECT_EQ(Rgb(At(0, 1)), c.top) << c.flipY << " " << c.scaleY;
        // The other half must show the other colour, so a sprite drawn in one colour fails. The
        // std::string makes this compare text; two plain pointers would compare addresses.
        EXPECT_EQ(Rgb(At(0, -1)), std::string(c.top) == kRed ? kBlue : kRed) << c.flipY << " " << c.scaleY;
        world.Destroy(s.gameObject());
        world.Flush();
    }
}

TEST_F(RendererTest, FollowsTheCamera) {
    // The view first ends at x = 10, so a sprite at x = 20 is out of sight until the camera moves
    // there.
    Add("red", {20, 0, 0}, 2.0f);
    renderer->Render(world);
    EXPECT_EQ(Rgb(Pixel(100, 50)), kBlack);
    camera->transform().SetPosition({20, 0, -10});
    camera->orthographicSize = 1.0f; // the sprite fills the view
    renderer->Render(world);
    // The view is now 2 units high and 4 wide, at 50 pixels a unit. The 2-unit sprite fills the
    // height but only columns 50 to 150, so both outer samples stay black.
    for (int x : {1, 100, 198}) EXPECT_EQ(Rgb(Pixel(x, 50)), x < 50 || x > 150 ? kBlack : kRed) << x;
}

// A background drawn well past the screen's edges is made no larger than the screen, at each window size,
// and made again when the size changes.
TEST_F(RendererTest, SpritesAreMadeNoLargerThanTheScreenAtEachWindowSize) {
    sprites.Halves("backdrop", "#ff0000", "#0000ff"); // 2:1
    Add("backdrop", {0, 0, 0}, 40.0f);                // 400 pixels high at 10 pixels a unit
    Add("red", {0, 0, 0}, 2.0f);                      // 20 pixels high: made at that size
    struct Case {
        int width, height;
        int backdropHeight; // half the longer side
    };
    // The backdrop would need 800 × 400 pixels. In the 200 × 100 picture its longer side is held
    // to 200, giving 200 × 100; in the 640 × 360 one it is held to 640, giving 640 × 320.
    for (const Case& c : {Case{200, 100, 100}, Case{640, 360, 320}}) {
        renderer = Renderer::CreateOffscreen(c.width, c.height);
        // For the height of 360 this gives 18, so 36 units fill 360 pixels and the red sprite
        // still needs 20.
        camera->orthographicSize = 5.0f * static_cast<float>(c.height) / 100.0f; // still 10 pixels a unit
        renderer->Render(world);
        SpriteCache& cache = renderer->spriteCache();
        const auto height = [&](const char* name) {
            int w = 0, h = 0;
            // Asking for a height of 1 makes no new texture: the cache hands back the larger one
            // just drawn, and its real size is read here.
            SDL_QueryTexture(cache.Get(name, 1.0f).texture, nullptr, nullptr, &w, &h);
            return glm::ivec2(w, h);
        };
        EXPECT_EQ(height("backdrop"), glm::ivec2(2 * c.backdropHeight, c.backdropHeight)) << c.width;
        EXPECT_EQ(height("red").y, SpriteCache::Bucket(20.0f)) << c.width;
        EXPECT_EQ(Rgb(At(-5, 0)), kRed); // the backdrop still shows its two halves
        EXPECT_EQ(Rgb(At(5, 0)), kBlue);
        cache.SetTargetSize(c.height, c.width); // turned: the same longest side keeps the textures
        EXPECT_EQ(cache.TextureCount(), 2u);
        // Halving both sides changes the longest one, so both textures are dropped.
        cache.SetTargetSize(c.width / 2, c.height / 2); // a new size makes them again when next drawn
        EXPECT_EQ(cache.TextureCount(), 0u);
    }
}

TEST_F(RendererTest, MissingSpriteDrawsAMagentaSquare) {
    // With no picture to measure, the shape falls back to 1:1. The square reaches 1 unit from the
    // centre, so (0.8, 0.8) is inside it and 1.3 is outside.
    Add("no_such_sprite", {0, 0, 0}, 2.0f);
    renderer->Render(world);
    EXPECT_EQ(Rgb(At(0, 0)), "255,0,255");
    EXPECT_EQ(Rgb(At(0.8f, 0.8f)), "255,0,255");
    EXPECT_EQ(Rgb(At(1.3f, 0)), kBlack);
}

TEST_F(RendererTest, TintsAndBlendsByColour) {
    SpriteRenderer& s = Add("white");
    s.color = {1.0f, 0.5f, 0.0f, 0.5f};
    renderer->Render(world);
    const SDL_Color c = At(0, 0);
    // White times the tint, then half covering a black background: red is 255 × 1 × 0.5, about
    // 128, and green is 255 × 0.5 × 0.5, about 64. The margin of 3 allows for rounding.
    EXPECT_NEAR(c.r, 128, 3);
    EXPECT_NEAR(c.g, 64, 3);
    EXPECT_NEAR(c.b, 0, 3);
}

TEST_F(RendererTest, TextureOffsetWrapsRound) {
    // halves: 4 × 2 units, x in [-2, 2]; an offset of 0.5 swaps the halves, 1.5 too, -0.5 too.
    SpriteRenderer& s = Add("halves", {0, 0, 0}, 2.0f);
    struct Case {
        float offset;
        const char* left;
        const char* right;
    };
    // Only the fraction counts: 1.5 and -0.5 both wrap to 0.5, and 1.0 wraps to no shift at all.
    const Case cases[] = {
        {0.0f, kRed, kBlue}, {0.5f, kBlue, kRed}, {1.5f, kBlue, kRed}, {-0.5f, kBlue, kRed}, {1.0f, kRed, kBlue}};
    for (const Case& c : cases) {
        s.uvOffset = {c.offset, 0.0f};
        renderer->Render(world);
        EXPECT_EQ(Rgb(At(-1.5f, 0)), c.left) << c.offset;
        EXPECT_EQ(Rgb(At(1.5f, 0)), c.right) << c.offset;
    }
    // A quarter: the right quarter of red comes first, then blue, then the left quarter of red.
    s.uvOffset = {0.25f, 0.0f};
    // The point x = -1.5 is 0.125 of the way across; with the offset it reads 0.375, which is red.
    // At 0.5 it reads 0.625 + 0.25 = 0.875, blue, and at 1.5 it reads 1.125, which wraps to 0.125,
    // red.
    renderer->Render(world);
    EXPECT_EQ(Rgb(At(-1.5f, 0)), kRed);
    EXPECT_EQ(Rgb(At(0.5f, 0)), kBlue);
    EXPECT_EQ(Rgb(At(1.5f, 0)), kRed);
}

TEST_F(RendererTest, OverlayPassesRunByOrderThenInTheOrderAdded) {
    std::vector<std::string> ran;
    // This pass and "popup" are added without an order and so tie. The default lies between -10
    // and 5, and the tie is settled by which was added first.
    renderer->AddOverlayPass([&](Renderer&) { ran.push_back("screen"); });
    renderer->AddOverlayPass([&](Renderer&) { ran.push_back("marker"); }, -10);
    renderer->AddOverlayPass([&](Renderer&) { ran.push_back("popup"); });
    renderer->AddOverlayPass([&](Renderer&) { ran.push_back("top"); }, 5);
    renderer->Render(world);
    EXPECT_EQ(ran, (std::vector<std::string>{"marker", "screen", "popup", "top"}));
}

TEST_F(RendererTest, DrawsWorldTextAndOverlayPassesOnTop) {
    GameObject& label = world.CreateGameObject("label");
    label.AddComponent<TextRenderer>("Nemo", 3.0f);
    int passes = 0;
    // The id is kept because it is the handle for taking the pass out again further down.
    const int id = renderer->AddOverlayPass([&](Renderer& r) {
        ++passes;
        r.FillRect({0, 0, 20, 20}, {0, 0, 1, 1});
        r.DrawSprite("red", {180, 0, 20, 20});
    });
    // It covers x from -10 to -8 and y from 3 to 5, which is the same 20 × 20 pixel corner that
    // the pass fills with blue.
    Add("white", {-9, 4, 0}, 2.0f); // under the overlay's rectangle
    renderer->Render(world);
    EXPECT_EQ(passes, 1);
    EXPECT_EQ(Rgb(Pixel(10, 10)), kBlue);
    EXPECT_EQ(Rgb(Pixel(190, 10)), kRed);
    int lit = 0;
    // Where the strokes fall depends on the font, so this counts bright pixels along the middle
    // row instead of expecting one at a fixed place.
    for (int x = 70; x < 130; ++x) lit += Pixel(x, 50).r > 128 ? 1 : 0;
    EXPECT_GT(lit, 3);
    renderer->RemoveOverlayPass(id);
    // With the pass gone its counter stands still, and the white sprite beneath shows in the
    // corner again.
    renderer->Render(world);
    EXPECT_EQ(passes, 1);
    EXPECT_EQ(Rgb(Pixel(10, 10)), "255,255,255");
}

TEST_F(RendererTest, DrawSpriteShowsPartsTurnsAndClips) {
    struct Case {
        const char* what;
        ScreenRect uv;
        float rotation;
        bool clip;
        glm::ivec2 a, b;
        const char* atA;
        const char* atB;
    };
    // The target spans x from 40 to 160 and y from 30 to 70. Turned a quarter about its centre
    // (100, 50) it stands upright, with the red left end at the bottom, hence the samples at y =
    // 80 and y = 20.
    const Case cases[] = {
        {"whole", {0, 0, 1, 1}, 0, false, {60, 50}, {140, 50}, kRed, kBlue},
        {"left half stretched (a bar filled halfway)", {0, 0, 0.5f, 1}, 0, false, {60, 50}, {140, 50}, kRed, kRed},
        {"a quarter turn counter-clockwise", {0, 0, 1, 1}, 90, false, {100, 80}, {100, 20}, kRed, kBlue},
        {"clipped to the left half", {0, 0, 1, 1}, 0, true, {60, 50}, {140, 50}, kRed, kBlack},
    };
    for (const Case& c : cases) {
        const int id = renderer->AddOverlayPass([&](Renderer& r) {
            const ScreenRect left{0, 0, 100, 100};
            if (c.clip) r.SetClipRect(&left);
            r.DrawSprite("halves", {40, 30, 120, 40}, c.rotation, glm::vec4(1.0f), false, false, c.uv);
        });
        renderer->Render(world);
        renderer->RemoveOverlayPass(id);
        EXPECT_EQ(Rgb(Pixel(c.a.x, c.a.y)), c.atA) << c.what;
        EXPECT_EQ(Rgb(Pixel(c.b.x, c.b.y)), c.atB) << c.what;
    }
    renderer->Render(world); // the clip ends with the frame
    // The clipped case ran last and its pass did not lift the clip. If that clip were still in
    // force, (150, 50) would stay black, as it lies right of the clip's edge at x = 100.
    renderer->AddOverlayPass([](Renderer& r) { r.FillRect({0, 0, 200, 100}, {1, 1, 1, 1}); });
    renderer->Render(world);
    EXPECT_EQ(Rgb(Pixel(150, 50)), "255,255,255");
}

TEST_F(RendererTest, SlicedKeepsItsBorderAndRadialSweepsClockwiseFromTwelve) {
    // The blue square starts a quarter of the way in from each side, so a border of 0.25 takes in
    // just the red frame.
    sprites.Write("framed", "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 100 100\">"
                            "<rect width=\"100\" height=\"100\" fill=\"#ff0000\"/>"
                            "<rect x=\"25\" y=\"25\" width=\"50\" height=\"50\" fill=\"#0000ff\"/></svg>");
    sprites.Solid("white", "#ffffff");
    struct Case {
        const char* what;
        std::function<void(Renderer&)> draw;
        std::vector<std::pair<glm::ivec2, const char*>> pixels;
    };
    const Case cases[] = {
        {"sliced: a 10-pixel border all round, the middle stretched",
         [](Renderer& r) {
             // The target is 200 × 60 from y = 20, and its 10-pixel border leaves (15, 35) in the
             // blue middle. Stretched as a whole, the frame would be 50 pixels wide at the sides
             // and that point would be red.
             r.DrawSliced("framed", {0, 20, 200, 60}, 0.25f, 10.0f, glm::vec4(1));
         },
         {{{4, 50}, kRed},
          {{196, 50}, kRed},
          {{100, 24}, kRed},
          {{100, 76}, kRed},
          {{100, 50}, kBlue},
          {{15, 35}, kBlue},
          {{100, 90}, kBlack}}},
        {"radial, a quarter: the top-right quadrant",
         [](Renderer& r) {
             // The square's centre is (100, 50). A quarter swept clockwise from the top covers
             // (130, 20) and stops before (130, 80).
             r.DrawRadial("white", {50, 0, 100, 100}, 0.25f, glm::vec4(1));
         },
         {{{130, 20}, "255,255,255"}, {{130, 80}, kBlack}, {{70, 20}, kBlack}}},
        {"radial, three quarters: all but the top-left",
         [](Renderer& r) {
             // The sweep passes the right side and the bottom left and ends at nine o'clock,
             // leaving out only the quadrant with (70, 20).
             r.DrawRadial("white", {50, 0, 100, 100}, 0.75f, glm::vec4(1));
         },
         {{{70, 80}, "255,255,255"}, {{130, 80}, "255,255,255"}, {{70, 20}, kBlack}}},
    };
    for (const Case& c : cases) {
        const int id = renderer->AddOverlayPass(c.draw);
        renderer->Render(world);
        renderer->RemoveOverlayPass(id);
        for (const auto& [at, colour] : c.pixels)
            EXPECT_EQ(Rgb(Pixel(at.x, at.y)), colour) << c.what << " at " << at.x << "," << at.y;
    }
}

TEST_F(RendererTest, DrawTextAlignsOnTheGivenPoint) {
    const glm::vec2 size = renderer->MeasureText("Finblade", 20.0f);
    EXPECT_GT(size.x, 40.0f);
    EXPECT_NEAR(size.y, 25.0f, 6.0f);
    struct Case {
        TextAlign align;
        float minX, maxX; // the lit columns must fall in this range
    };
    const Case cases[] = {{TextAlign::Left, 100, 100 + size.x},
                          {TextAlign::Center, 100 - size.x / 2, 100 + size.x / 2},
                          {TextAlign::Right, 100 - size.x, 100}};
    for (const Case& c : cases) {
        const int id = renderer->AddOverlayPass([&](Renderer& r) {
            r.DrawText("Finblade", {100, 50}, {.size = 20.0f, .align = c.align, .outline = 2});
        });
        renderer->Render(world);
        renderer->RemoveOverlayPass(id);
        // The range starts empty, with each bound beyond the opposite end of the picture, so the
        // first lit column replaces both.
        int lo = 200, hi = -1;
        for (int x = 0; x < 200; ++x)
            for (int y = 30; y < 70; ++y)
                if (Pixel(x, y).r > 200) lo = std::min(lo, x), hi = std::max(hi, x);
        EXPECT_GE(lo, c.minX - 1) << int(c.align);
        EXPECT_LE(hi, c.maxX + 1) << int(c.align);
        // Needed because text that was not drawn would pass the two range checks: with nothing
        // lit, hi - lo is -201 and fails here.
        EXPECT_GT(hi - lo, size.x / 2) << int(c.align);
    }
}

TEST_F(RendererTest, TitlesInScriptsQuicksandLacksFallBackToDejaVu) {
    // Quicksand has no Cyrillic: such a title is set, and measured, as body text.
    EXPECT_EQ(renderer->MeasureText("Привет", 30, Font::Title), renderer->MeasureText("Привет", 30, Font::Body));
    // Shows that the two fonts do measure differently, without which the equality above would
    // prove nothing.
    EXPECT_NE(renderer->MeasureText("Finblade", 30, Font::Title), renderer->MeasureText("Finblade", 30, Font::Body));
    // Broken UTF-8 from a text table neither crashes nor draws outside its line.
    renderer->AddOverlayPass([](Renderer& r) { r.DrawText("ab\xC3", {100, 50}, {.size = 20}); });
    // The string ends in 0xC3, which opens a two-byte character whose second byte is absent.
    renderer->Render(world);
    EXPECT_EQ(Rgb(Pixel(1, 1)), kBlack);
}

TEST_F(RendererTest, ScreenshotWritesTheLastFrame) {
    const auto file = sprites.Root() / "shot.png";
    EXPECT_FALSE(renderer->SaveScreenshot(file)); // nothing drawn yet
    Add("halves", {0, 0, 0}, 4.0f);
    renderer->Render(world);
    ASSERT_TRUE(renderer->SaveScreenshot(file));
    SDL_Surface* png = IMG_Load(file.string().c_str());
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->w, 200);
    EXPECT_EQ(png->h, 100);
    // The loaded picture may have another pixel layout. In this one a pixel reads as one
    // 0xAARRGGBB number, so 0xFFFF0000 is opaque red.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_ARGB8888, 0);
    std::set<Uint32> colours;
    // The pitch is the length of a row in bytes, padding included. Divided by 4 bytes a pixel it
    // gives the step from row to row.
    for (int y = 0; y < argb->h; ++y)
        for (int x = 0; x < argb->w; ++x) colours.insert(static_cast<Uint32*>(argb->pixels)[y * argb->pitch / 4 + x]);
    EXPECT_TRUE(colours.contains(0xFFFF0000u));
    EXPECT_TRUE(colours.contains(0xFF0000FFu));
    EXPECT_TRUE(colours.contains(0xFF000000u));
    SDL_FreeSurface(argb);
    SDL_FreeSurface(png);
    // A path in a folder that does not exist is reported through the return value.
    EXPECT_FALSE(renderer->SaveScreenshot(sprites.Root() / "no_such_dir" / "shot.png"));
}

} // namespace
