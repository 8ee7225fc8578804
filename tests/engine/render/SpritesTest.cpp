/*
 * Checks how a sprite's shape is read from the head of its SVG file, which names are accepted, and
 * that changing the sprite root clears remembered shapes. Each test writes its files into a
 * temporary folder that is the root while it lives.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/render/Sprites.h"

using namespace engine;
using engine::render_test::SpriteFolder;

namespace {

TEST(SpritesTest, AspectRatioComesFromTheViewBox) {
    SpriteFolder folder;
    struct Case {
        const char* svgHead;
        float aspect;
        bool readable;
    };
    // The viewBox wins over width and height: 50 / 100 gives 0.5 in spite of 999 × 1. The
    // stroke-width must not be taken for the width, and unusable sizes fall back to 1.
    const Case cases[] = {
        {R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 256 128">)", 2.0f, true},
        {R"(<svg viewBox='-10,-10, 50,100' width="999" height="1">)", 0.5f, true},
        {R"(<?xml version="1.0"?><!-- a fish --><svg stroke-width="9" width="300px" height="100px">)", 3.0f, true},
        {R"(<svg viewBox="0 0 0 0">)", 1.0f, false},
        {R"(<svg viewBox="0 0 1e99 1e-99">)", 1.0f, false},
        {R"(<svg>)", 1.0f, false},
        {"not an svg at all", 1.0f, false},
    };
    int i = 0;
    for (const Case& c : cases) {
        const std::string name = "s" + std::to_string(i++);
        folder.Write(name, std::string(c.svgHead) + "<rect width=\"1\" height=\"1\"/></svg>");
        EXPECT_FLOAT_EQ(Sprites::AspectRatio(name), c.aspect) << c.svgHead;
        EXPECT_EQ(Sprites::IsReadable(name), c.readable) << c.svgHead;
    }
    EXPECT_FLOAT_EQ(Sprites::AspectRatio("missing"), 1.0f);
    EXPECT_FALSE(Sprites::IsReadable("missing"));
}

TEST(SpritesTest, NamesCannotReachOutsideTheSpritesFolder) {
    SpriteFolder folder;
    folder.Solid("Fish_3_lv_2", "#ff0000");
    // A real file of shape 4:1 just outside the sprites folder, so "../secret" is turned down for
    // its name and not for want of a file. An aspect of 1 below shows it was not read.
    std::ofstream(folder.Root() / "secret.svg") << "<svg viewBox=\"0 0 4 1\"></svg>";
    EXPECT_TRUE(Sprites::Exists("Fish_3_lv_2"));
    EXPECT_EQ(Sprites::PathOf("Fish_3_lv_2"), folder.Root() / "sprites" / "Fish_3_lv_2.svg");
    for (const char* name : {"../secret", "..", "", "a/b", "a\\b", "/etc/passwd"}) {
        EXPECT_FALSE(Sprites::Exists(name)) << name;
        EXPECT_TRUE(Sprites::PathOf(name).empty()) << name;
    }
    EXPECT_FLOAT_EQ(Sprites::AspectRatio("../secret"), 1.0f);
}

TEST(SpritesTest, SettingTheRootForgetsAspectsLearntBefore) {
    SpriteFolder a;
    a.Solid("x", "#fff", 200, 100);
    EXPECT_FLOAT_EQ(Sprites::AspectRatio("x"), 2.0f);
    // Becomes the root while the first folder still exists. A remembered 2.0 for "x" would hide
    // the new 100 / 400.
    SpriteFolder b;
    b.Solid("x", "#fff", 100, 400);
    EXPECT_FLOAT_EQ(Sprites::AspectRatio("x"), 0.25f);
}

} // namespace
