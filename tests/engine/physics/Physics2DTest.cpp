/*
 * Checks the 2D physics world through what game code can see of it: trigger enters heard by
 * components, and the static queries. The fixture holds a scene, a world and one log; its Circle
 * and Box helpers attach a Recorder to what they build, so the order of the log is the order of
 * delivery. Frame steps the world, then updates and flushes the scene. Many tests run a table of
 * cases in the same world, so they destroy their objects, run a frame and clear the log before the
 * next case.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"

using namespace engine;

namespace {

using Log = std::vector<std::string>;

// Writes "<id>><other object's name>" for every trigger enter it hears.
struct Recorder : Component {
    // Keeps the address of the log and not a copy, since several recorders write into the same one
    // and the order between them is what the tests compare.
    Recorder(Log& l, std::string i) : log(&l), id(std::move(i)) {}
    void OnTriggerEnter2D(Collider2D& other) override { log->push_back(id + ">" + other.gameObject().name); }
    Log* log;
    std::string id;
};

// Runs an action when it hears its first trigger enter.
struct Handler : Component {
    explicit Handler(std::function<void(Collider2D&)> a) : action(std::move(a)) {}
    void OnTriggerEnter2D(Collider2D& other) override {
        // The action is taken out before it runs, so a second enter finds nothing to call. The
        // local copy also keeps the function alive if the action destroys the object this handler
        // sits on.
        if (auto a = std::exchange(action, nullptr)) a(other);
    }
    std::function<void(Collider2D&)> action;
};

// Corners run counterclockwise from (radius, 0). With 5 corners and radius 0.5 the second one is
// at 72 degrees, about (0.155, 0.476).
std::vector<glm::vec2> RegularPolygon(int corners, float radius) {
    std::vector<glm::vec2> points;
    for (int i = 0; i < corners; ++i) {
        const float a = 2.0f * 3.14159265f * static_cast<float>(i) / static_cast<float>(corners);
        points.emplace_back(radius * std::cos(a), radius * std::sin(a));
    }
    return points;
}

class Physics2DTest : public ::testing::Test {
protected:
    SceneManager scenes;
    Physics2D physics; // destroyed before the scene, as colliders must survive their world going first
    Log log;

    // Step comes first, so it works on whatever the test changed beforehand. Flush comes last and
    // finishes what was put off, such as the removal of objects passed to Destroy.
    void Frame() {
        physics.Step();
        scenes.RunUpdate();
        scenes.Flush();
    }
    // The position is local, so under a parent it counts from the parent's place. Neither a
    // collider nor a recorder is added here.
    GameObject& Object(const std::string& name, glm::vec2 pos, Transform* parent = nullptr) {
        GameObject& go = scenes.CreateGameObject(name, parent);
        go.transform.SetLocalPosition(glm::vec3(pos, 0.0f));
        return go;
    }
    // The radius is set after the collider has been added, so the world has to take up a field
    // that changes after the component has joined it. The object's name doubles as the recorder's
    // id.
    CircleCollider2D& Circle(const std::string& name, glm::vec2 pos, float radius = 0.5f, int layer = 0) {
        GameObject& go = Object(name, pos);
        go.layer = layer;
        auto& c = go.AddComponent<CircleCollider2D>();
        c.radius = radius;
        go.AddComponent<Recorder>(log, name);
        return c;
    }
    // The size is the full width and height: a box of size 1 centred at x = 3 has its left side at
    // 2.5. The angle turns it about z, within the plane.
    BoxCollider2D& Box(const std::string& name, glm::vec2 pos, glm::vec2 size, float degrees = 0.0f) {
        GameObject& go = Object(name, pos);
        go.transform.SetLocalEulerAngles({0.0f, 0.0f, degrees});
        auto& c = go.AddComponent<BoxCollider2D>();
        c.size = size;
        go.AddComponent<Recorder>(log, name);
        return c;
    }
    // Keeps the order of the results, so comparing names also checks the order in which colliders
    // are returned.
    static std::vector<std::string> Names(const std::vector<Collider2D*>& colliders) {
        std::vector<std::string> names;
        for (Collider2D* c : colliders) names.push_back(c->gameObject().name);
        return names;
    }
};

// --- trigger enters -------------------------------------------------------------------------------

TEST_F(Physics2DTest, DeliversPairsInCreationOrderToEveryComponentOfBothObjects) {
    // Created a, b, c; all overlap. a carries a second, disabled recorder: it hears the enters too.
    CircleCollider2D& a = Circle("a", {0, 0});
    // b is 0.6 from a, and c is 0.5 from both. All of that is below 1, the sum of two radii, so
    // there are three pairs.
    Circle("b", {0.6f, 0});
    Circle("c", {0.3f, 0.4f});
    auto& second = a.gameObject().AddComponent<Recorder>(log, "a2");
    second.SetEnabled(false);
    Frame();
    // Pairs are ordered by their older object, then by the younger one: a with b, a with c, b with
    // c. Within a pair the older object hears first, and its components hear in the order they
    // were added.
    EXPECT_EQ(log, (Log{"a>b", "a2>b", "b>a", "a>c", "a2>c", "c>a", "b>c", "c>b"}));
}

TEST_F(Physics2DTest, ReportsEachNewOverlapOnce) {
    Circle("a", {0, 0});
    // Two radii of 0.5 touch below a distance of 1, so 0.8, 0.5 and 0.9 overlap and 5 does not.
    CircleCollider2D& b = Circle("b", {0.8f, 0});
    Transform& t = b.transform();
    struct Move {
        const char* what;
        std::function<void()> act;
        Log expected;
    };
    // Each move starts from the state the previous one left, so their order matters. Leaving the
    // world ends an overlap: a collider that comes back is reported again, even when it was off
    // and on again with no step between.
    const std::vector<Move> moves = {
        {"first overlap", [] {}, {"a>b", "b>a"}},
        {"still overlapping", [] {}, {}},
        {"moving within the overlap", [&] { t.SetLocalPosition({0.5f, 0.0f, 0.0f}); }, {}},
        {"apart", [&] { t.SetLocalPosition({5.0f, 0.0f, 0.0f}); }, {}},
        {"together again", [&] { t.SetLocalPosition({0.9f, 0.0f, 0.0f}); }, {"a>b", "b>a"}},
        {"collider disabled", [&] { b.SetEnabled(false); }, {}},
        {"re-enabled while overlapping", [&] { b.SetEnabled(true); }, {"a>b", "b>a"}},
        {"object switched off and on within a frame",
         [&] { b.gameObject().SetActive(false), b.gameObject().SetActive(true); },
         {"a>b", "b>a"}},
    };
    for (const Move& m : moves) {
        log.clear();
        m.act();
        Frame();
        EXPECT_EQ(log, m.expected) << m.what;
    }
}

TEST_F(Physics2DTest, SilentCollidersReportAndAreFoundNowhere) {
    struct Case {
        const char* what;
        std::function<void(CircleCollider2D&)> silence;
        std::function<void(CircleCollider2D&)> restore;
    };
    // Three ways to take the same collider out, each with its way back. In the last one the object
    // itself is untouched and falls silent through its parent.
    const std::vector<Case> cases = {
        {"collider disabled", [](auto& c) { c.SetEnabled(false); }, [](auto& c) { c.SetEnabled(true); }},
        {"object inactive", [](auto& c) { c.gameObject().SetActive(false); },
         [](auto& c) { c.gameObject().SetActive(true); }},
        {"parent inactive", [](auto& c) { c.transform().parent()->gameObject().SetActive(false); },
         [](auto& c) { c.transform().parent()->gameObject().SetActive(true); }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Circle("probe", {0, 0});
        GameObject& parent = Object("parent", {0, 0});
        GameObject& go = Object("silent", {0.5f, 0}, &parent.transform);
        auto& c = go.AddComponent<CircleCollider2D>();
        go.AddComponent<Recorder>(log, "silent");
        // Silenced before the first step, so this pair has not been reported yet and restoring it
        // must give a first enter.
        k.silence(c);
        log.clear();
        Frame();
        EXPECT_EQ(log, Log{});
        // The silent circle is centred on this very point and would be found if it took part. The
        // probe, which reaches x = 0.5, shows that the query itself works.
        EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0.5f, 0}, 0.1f)), (std::vector<std::string>{"probe"}));
        // The collider also denies the point when asked directly, not just in queries of the
        // world.
        EXPECT_FALSE(c.OverlapPoint({0.5f, 0}));
        k.restore(c);
        Frame();
        EXPECT_EQ(log, (Log{"probe>silent", "silent>probe"}));
        // Destroying the roots takes their children along, so "silent" goes with "parent". The
        // frame after it completes the removal before the next case builds objects with the same
        // names.
        for (GameObject* root : scenes.activeScene().GetRootGameObjects()) scenes.Destroy(*root);
        Frame();
        log.clear();
    }
}

TEST_F(Physics2DTest, HandlersMayChangeTheWorldDuringDelivery) {
    // a, b and c overlap pairwise. a's recorder comes before its handler, so "a>b" is always heard first;
    // the handler then acts, once, before the rest of the deliveries.
    struct Case {
        const char* what;
        std::function<void(GameObject& self, Collider2D& other)> action;
        // What is heard in the step during which the handler acts, and then in the step after it.
        Log thisFrame;
        Log nextFrame;
    };
    const Log all{"a>b", "b>a", "a>c", "c>a", "b>c", "c>b"};
    // Pairs are settled before delivery, so moving b away still lets all of them through.
    // Silencing or destroying an object drops its remaining deliveries: when a goes after "a>b",
    // just b and c are left. Switching b off and on does not bring them back in the same step;
    // they come as new overlaps in the next one, where b keeps its place before c. A spawned
    // collider is first heard in the next step.
    const std::vector<Case> cases = {
        {"deactivates itself", [](GameObject& self, Collider2D&) { self.SetActive(false); }, {"a>b", "b>c", "c>b"}, {}},
        {"destroys itself", [this](GameObject& self, Collider2D&) { scenes.Destroy(self); }, {"a>b", "b>c", "c>b"}, {}},
        {"destroys the other",
         [this](GameObject&, Collider2D& o) { scenes.Destroy(o.gameObject()); },
         {"a>b", "a>c", "c>a"},
         {}},
        {"disables the other's collider",
         [](GameObject&, Collider2D& o) { o.SetEnabled(false); },
         {"a>b", "a>c", "c>a"},
         {}},
        {"switches the other off and on",
         [](GameObject&, Collider2D& o) {
             o.gameObject().SetActive(false);
             o.gameObject().SetActive(true);
         },
         {"a>b", "a>c", "c>a"},
         {"a>b", "b>a", "b>c", "c>b"}},
        {"moves the other away", [](GameObject&, Collider2D& o) { o.transform().SetLocalPosition({50.0f, 0.0f, 0.0f}); }, all, {}},
        {"spawns an overlapping collider",
         [this](GameObject&, Collider2D&) {
             Circle("new", {0, 0});
         },
         all,
         {"a>new", "new>a", "b>new", "new>b", "c>new", "new>c"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        CircleCollider2D& a = Circle("a", {0, 0});
        GameObject* self = &a.gameObject();
        self->AddComponent<Handler>([&k, self](Collider2D& o) { k.action(*self, o); });
        // b and c are each 0.5 from a and about 0.71 from each other, so all three pairs overlap.
        Circle("b", {0.5f, 0});
        Circle("c", {0, 0.5f});
        log.clear();
        Frame();
        EXPECT_EQ(log, k.thisFrame);
        log.clear();
        Frame();
        EXPECT_EQ(log, k.nextFrame);
        // Going through the scene's roots also catches "new", which the handler created and to
        // which the test holds no reference.
        for (GameObject* root : scenes.activeScene().GetRootGameObjects()) scenes.Destroy(*root);
        Frame();
    }
}

// --- layers ---------------------------------------------------------------------------------------

TEST_F(Physics2DTest, LayerMatrixDecidesWhichLayersTouch) {
    LayerMask::SetLayerName(8, "Fish");
    LayerMask::SetLayerName(9, "Food");
    LayerMask::SetLayerName(10, "Weapon");
    EXPECT_EQ(LayerMask::NameToLayer("Food"), 9);
    EXPECT_EQ(LayerMask::NameToLayer("Nothing"), -1);
    // An unknown name adds no bit, so the mask is 256 + 1024, the bits of layers 8 and 10.
    EXPECT_EQ(LayerMask::GetMask({"Fish", "Weapon", "Nothing"}), (1u << 8) | (1u << 10));

    // Set as (9, 8) and read as (8, 9): the setting holds for the pair in either order.
    Physics2D::SetLayerCollision(9, 8, false);
    EXPECT_FALSE(Physics2D::GetLayerCollision(8, 9));
    EXPECT_TRUE(Physics2D::GetLayerCollision(8, 10));
    EXPECT_FALSE(Physics2D::GetLayerCollision(8, 40));

    CircleCollider2D& fish = Circle("fish", {0, 0}, 0.5f, 8);
    Circle("food", {0.5f, 0}, 0.5f, 9);
    Frame();
    EXPECT_EQ(log, Log{}) << "fish and food ignore each other";

    Physics2D::SetLayerCollision(8, 9, true);
    Frame();
    EXPECT_EQ(log, (Log{"fish>food", "food>fish"})) << "allowing the pair reports what already overlaps";

    log.clear();
    fish.gameObject().layer = 40; // no such layer: touches nothing
    Frame();
    fish.gameObject().layer = 10;
    // The weapon is 0.6 from the fish but 1.1 from the food, so it touches the fish alone.
    Circle("weapon", {-0.6f, 0}, 0.5f, 10);
    Frame();
    // The frame on layer 40 ended the overlap with the food, so the return on layer 10 reports it
    // again. The food comes before the weapon because it was created earlier.
    EXPECT_EQ(log, (Log{"fish>food", "food>fish", "fish>weapon", "weapon>fish"})) << "a layer change is seen at sync";

    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 0}, 1.0f, LayerMask::GetMask({"Food"}))),
              (std::vector<std::string>{"food"}));
}

TEST_F(Physics2DTest, PairsNeedATriggerAndSeparateObjects) {
    CircleCollider2D& a = Circle("a", {0, 0});
    a.gameObject().AddComponent<CircleCollider2D>(); // two triggers of one object never touch each other
    // b and c overlap at a distance of 0.5, but while both are solid nothing is reported.
    CircleCollider2D& b = Circle("b", {10, 0});
    CircleCollider2D& c = Circle("c", {10.5f, 0});
    b.isTrigger = false;
    c.isTrigger = false;
    Frame();
    EXPECT_EQ(log, Log{});
    // One trigger in a pair is enough, and the solid collider hears the enter too. Turning into a
    // trigger during an overlap counts as a new overlap.
    c.isTrigger = true;
    Frame();
    EXPECT_EQ(log, (Log{"b>c", "c>b"}));
}

// --- queries ---------------------------------------------------------------------------------------

TEST_F(Physics2DTest, OverlapCircleAllIsExactAndFiltered) {
    Box("diamond", {0, 0}, {2, 2}, 45.0f); // corners at distance 1.414 on the axes
    Circle("round", {6, 0}, 1.0f, 3);
    GameObject& poly = Object("poly", {0, 4});
    poly.AddComponent<PolygonCollider2D>().SetPoints({{-1, -1}, {1, -1}, {0, 1}});
    struct Case {
        glm::vec2 centre;
        float radius;
        std::uint32_t mask;
        std::vector<std::string> expected;
    };
    // The diamond's edge is the line x + y = 1.414, about 0.7 from (1.2, 1.2), which a radius of
    // 0.3 does not reach. Its top corner is 0.086 from y = 1.5 but 0.106 from y = 1.52, so a
    // radius of 0.1 decides between them. At (3.5, 0) the diamond is about 2.09 away and the round
    // one 1.5, yet the diamond is listed first: the order is that of creation, not of distance.
    const std::vector<Case> cases = {
        {{1.2f, 1.2f}, 0.3f, Physics2D::kAllLayers, {}},          // inside the box's bounds, outside the diamond
        {{0.0f, 1.5f}, 0.1f, Physics2D::kAllLayers, {"diamond"}}, // reaches the top corner
        {{0.0f, 1.52f}, 0.1f, Physics2D::kAllLayers, {}},
        {{4.0f, 0.0f}, 0.99f, Physics2D::kAllLayers, {}}, // circles 1.99 apart
        {{4.0f, 0.0f}, 1.01f, Physics2D::kAllLayers, {"round"}},
        {{4.0f, 0.0f}, 1.01f, ~(1u << 3), {}}, // round's layer masked out
        {{3.5f, 0.0f}, 2.2f, Physics2D::kAllLayers, {"diamond", "round"}},
        {{0.9f, 4.5f}, 0.2f, Physics2D::kAllLayers, {}},       // beside the triangle's slanted edge
        {{0.0f, 4.0f}, 0.0f, Physics2D::kAllLayers, {"poly"}}, // a point inside
    };
    for (const Case& k : cases) {
        EXPECT_EQ(Names(Physics2D::OverlapCircleAll(k.centre, k.radius, k.mask)), k.expected)
            << k.centre.x << "," << k.centre.y << " r " << k.radius;
        // The single query must agree with the first entry of the full list, and give null where
        // that list is empty.
        Collider2D* first = Physics2D::OverlapCircle(k.centre, k.radius, k.mask);
        EXPECT_EQ(first ? first->gameObject().name : "", k.expected.empty() ? "" : k.expected[0]);
    }
}

// Queries sync only the colliders whose transforms changed: a move of any kind, by anyone above, counts.
TEST_F(Physics2DTest, QueriesAndStepsSeeEveryKindOfMove) {
    struct Case {
        const char* what;
        std::function<void(Transform& parent, Transform& child)> move;
    };
    // Each move ends with the child at (20, 0): 25 - 5 for the moved parent, 15 + 5 after half a
    // turn, 22 - 2 for the double move. That one is also queried halfway, at 22 - 5 = 17, so a
    // first sync must not hide the second change.
    const std::vector<Case> cases = {
        {"the child moved", [](Transform&, Transform& c) { c.SetLocalPosition({5, 0, 0}); }},
        {"moved by its parent", [](Transform& p, Transform&) { p.SetLocalPosition({25, 0, 0}); }},
        {"turned about its parent", [](Transform& p, Transform&) { p.SetEulerAngles({0, 0, 180}); }},
        {"teleported", [](Transform&, Transform& c) { c.SetPosition({20, 0, 0}); }},
        {"moved twice, queried between",
         [](Transform& p, Transform& c) {
             p.SetLocalPosition({22, 0, 0});
             EXPECT_EQ(Names(Physics2D::OverlapCircleAll({17, 0}, 0.1f)), std::vector<std::string>{"child"});
             c.SetLocalPosition({-2, 0, 0});
         }},
        {"moved while disabled",
         [](Transform& p, Transform& c) {
             Collider2D* collider = c.gameObject().GetComponent<Collider2D>();
             // The move happens while the collider is out of the world, so it must come back at
             // its present place and not at the one it left.
             collider->SetEnabled(false);
             p.SetLocalPosition({25, 0, 0});
             collider->SetEnabled(true);
         }},
    };
    for (const Case& k : cases) {
        GameObject& parent = Object("parent", {15, 0}); // the child sits at (10, 0)
        GameObject& child = Object("child", {-5, 0}, &parent.transform);
        child.AddComponent<CircleCollider2D>();
        child.AddComponent<Recorder>(log, "child");
        Circle("target", {20, 0});
        Frame();
        EXPECT_EQ(Names(Physics2D::OverlapCircleAll({10, 0}, 0.1f)), std::vector<std::string>{"child"}) << k.what;
        log.clear();
        k.move(parent.transform, child.transform);
        // Queried in the same frame: the child is found only where it is now.
        EXPECT_TRUE(Physics2D::OverlapCircleAll({10, 0}, 0.1f).empty()) << k.what;
        EXPECT_EQ(Names(Physics2D::OverlapCircleAll({20, 0}, 0.1f)), (std::vector<std::string>{"child", "target"}))
            << k.what;
        // From (20, 5) straight down, both circles are met at a distance of 4.5. The tie goes to
        // the child, which was created first.
        EXPECT_EQ(Physics2D::Raycast({20, 5}, {0, -1}, 10).collider->gameObject().name, "child") << k.what;
        Frame();
        // The queries above have already brought the collider up to date. That must not use up the
        // enter, which is still due in the step.
        EXPECT_EQ(log, (Log{"child>target", "target>child"})) << k.what;
        for (GameObject* root : scenes.activeScene().GetRootGameObjects()) scenes.Destroy(*root);
        Frame();
        log.clear();
    }
}

TEST_F(Physics2DTest, QueriesSeeTransformsChangedSinceTheLastStep) {
    CircleCollider2D& c = Circle("c", {0, 0});
    // Places the circle in the world at its old position and size, so the queries below would give
    // wrong answers if they did not sync first.
    Frame();
    c.transform().SetLocalPosition({10, 0, 0});
    c.transform().SetLocalScale({2, 2, 1});
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 0}, 0.1f)), std::vector<std::string>{});
    // Scaled by 2 the radius is 1, so the circle at x = 10 ends at 11. The query reaches down to
    // 10.95 and touches it.
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({11.05f, 0}, 0.1f)), (std::vector<std::string>{"c"}));
    EXPECT_TRUE(c.OverlapPoint({10.9f, 0}));
    EXPECT_FALSE(c.OverlapPoint({11.1f, 0}));
}

TEST_F(Physics2DTest, RaycastFindsTheNearestHit) {
    // Seen from the origin, the box starts at 2.5, the far circle at 5, and the one behind at 2.5
    // the other way.
    Box("near", {3, 0}, {1, 1});
    Circle("far", {6, 0}, 1.0f, 5);
    Circle("behind", {-3, 0});
    struct Case {
        const char* what;
        glm::vec2 origin, direction;
        float length;
        std::uint32_t mask;
        std::string collider;
        float distance;
        glm::vec2 normal;
    };
    // A ray of length 2.4 stops short of the box at 2.5. A ray that starts inside a collider hits
    // it at distance 0, with a normal that points back against the ray. A zero direction hits
    // nothing.
    const std::vector<Case> cases = {
        {"nearest of two", {0, 0}, {1, 0}, 20, Physics2D::kAllLayers, "near", 2.5f, {-1, 0}},
        {"direction need not be unit", {0, 0}, {7, 0}, 20, Physics2D::kAllLayers, "near", 2.5f, {-1, 0}},
        {"masked out nearest", {0, 0}, {1, 0}, 20, 1u << 5, "far", 5.0f, {-1, 0}},
        {"too short", {0, 0}, {1, 0}, 2.4f, Physics2D::kAllLayers, "", 0.0f, {0, 0}},
        {"backwards", {0, 0}, {-1, 0}, 20, Physics2D::kAllLayers, "behind", 2.5f, {1, 0}},
        {"starts inside", {6.2f, 0}, {-1, 0}, 20, Physics2D::kAllLayers, "far", 0.0f, {1, 0}},
        {"no direction", {0, 0}, {0, 0}, 20, Physics2D::kAllLayers, "", 0.0f, {0, 0}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        const RaycastHit2D hit = Physics2D::Raycast(k.origin, k.direction, k.length, k.mask);
        EXPECT_EQ(hit ? hit.collider->gameObject().name : "", k.collider);
        // A miss has nothing further to compare, and in the case without a direction the normalize
        // below would divide by zero.
        if (!hit) continue;
        EXPECT_NEAR(hit.distance, k.distance, 1e-4f);
        // The fraction is measured against the given length, even when the direction is not a unit
        // vector: 2.5 of 20 is 0.125.
        EXPECT_NEAR(hit.fraction, k.distance / k.length, 1e-4f);
        EXPECT_NEAR(glm::distance(hit.point, k.origin + glm::normalize(k.direction) * k.distance), 0.0f, 1e-4f);
        EXPECT_NEAR(glm::distance(hit.normal, k.normal), 0.0f, 1e-4f);
    }
}

// --- transforms --------------------------------------------------------------------------------------

TEST_F(Physics2DTest, CollidersFollowTheirParents) {
    Circle("probe", {3, 1}, 0.2f);
    GameObject& body = Object("body", {0, 0});
    GameObject& model = Object("model", {2, 0}, &body.transform);
    model.AddComponent<PolygonCollider2D>().SetPoints({{0, -0.3f}, {1.2f, 0}, {0, 0.3f}}); // a fin pointing +x
    model.AddComponent<Recorder>(log, "model");
    Frame();
    EXPECT_EQ(log, Log{});

    // The fin now runs from (2, 1) to its tip at (3.2, 1) and covers the probe's centre. Before,
    // it lay 1 below the probe, out of reach of its 0.2 radius.
    body.transform.SetLocalPosition({0, 1, 0});
    Frame();
    EXPECT_EQ(log, (Log{"probe>model", "model>probe"})) << "moved with its parent";

    log.clear();
    body.transform.SetLocalEulerAngles({0, 0, 90}); // the fin now points up from (0, 3)
    // The turn carries the model's offset (2, 0) to (0, 2), above the body at (0, 1). The fin's
    // tip is then at (0, 4.2), and 3.8 lies within the fin.
    EXPECT_TRUE(Physics2D::OverlapCircle({0.0f, 3.8f}, 0.05f));
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({3, 1}, 0.2f)), (std::vector<std::string>{"probe"}));

    // Turned 180° about y, as fish models are, the fin points the other way.
    body.transform.SetLocalEulerAngles({0, 0, 0});
    model.transform.SetLocalPosition({0, 0, 0});
    model.transform.SetLocalEulerAngles({0, 180, 0});
    // The model now sits on the body at (0, 1) and the fin reaches x = -1.2. In the plane this
    // turn is a mirroring, which reverses the order of the corners; the shape must still be solid.
    EXPECT_TRUE(Physics2D::OverlapCircle({-1.0f, 1.0f}, 0.05f));
    EXPECT_FALSE(Physics2D::OverlapCircle({1.0f, 1.0f}, 0.05f));
}

TEST_F(Physics2DTest, ScaleResizesShapesWithoutReportingOldOverlapsAgain) {
    CircleCollider2D& fish = Circle("fish", {0, 0});
    Box("star", {1.5f, 0}, {0.4f, 0.4f});
    GameObject& hull = Object("hull", {-3, 0});
    hull.AddComponent<PolygonCollider2D>().SetPoints(RegularPolygon(5, 0.5f));
    hull.AddComponent<Recorder>(log, "hull");
    Frame();
    EXPECT_EQ(log, Log{});

    Transform& t = fish.transform();
    for (float s : {2.0f, 2.8f, 3.0f, 4.0f}) { // radius 1.0 falls short of the star's edge at 1.3, 1.4 reaches it
        t.SetLocalScale({s, s, 1});
        Frame();
    }
    // Contact starts at scale 2.8. The steps to 3 and 4 resize the shape while it touches, and
    // must not count as a new overlap.
    EXPECT_EQ(log, (Log{"fish>star", "star>fish"})) << "one enter for the whole growth";

    log.clear();
    t.SetLocalScale({5.5f, 5.5f, 1}); // radius 2.75 reaches the pentagon at x = -2.5
    Frame();
    // The star is still inside the grown circle and is not reported again.
    EXPECT_EQ(log, (Log{"fish>hull", "hull>fish"}));

    log.clear();
    t.SetLocalScale({0, 0, 1}); // no size: touches nothing
    Frame();
    EXPECT_TRUE(Physics2D::OverlapCircleAll({0, 0}, 0.01f).empty());
    t.SetLocalScale({4, 4, 1});
    Frame();
    // Scale 0 ended both overlaps. At scale 4 the radius is 2, which reaches the star at 1.3 but
    // not the hull at 2.5, so just the star is new.
    EXPECT_EQ(log, (Log{"fish>star", "star>fish"}));
}

// --- polygons --------------------------------------------------------------------------------------

TEST_F(Physics2DTest, LargePolygonsAreSplitButTouchAsOne) {
    GameObject& big = Object("big", {0, 0});
    auto& poly = big.AddComponent<PolygonCollider2D>();
    // Twenty corners are more than one Box2D polygon holds by default, which is eight, so the
    // shape has to be made of several pieces.
    poly.SetPoints(RegularPolygon(20, 2.0f));
    big.AddComponent<Recorder>(log, "big");
    CircleCollider2D& probe = Circle("probe", {0, 1.5f}, 0.1f);
    Frame();
    EXPECT_EQ(log, (Log{"big>probe", "probe>big"}));

    log.clear();
    // The sides of the polygon come no closer to the centre than about 1.975, so a probe that
    // reaches out to 1.6 stays inside all the way round.
    for (int i = 0; i <= 36; ++i) { // around the inside, across every piece
        const float a = 2.0f * 3.14159265f * static_cast<float>(i) / 36.0f;
        probe.transform().SetLocalPosition({1.5f * std::cos(a), 1.5f * std::sin(a), 0});
        Frame();
    }
    EXPECT_EQ(log, Log{}) << "moving between pieces is no new overlap";

    // Points at 1.8 are inside in all directions tried, so the pieces leave no gap there. The
    // point below at 2.05 is just beyond the corner at (2, 0).
    for (float a = 0.0f; a < 6.28f; a += 0.3f)
        EXPECT_TRUE(poly.OverlapPoint({1.8f * std::cos(a), 1.8f * std::sin(a)})) << a;
    EXPECT_FALSE(poly.OverlapPoint({2.05f, 0.0f}));

    poly.SetPoints({{-1, -1}, {1, -1}, {0, -0.5f}, {1, 1}, {-1, 1}}); // concave: its hull, the square, is used
    // The point lies in the notch: at x = 0 the drawn outline starts at y = -0.5, so -0.8 is
    // inside the hull but outside the outline itself.
    EXPECT_TRUE(poly.OverlapPoint({0.0f, -0.8f}));
}

TEST_F(Physics2DTest, ShapesWithoutAreaTouchNothing) {
    Circle("probe", {0, 0}, 1.0f);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        std::function<void(GameObject&)> build;
    };
    // These shapes sit at or close to (0.2, 0), well within the probe's radius of 1, so one that
    // was wrongly given a body would show up in the log.
    const std::vector<Case> cases = {
        {"no points", [](GameObject& g) { g.AddComponent<PolygonCollider2D>(); }},
        {"two points",
         [](GameObject& g) {
             g.AddComponent<PolygonCollider2D>().SetPoints({{0, 0}, {1, 0}});
         }},
        {"collinear",
         [](GameObject& g) {
             g.AddComponent<PolygonCollider2D>().SetPoints({{0, 0}, {1, 0}, {2, 0}, {3, 0}});
         }},
        {"coincident",
         [](GameObject& g) {
             g.AddComponent<PolygonCollider2D>().SetPoints({{0, 0}, {0.001f, 0}, {0, 0.001f}});
         }},
        {"a sliver whose base Box2D would weld to a point",
         [](GameObject& g) {
             // Its area is 0.002 * 100 / 2 = 0.1, far from zero, so a check of the area alone
             // would let it pass.
             g.AddComponent<PolygonCollider2D>().SetPoints({{0, 0}, {0.002f, 0}, {0, 100}});
         }},
        {"not a number",
         [nan](GameObject& g) {
             // Ordered comparisons with NaN are false, so a check such as "smaller than the limit"
             // would not catch it.
             g.AddComponent<PolygonCollider2D>().SetPoints({{0, 0}, {nan, 0}, {0, 1}});
         }},
        {"flat box",
         [](GameObject& g) {
             g.AddComponent<BoxCollider2D>().size = {1, 0};
         }},
        {"zero circle", [](GameObject& g) { g.AddComponent<CircleCollider2D>().radius = 0.0f; }},
        {"negative circle", [](GameObject& g) { g.AddComponent<CircleCollider2D>().radius = -1.0f; }},
        {"flattened by scale",
         [](GameObject& g) {
             // The box keeps its default size; the zero in the object's scale is what makes it
             // flat.
             g.transform.SetLocalScale({1, 0, 1});
             g.AddComponent<BoxCollider2D>();
         }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        GameObject& g = Object(k.what, {0.2f, 0});
        k.build(g);
        g.AddComponent<Recorder>(log, "shape");
        log.clear();
        Frame();
        EXPECT_EQ(log, Log{});
        scenes.Destroy(g);
    }
    GameObject& lost = Object("lost", {0, 0});
    lost.AddComponent<CircleCollider2D>();
    lost.transform.SetLocalPosition({nan, 0.0f, 0.0f}); // stays where it was last placed
    Frame();
    // The two are the probe and "lost", which was at the origin before its position became NaN.
    EXPECT_EQ(Physics2D::OverlapCircleAll({0, 0}, 0.1f).size(), 2u);
    // NaN in a query finds nothing, be it in a ray's origin or, below, in a radius.
    EXPECT_FALSE(Physics2D::Raycast({nan, 0}, {1, 0}, 5));
    EXPECT_TRUE(Physics2D::OverlapCircleAll({0, 0}, nan).empty());
}

TEST(Physics2DLifetime, CollidersOutliveTheirWorld) {
    SceneManager scenes;
    GameObject& go = scenes.CreateGameObject("c");
    {
        // The inner scope ends this world while the scene and its collider live on, the reverse of
        // the fixture's usual clean-up of one test at a time.
        Physics2D physics;
        go.AddComponent<CircleCollider2D>();
        // No step has run yet: adding the component is enough for a query to find it.
        EXPECT_EQ(Physics2D::OverlapCircleAll({0, 0}, 1).size(), 1u);
    }
    EXPECT_FALSE(Physics2D::HasCurrent());
    go.SetActive(false); // nothing to unregister from any more
    // Making a world is enough for the static queries to use it; there is no separate call to make
    // it the current one.
    Physics2D next;
    go.SetActive(true); // joins the new world
    EXPECT_EQ(Physics2D::OverlapCircleAll({0, 0}, 1).size(), 1u);
    scenes.Destroy(go);
    // There is no fixture here and so no Frame, which is why the removal is completed by hand
    // before the last query.
    scenes.Flush();
    EXPECT_TRUE(Physics2D::OverlapCircleAll({0, 0}, 1).empty());
}

} // namespace
