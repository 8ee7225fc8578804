// One physics frame of an arena full of moving triggers: half circles (food), half polygon hit boxes mounted
// on a moving parent turned 180° about y (fish models). Density is the same at every count, so some overlap.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"

using namespace engine;

namespace {

struct EnterCounter : Component {
    explicit EnterCounter(long& n) : count(&n) {}
    void OnTriggerEnter2D(Collider2D&) override { ++*count; }
    long* count;
};

struct Arena {
    SceneManager scenes;
    Physics2D physics;
    std::vector<Transform*> movers;
    std::vector<glm::vec2> velocities;
    float half;
    long enters = 0;

    explicit Arena(int count) : half(1.6f * std::sqrt(static_cast<float>(count))) {
        std::mt19937 rng(7);
        std::uniform_real_distribution<float> pos(-half, half), speed(-9.0f, 9.0f);
        for (int i = 0; i < count; ++i) {
            GameObject& root = scenes.CreateGameObject("mover");
            root.transform.SetLocalPosition({pos(rng), pos(rng), 0.0f});
            if (i % 2 == 0) {
                root.AddComponent<CircleCollider2D>().radius = 0.4f;
                root.AddComponent<EnterCounter>(enters);
            } else {
                GameObject& model = scenes.CreateGameObject("model", &root.transform);
                model.transform.SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
                model.AddComponent<PolygonCollider2D>().SetPoints(
                    {{-0.9f, 0.0f}, {-0.3f, -0.4f}, {0.5f, -0.35f}, {0.9f, 0.0f}, {0.5f, 0.35f}, {-0.3f, 0.4f}});
                model.AddComponent<EnterCounter>(enters);
            }
            movers.push_back(&root.transform);
            velocities.emplace_back(speed(rng), speed(rng));
        }
        physics.Step();
    }

    // What the game does between two physics steps: every object swims and turns a little.
    void Move() {
        constexpr float dt = 1.0f / 60.0f;
        for (std::size_t i = 0; i < movers.size(); ++i) {
            Transform& t = *movers[i];
            glm::vec2& v = velocities[i];
            glm::vec3 p = t.localPosition() + glm::vec3(v * dt, 0.0f);
            if (std::abs(p.x) > half) v.x = -v.x;
            if (std::abs(p.y) > half) v.y = -v.y;
            t.SetLocalPosition(p);
            t.SetLocalEulerAngles({0.0f, 0.0f, glm::degrees(std::atan2(v.y, v.x))});
        }
    }
};

void BM_PhysicsFrame(benchmark::State& state) {
    Arena arena(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        arena.Move();
        state.ResumeTiming();
        arena.physics.Step();
    }
    state.counters["enters/frame"] =
        benchmark::Counter(static_cast<double>(arena.enters) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_PhysicsFrame)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// A bot looking around: a circle query when nothing moved since the last sync (the usual case in Update).
void BM_OverlapCircleAll(benchmark::State& state) {
    Arena arena(static_cast<int>(state.range(0)));
    std::size_t found = 0;
    for (auto _ : state) {
        const auto hits = Physics2D::OverlapCircleAll({0.0f, 0.0f}, 10.0f);
        found = hits.size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["found"] = static_cast<double>(found);
}
BENCHMARK(BM_OverlapCircleAll)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
