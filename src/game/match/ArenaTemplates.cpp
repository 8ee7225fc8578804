#include "game/match/ArenaTemplates.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "game/match/Parallax.h"
#include "game/match/WaterFlowFx.h"

namespace game {

namespace {

struct Layer {
    const char* sprite;
    float parallax; // share of the camera's x movement the layer follows
    float height;   // world units
    float y;        // centre height
    int order;      // sorting order (fish draw from 0 up)
    glm::vec4 tint;
    float spacing = 1.0f; // distance between tiles, in tile widths
};

// More tiles than this in one layer means a picture no art of ours has (the data check refuses it).
constexpr int kMaxTiles = 64;

// Tiles of one layer side by side, wide enough to cover the view wherever the camera can go. Counted in
// whole tiles, so the loop ends whatever the picture's shape.
void AddLayer(engine::GameObject& map, const Layer& layer, float arenaHalfWidth) {
    auto& scenes = engine::SceneManager::Current();
    const float tileWidth = layer.height * engine::Sprites::AspectRatio(layer.sprite);
    const float reach = arenaHalfWidth * (1.0f + layer.parallax) + tileWidth * 2.0f;
    const float step = tileWidth * layer.spacing;
    const float steps = std::floor(2.0f * reach / step);
    const int tiles = std::isfinite(steps) && steps >= 0.0f ? std::min(kMaxTiles, static_cast<int>(steps) + 1) : 1;
    for (int i = 0; i < tiles; ++i) {
        const float x = -reach + step * static_cast<float>(i);
        engine::GameObject& tile = scenes.CreateGameObject(layer.sprite, &map.transform);
        tile.transform.SetLocalPosition({x, layer.y, 0.0f});
        auto& sprite = tile.AddComponent<engine::SpriteRenderer>(layer.sprite, layer.height);
        sprite.sortingOrder = layer.order;
        sprite.color = layer.tint;
        tile.AddComponent<Parallax>(layer.parallax);
    }
}

void AddFlow(engine::GameObject& map, float y, float speed, float alpha) {
    auto& scenes = engine::SceneManager::Current();
    engine::GameObject& flow = scenes.CreateGameObject("WaterFlow", &map.transform);
    flow.transform.SetLocalPosition({0.0f, y, 0.0f});
    auto& sprite = flow.AddComponent<engine::SpriteRenderer>("WaterFlow", 30.0f);
    sprite.sortingOrder = -5;
    sprite.color = {1, 1, 1, alpha};
    flow.AddComponent<Parallax>(0.6f);
    flow.AddComponent<WaterFlowFx>(speed);
}

// Deeper maps are darker and their near layer more crowded.
void BuildMap(engine::GameObject& map, int index) {
    const float dim = 1.0f - 0.08f * static_cast<float>(index);
    // Half see-through, so the water's depth colour (Aquarium) shows through the far layer.
    const glm::vec4 far{0.75f * dim, 0.85f * dim, 1.0f * dim, 0.55f};
    const glm::vec4 near{dim, dim, dim, 1.0f};
    // The far layer is tall enough to fill every view the camera can take, so it shows no edge.
    AddLayer(map, {"Bg_Far", 0.85f, 100.0f, -5.0f, -40, far}, 60.0f);
    AddLayer(map, {"LightShaft", 0.7f, 50.0f, 22.0f, -35, {1, 1, 1, 0.5f}, 2.5f}, 60.0f);
    AddLayer(map, {"Bg_Mid", 0.55f, 30.0f, -28.0f, -30, near}, 60.0f);
    AddFlow(map, 10.0f, 0.2f + 0.05f * static_cast<float>(index), 0.5f);
    AddLayer(map, {"Bg_Near", 0.25f, 22.0f, -33.0f, -20, near}, 60.0f);
}

} // namespace

void RegisterArenaTemplates() {
    for (int i = 1; i <= 5; ++i)
        engine::Resources::Register("Map_" + std::to_string(i), [i](engine::GameObject& map) { BuildMap(map, i - 1); });
}

} // namespace game
