#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <box2d/box2d.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"

namespace engine {

namespace {
// Bodies are placed, never integrated, so a step of zero length is enough: Box2D then only finds and
// updates contacts and skips the solver, which would cost a third of the frame and move nothing.
constexpr float kStepSeconds = 0.0f;
// Debian's Box2D keeps its assertions, so an outline it would reject must never reach it.
constexpr float kWeld = 0.005f;   // corners closer than this merge (twice Box2D's own welding distance)
constexpr float kMinArea = 1e-5f; // outlines (and hull pieces) thinner than this touch nothing
constexpr float kMinRadius = 1e-4f;
constexpr float kShapeTolerance = 1e-4f; // relative change of the world scale that rebuilds a shape

Collider2D* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }
b2Vec2 ToB2(glm::vec2 v) { return {v.x, v.y}; }
glm::vec2 ToGlm(const b2Vec2& v) { return {v.x, v.y}; }
std::uint32_t LayerBit(int layer) { return layer >= 0 && layer < Physics2D::kLayerCount ? 1u << layer : 0u; }
bool Finite(glm::vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

float Cross(glm::vec2 o, glm::vec2 a, glm::vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

float Area(const std::vector<glm::vec2>& polygon) {
    float twice = 0.0f;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const glm::vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        twice += a.x * b.y - a.y * b.x;
    }
    return twice * 0.5f;
}

// Counter-clockwise convex hull with no two corners within kWeld; empty when it has (almost) no area.
std::vector<glm::vec2> ConvexHull(const std::vector<glm::vec2>& points) {
    std::vector<glm::vec2> pts;
    for (const glm::vec2& p : points) {
        if (!Finite(p)) return {};
        if (std::none_of(pts.begin(), pts.end(), [&](glm::vec2 q) { return glm::distance(p, q) < kWeld; }))
            pts.push_back(p);
    }
    if (pts.size() < 3) return {};
    std::sort(pts.begin(), pts.end(), [](glm::vec2 a, glm::vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    std::vector<glm::vec2> hull(2 * pts.size());
    std::size_t k = 0;
    for (std::size_t i = 0; i < pts.size(); ++i) { // lower chain
        while (k >= 2 && Cross(hull[k - 2], hull[k - 1], pts[i]) <= 0.0f) --k;
        hull[k++] = pts[i];
    }
    for (std::size_t i = pts.size() - 1, lower = k + 1; i-- > 0;) { // upper chain
        while (k >= lower && Cross(hull[k - 2], hull[k - 1], pts[i]) <= 0.0f) --k;
        hull[k++] = pts[i];
    }
    hull.resize(k - 1);
    if (hull.size() < 3 || Area(hull) < kMinArea) return {};
    return hull;
}

// Box2D polygons hold at most 8 corners: a larger hull becomes a fan of pieces around its first corner.
void AddHullPieces(const std::vector<glm::vec2>& hull, std::vector<b2PolygonShape>& out) {
    constexpr std::size_t kMaxChain = b2_maxPolygonVertices - 1;
    for (std::size_t start = 1; start + 1 < hull.size(); start += kMaxChain - 1) {
        std::vector<glm::vec2> piece{hull[0]};
        for (std::size_t i = start; i < hull.size() && i < start + kMaxChain; ++i) piece.push_back(hull[i]);
        if (Area(piece) < kMinArea) continue;
        b2Vec2 corners[b2_maxPolygonVertices];
        for (std::size_t i = 0; i < piece.size(); ++i) corners[i] = ToB2(piece[i]);
        b2PolygonShape shape;
        shape.Set(corners, static_cast<int32>(piece.size()));
        shape.m_radius = 0.0f; // sensors need no collision skin; without it overlaps are exact
        out.push_back(shape);
    }
}

bool Differs(const glm::vec3& a, const glm::vec3& b) {
    const glm::vec3 d = glm::abs(a - b);
    const float limit = kShapeTolerance * std::max({std::abs(b.x), std::abs(b.y), std::abs(b.z), 1e-3f});
    return d.x > limit || d.y > limit || d.z > limit;
}

} // namespace

class Physics2D::Callbacks : public b2ContactListener, public b2ContactFilter {
public:
    explicit Callbacks(Physics2D& physics) : m_Physics(physics) {}
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        return m_Physics.Collides(*ColliderOf(a), *ColliderOf(b));
    }
    void BeginContact(b2Contact* c) override { m_Physics.BeginTouch(c->GetFixtureA(), c->GetFixtureB()); }
    void EndContact(b2Contact* c) override { m_Physics.EndTouch(c->GetFixtureA(), c->GetFixtureB()); }

private:
    Physics2D& m_Physics;
};

Physics2D::Physics2D()
    : m_Callbacks(std::make_unique<Callbacks>(*this)), m_World(std::make_unique<b2World>(b2Vec2(0.0f, 0.0f))) {
    m_LayerMasks.fill(kAllLayers);
    m_LayerNames[0] = "Default";
    m_World->SetAllowSleeping(false); // a sleeping body that is teleported stops reporting
    m_World->SetContinuousPhysics(false);
    m_World->SetContactListener(m_Callbacks.get());
    m_World->SetContactFilter(m_Callbacks.get());
}

Physics2D::~Physics2D() {
    // Colliders may outlive the world (the scene is torn down later): leave them detached.
    for (b2Body* b = m_World->GetBodyList(); b; b = b->GetNext()) {
        auto* c = reinterpret_cast<Collider2D*>(b->GetUserData().pointer);
        c->transform().RemoveObserver(*c);
        c->m_Moved = false;
        c->m_Physics = nullptr;
        c->m_Body = nullptr;
        c->m_Index = Collider2D::kUnregistered;
    }
}

void Physics2D::SetLayerCollision(int a, int b, bool collide) {
    Physics2D& p = Current();
    if (!LayerBit(a) || !LayerBit(b) || p.GetLayerCollision(a, b) == collide) return;
    if (collide) {
        p.m_LayerMasks[a] |= LayerBit(b);
        p.m_LayerMasks[b] |= LayerBit(a);
    } else {
        p.m_LayerMasks[a] &= ~LayerBit(b);
        p.m_LayerMasks[b] &= ~LayerBit(a);
    }
    ++p.m_FilterVersion; // every collider re-filters at its next sync
}

bool Physics2D::GetLayerCollision(int a, int b) {
    return LayerBit(a) && (Current().m_LayerMasks[a] & LayerBit(b)) != 0;
}

void Physics2D::Register(Collider2D& c) {
    if (c.m_Physics && c.m_Physics != this) c.m_Physics->Forget(c);
    if (c.m_Index != Collider2D::kUnregistered) return;
    c.m_Physics = this;
    if (!c.m_Body) {
        b2BodyDef def;
        def.type = b2_dynamicBody; // pairs of kinematic or static bodies never report
        def.allowSleep = false;
        def.gravityScale = 0.0f;
        def.enabled = false;
        def.userData.pointer = reinterpret_cast<std::uintptr_t>(&c);
        c.m_Body = m_World->CreateBody(&def);
        c.m_Synced = false;
    }
    c.transform().AddObserver(c);
    Sync(c); // place it before its first contacts are sought
    c.m_Body->SetEnabled(true);
    c.m_Index = m_Colliders.size();
    m_Colliders.push_back(&c);
    // Its fields are often set just after it is enabled (a template building it): the next query looks again.
    c.m_Moved = true;
    m_Moved.push_back(&c);
    ++c.m_Enables;
}

void Physics2D::Unregister(Collider2D& c) {
    if (c.m_Index == Collider2D::kUnregistered) return;
    c.m_Body->SetEnabled(false); // ends its contacts
    c.transform().RemoveObserver(c);
    if (c.m_Moved) m_Moved.erase(std::find(m_Moved.begin(), m_Moved.end(), &c));
    c.m_Moved = false;
    Collider2D* last = m_Colliders.back();
    m_Colliders[c.m_Index] = last;
    last->m_Index = c.m_Index;
    m_Colliders.pop_back();
    c.m_Index = Collider2D::kUnregistered;
}

void Physics2D::Forget(Collider2D& c) {
    Unregister(c);
    if (c.m_Body) m_World->DestroyBody(c.m_Body);
    c.m_Body = nullptr;
    c.m_Physics = nullptr;
}

// A step looks at every collider, as its fields may have changed too; a query only at those that moved.
void Physics2D::SyncAll() {
    for (Collider2D* c : m_Colliders) Sync(*c);
    m_Moved.clear();
}

void Physics2D::SyncMoved() {
    for (Collider2D* c : m_Moved) Sync(*c);
    m_Moved.clear();
}

// Only what changed reaches Box2D: a moved body costs a broad-phase update, an unchanged one a comparison.
void Physics2D::Sync(Collider2D& c) {
    c.m_Moved = false; // reading the matrix below makes the transform tell of its next change again
    const glm::mat4& m = c.transform().localToWorld();
    const glm::vec2 axisX(m[0]), axisY(m[1]), origin(m[3]);
    const int layer = c.gameObject().layer;
    const bool refilter =
        !c.m_Synced || layer != c.m_Layer || c.isTrigger != c.m_Trigger || c.m_FilterVersion != m_FilterVersion;
    const bool outline = !c.m_Synced || c.OutlineChanged();
    if (!refilter && !outline && axisX == c.m_AxisX && axisY == c.m_AxisY && origin == c.m_Origin) return;
    if (!Finite(axisX) || !Finite(axisY) || !Finite(origin)) return; // a broken transform leaves it where it was

    const float scaleX = glm::length(axisX);
    const float angle = scaleX > 0.0f ? std::atan2(axisX.y, axisX.x) : std::atan2(-axisY.x, axisY.y);
    const float cs = std::cos(angle), sn = std::sin(angle);
    // The world matrix is rotation(angle) × this upper-triangular map; a mirrored object has a negative y scale.
    const glm::vec3 shape(scaleX, cs * axisY.x + sn * axisY.y, -sn * axisY.x + cs * axisY.y);

    if (refilter) {
        c.m_Layer = layer;
        c.m_Trigger = c.isTrigger;
        c.m_FilterVersion = m_FilterVersion;
        for (b2Fixture* f = c.m_Body->GetFixtureList(); f; f = f->GetNext()) f->Refilter();
    }
    if (outline || Differs(shape, c.m_Shape)) {
        c.m_Shape = shape;
        Reshape(c, glm::mat2(glm::vec2(shape.x, 0.0f), glm::vec2(shape.y, shape.z)));
    }
    c.m_AxisX = axisX;
    c.m_AxisY = axisY;
    c.m_Origin = origin;
    c.m_Synced = true;
    c.m_Body->SetTransform(ToB2(origin), angle); // also makes the next step look for new pairs
}

void Physics2D::Reshape(Collider2D& c, const glm::mat2& toBody) {
    Collider2D::Outline outline;
    c.BuildOutline(outline);
    std::vector<b2CircleShape> circles;
    std::vector<b2PolygonShape> polygons;
    if (outline.isCircle) {
        const float radius = outline.radius * std::max(glm::length(toBody[0]), glm::length(toBody[1]));
        const glm::vec2 centre = toBody * outline.centre;
        if (radius >= kMinRadius && std::isfinite(radius) && Finite(centre)) {
            b2CircleShape circle;
            circle.m_p = ToB2(centre);
            circle.m_radius = radius;
            circles.push_back(circle);
        }
    } else {
        for (glm::vec2& p : outline.points) p = toBody * p;
        AddHullPieces(ConvexHull(outline.points), polygons);
    }

    // Reshaping in place keeps the contacts, so a fish that grows while touching something does not touch
    // it anew. Only a change in the number of pieces or corners needs new fixtures.
    std::vector<b2Fixture*> fixtures;
    for (b2Fixture* f = c.m_Body->GetFixtureList(); f; f = f->GetNext()) fixtures.push_back(f);
    const std::size_t wanted = circles.size() + polygons.size();
    bool inPlace = fixtures.size() == wanted;
    for (std::size_t i = 0; inPlace && i < fixtures.size(); ++i) {
        b2Shape* s = fixtures[i]->GetShape();
        inPlace = circles.empty() ? s->GetType() == b2Shape::e_polygon &&
                                        static_cast<b2PolygonShape*>(s)->m_count == polygons[i].m_count
                                  : s->GetType() == b2Shape::e_circle;
    }
    if (inPlace) {
        for (std::size_t i = 0; i < fixtures.size(); ++i) {
            if (circles.empty())
                *static_cast<b2PolygonShape*>(fixtures[i]->GetShape()) = polygons[i];
            else
                *static_cast<b2CircleShape*>(fixtures[i]->GetShape()) = circles[0];
        }
        return; // the caller's SetTransform refreshes the broad-phase boxes
    }
    for (b2Fixture* f : fixtures) c.m_Body->DestroyFixture(f);
    b2FixtureDef def;
    def.isSensor = true;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&c);
    // The body lists fixtures newest first; creating them backwards keeps piece i in fixture i.
    for (std::size_t i = wanted; i-- > 0;) {
        def.shape = circles.empty() ? static_cast<const b2Shape*>(&polygons[i]) : &circles[0];
        c.m_Body->CreateFixture(&def);
    }
}

bool Physics2D::Collides(const Collider2D& a, const Collider2D& b) const {
    if (&a.gameObject() == &b.gameObject() || !(a.m_Trigger || b.m_Trigger)) return false;
    const std::uint32_t bitA = LayerBit(a.m_Layer), bitB = LayerBit(b.m_Layer);
    return bitA && bitB && (m_LayerMasks[a.m_Layer] & bitB) != 0;
}

void Physics2D::BeginTouch(b2Fixture* fa, b2Fixture* fb) {
    Collider2D* a = ColliderOf(fa);
    Collider2D* b = ColliderOf(fb);
    if (b->m_Serial < a->m_Serial) std::swap(a, b);
    Touch& t = m_Touching[{a->m_Serial, b->m_Serial}];
    t.first = a;
    t.second = b;
    if (!t.changed) {
        t.changed = true;
        t.before = t.count;
        m_Changed.emplace_back(a->m_Serial, b->m_Serial);
    }
    ++t.count;
}

void Physics2D::EndTouch(b2Fixture* fa, b2Fixture* fb) {
    std::uint64_t sa = ColliderOf(fa)->m_Serial, sb = ColliderOf(fb)->m_Serial;
    if (sb < sa) std::swap(sa, sb);
    const auto it = m_Touching.find({sa, sb});
    if (it == m_Touching.end()) return;
    Touch& t = it->second;
    if (m_InStep && !t.changed) {
        t.changed = true;
        t.before = t.count;
        m_Changed.emplace_back(sa, sb);
    }
    if (--t.count == 0 && !t.changed) m_Touching.erase(it);
}

void Physics2D::Step() {
    SyncAll();
    m_InStep = true;
    m_World->Step(kStepSeconds, 1, 1);
    m_InStep = false;

    // A collider pair touches while any of its fixture pairs does, judged over the whole step.
    std::vector<Enter> entered;
    std::sort(m_Changed.begin(), m_Changed.end());
    for (const auto& key : m_Changed) {
        const auto it = m_Touching.find(key);
        Touch& t = it->second;
        if (t.before == 0 && t.count > 0)
            entered.push_back({t.first, t.second, t.first->m_Enables, t.second->m_Enables});
        t.changed = false;
        if (t.count == 0) m_Touching.erase(it);
    }
    m_Changed.clear();
    for (const Enter& e : entered) Deliver(e);
}

bool Physics2D::Live(const Collider2D& c, std::uint32_t enables) const {
    return c.m_Physics == this && c.m_Index != Collider2D::kUnregistered && c.m_Enables == enables;
}

void Physics2D::Deliver(const Enter& e) {
    const auto tell = [&](Collider2D& self, Collider2D& other) {
        const auto& components = self.gameObject().components();
        const std::size_t n = components.size(); // components added by a handler wait for the next overlap
        for (std::size_t i = 0; i < n; ++i) {
            if (!Live(*e.first, e.firstEnables) || !Live(*e.second, e.secondEnables)) return false;
            components[i]->OnTriggerEnter2D(other);
        }
        return true;
    };
    if (tell(*e.first, *e.second)) tell(*e.second, *e.first);
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(glm::vec2 centre, float radius, std::uint32_t layerMask) {
    Physics2D& p = Current();
    p.SyncMoved();
    if (!Finite(centre) || !(radius >= 0.0f) || !std::isfinite(radius)) return {};

    struct Query : b2QueryCallback {
        b2CircleShape circle;
        b2Transform identity;
        std::uint32_t mask = 0;
        std::vector<Collider2D*> found;
        bool ReportFixture(b2Fixture* f) override {
            Collider2D* c = ColliderOf(f);
            if ((LayerBit(c->m_Layer) & mask) &&
                b2TestOverlap(&circle, 0, f->GetShape(), 0, identity, f->GetBody()->GetTransform()))
                found.push_back(c);
            return true;
        }
    } query;
    query.circle.m_p = ToB2(centre);
    query.circle.m_radius = radius;
    query.identity.SetIdentity();
    query.mask = layerMask;
    b2AABB box;
    box.lowerBound = ToB2(centre - glm::vec2(radius));
    box.upperBound = ToB2(centre + glm::vec2(radius));
    p.m_World->QueryAABB(&query, box);

    auto bySerial = [](const Collider2D* a, const Collider2D* b) { return a->m_Serial < b->m_Serial; };
    std::sort(query.found.begin(), query.found.end(), bySerial);
    query.found.erase(std::unique(query.found.begin(), query.found.end()), query.found.end());
    return std::move(query.found);
}

Collider2D* Physics2D::OverlapCircle(glm::vec2 centre, float radius, std::uint32_t layerMask) {
    const auto all = OverlapCircleAll(centre, radius, layerMask);
    return all.empty() ? nullptr : all.front();
}

RaycastHit2D Physics2D::Raycast(glm::vec2 origin, glm::vec2 direction, float length, std::uint32_t layerMask) {
    Physics2D& p = Current();
    p.SyncMoved();
    if (!Finite(origin) || !Finite(direction) || !(length > 0.0f) || !std::isfinite(length)) return {};
    const float dirLength = glm::length(direction);
    if (!(dirLength > 0.0f)) return {};
    const glm::vec2 dir = direction / dirLength;

    // Box2D's rays pass out of a shape they start in; the engine's rays hit it at once.
    struct Inside : b2QueryCallback {
        b2Vec2 point;
        std::uint32_t mask = 0;
        Collider2D* best = nullptr;
        bool ReportFixture(b2Fixture* f) override {
            Collider2D* c = ColliderOf(f);
            if ((LayerBit(c->m_Layer) & mask) && f->TestPoint(point) && (!best || c->m_Serial < best->m_Serial))
                best = c;
            return true;
        }
    } inside;
    inside.point = ToB2(origin);
    inside.mask = layerMask;
    b2AABB box;
    box.lowerBound = inside.point;
    box.upperBound = inside.point;
    p.m_World->QueryAABB(&inside, box);
    if (inside.best) return {inside.best, origin, -dir, 0.0f, 0.0f};

    struct Ray : b2RayCastCallback {
        std::uint32_t mask = 0;
        RaycastHit2D hit;
        float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
            Collider2D* c = ColliderOf(f);
            if (!(LayerBit(c->m_Layer) & mask)) return -1.0f; // ignore it and go on
            if (!hit.collider || fraction < hit.fraction ||
                (fraction == hit.fraction && c->m_Serial < hit.collider->m_Serial))
                hit = {c, ToGlm(point), ToGlm(normal), 0.0f, fraction};
            return fraction; // look no further than this
        }
    } ray;
    ray.mask = layerMask;
    p.m_World->RayCast(&ray, ToB2(origin), ToB2(origin + dir * length));
    ray.hit.distance = ray.hit.fraction * length;
    return ray.hit;
}

} // namespace engine
