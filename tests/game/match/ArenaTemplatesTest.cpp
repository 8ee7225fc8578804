// The arena's background layers tile in whole tiles, so a picture of any shape builds a map in bounded
// time and memory (the data check refuses such pictures; the game must still never hang on one).

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "../../engine/render/RenderFixture.h"
#include "engine/core/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "game/match/ArenaTemplates.h"

namespace game {
namespace {

TEST(ArenaTemplatesTest, ABackgroundOfAnyShapeBuildsAFewTiles) {
    for (const int width : {1, 1000000}) {
        engine::render_test::SpriteFolder sprites;
        for (const char* layer : {"Bg_Far", "LightShaft", "Bg_Mid", "Bg_Near", "WaterFlow"})
            sprites.Solid(layer, "#123456", width, 1000000 / width);
        engine::SceneManager scenes;
        RegisterArenaTemplates();
        engine::GameObject* map = engine::Instantiate(engine::Resources::Load("Map_1"));
        std::vector<engine::SpriteRenderer*> tiles;
        map->GetComponentsInChildren(tiles, true);
        EXPECT_GE(tiles.size(), 5u) << width;
        EXPECT_LE(tiles.size(), 5u * 64u) << width;
    }
}

} // namespace
} // namespace game
