/*
 * Runs the 2D physics on one Box2D world. Adding, changing or moving a collider or body mostly
 * just marks its link, and Catch carries the marks over to Box2D before a step, a ray or a direct
 * use of a body. A step then writes the poses back to the transforms, gathers the touching pairs
 * and hands them to ContactReports. Fixtures point back to their collider's link, so a fixture
 * must be gone before its link is freed. Serial numbers, not addresses, decide the order of pairs.
 */
#include "engine/physics/Physics2D.h"

#include <box2d/box2d.h>

#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactReports.h"
#include "engine/physics/Links2D.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Transform.h"

namespace topfloor {
namespace {

constexpr int velocityIterations = 8;
constexpr int positionIterations = 3;
// An infinite distance is cut to this, because Box2D needs a finite end point for its ray.
constexpr float longestRay = 1e5f;

b2Vec2 ToBox(Vec2 v) {
    return {v.x, v.y};
}
Vec2 FromBox(const b2Vec2& v) {
    return {v.x, v.y};
}

/// The turn of a transform about z, in radians.
float TurnOf(const Transform& transform) {
    const Vec3 right = transform.Right();
    return std::atan2(right.y, right.x);
}

// Set while a step writes poses to the transforms, so that NoteMoved ignores those writes.
// Otherwise the next Catch would push the same poses back and wake sleeping bodies.
bool writing2D = false;

} // namespace

// The Box2D world with its own contact filter and listener. It registers its own address with
// Box2D, so it must not be moved or copied.
struct World2D final : b2ContactFilter, b2ContactListener {
    explicit World2D(Vec2 gravity) : world(ToBox(gravity)) {
        world.SetContactFilter(this);
        world.SetContactListener(this);
    }

    // Replaces Box2D's default test, so the category and mask bits of fixtures have no effect;
    // only the layers of the two objects count.
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        const auto* first = reinterpret_cast<Collider2DLink*>(a->GetUserData().pointer);
        const auto* second = reinterpret_cast<Collider2DLink*>(b->GetUserData().pointer);
        return Use<Physics>().LayersCollide(first->collider->GetObject().Layer(),
                                            second->collider->GetObject().Layer());
    }

    // Box2D is locked during its callbacks, so this only notes the impulse and leaves reporting
    // until the step is over. A second call for the same contact replaces the first.
    void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override { impulses[contact] = *impulse; }

    void Catch();
    void Place(Collider2DLink& link);
    void Unplace(Collider2DLink& link);
    void Build(Body2DLink& link);
    void Step(float seconds);
    std::vector<RaycastHit2D> Cast(Vec2 origin, Vec2 direction, float distance, LayerMask mask, bool nearestOnly);

    b2World world;
    std::vector<Collider2DLink*> colliders;
    std::vector<Body2DLink*> bodies;
    // The pairs that touched in the last step, by serials with the lower first.
    std::map<PairKey, Touch2D> touching;
    /// Only looked up, never walked, so that no order depends on an address.
    std::map<const b2Contact*, b2ContactImpulse> impulses;
    // Shared by colliders and bodies.
    std::uint64_t nextSerial = 1;
    // Says that some link is pending or moved, or that links need another look. Catch returns at
    // once without it, so whoever marks a link must set this too.
    bool changed = false;
};

void World2D::Place(Collider2DLink& link) {
    link.pending = false;
    // Has to come before `link.body` is set anew, since the old fixture is removed through the old
    // body.
    Unplace(link);
    Collider2D& collider = *link.collider;
    const Transform& transform = collider.GetTransform();
    const Ref<Rigidbody2D> body = collider.AttachedRigidbody();
    link.body = body.IsSet() && body->link ? body->link.get() : nullptr;
    b2Body* host = nullptr;
    // A collider goes on its body when there is one, and otherwise gets a static body of its own.
    // If its body has not been built yet, it stays pending.
    if (link.body && link.body->box) {
        host = link.body->box;
    } else if (link.body) {
        link.pending = true;
        return;
    } else {
        b2BodyDef definition;
        definition.position = ToBox(Vec2(transform.Position()));
        definition.angle = TurnOf(transform);
        link.own = host = world.CreateBody(&definition);
    }

    // The shape in the host body's space.
    const Transform& hostTransform = link.body ? link.body->body->GetTransform() : transform;
    const Vec3 scale = glm::abs(transform.WorldScale());
    const Vec2 centre(hostTransform.InverseTransformPoint(transform.TransformPoint(Vec3(collider.Offset(), 0))));
    // Box2D wants the angle relative to the host: a collider turned by 90 degrees on a body turned
    // by 30 gives 60. A collider that hosts itself gives 0.
    const float angle = TurnOf(transform) - TurnOf(hostTransform);
    b2PolygonShape box;
    b2CircleShape circle;
    b2FixtureDef fixture;
    if (const auto* boxCollider = dynamic_cast<const BoxCollider2D*>(&collider)) {
        // Box2D takes half sizes, so a size of (2, 1) at a scale of (3, 1) becomes (3, 0.5). The
        // lower bound keeps a size of zero from making a polygon without area, which Box2D does
        // not accept.
        const Vec2 half = glm::max(glm::abs(boxCollider->Size()) * Vec2(scale) * 0.5f, Vec2(1e-3f));
        box.SetAsBox(half.x, half.y, ToBox(centre), angle);
        fixture.shape = &box;
    } else {
        // The cast is unchecked and takes whatever is not a box for a circle, so a new kind of
        // collider needs a branch of its own above.
        const auto& round = static_cast<const CircleCollider2D&>(collider);
        circle.m_p = ToBox(centre);
        // A circle cannot be stretched, so the larger scale wins: radius 0.5 at a scale of (1, 3)
        // becomes 1.5.
        circle.m_radius = std::max(std::abs(round.Radius()) * std::max(scale.x, scale.y), 1e-3f);
        fixture.shape = &circle;
    }
    fixture.isSensor = collider.IsTrigger();
    fixture.density = 1;
    fixture.friction = 0.4f;
    // Set before the fixture is made, because the filter and the contact loop read the link from
    // it without testing for null.
    fixture.userData.pointer = reinterpret_cast<uintptr_t>(&link);
    link.fixture = host->CreateFixture(&fixture);
    if (link.body) {
        // The body's mass is its own setting, not its shapes' area.
        b2MassData mass;
        host->GetMassData(&mass);
        // This must follow CreateFixture, which works the mass out anew from the shapes. A mass of
        // 0 becomes 0.0001, where Box2D would take 0 to mean 1.
        mass.mass = std::max(link.body->body->Mass(), 1e-4f);
        host->SetMassData(&mass);
    }
}

// Destroying a static body takes its fixture with it, so only a fixture on a shared body is
// destroyed by itself. Both pointers are cleared, which makes a second call harmless.
void World2D::Unplace(Collider2DLink& link) {
    if (link.own) {
        world.DestroyBody(link.own);
    } else if (link.fixture && link.body && link.body->box) {
        link.body->box->DestroyFixture(link.fixture);
    }
    link.own = nullptr;
    link.fixture = nullptr;
}

// Makes the Box2D body, or replaces it while keeping its linear velocity. The fixtures die with
// the old body, so their pointers are cleared here, before Unplace could destroy them a second
// time.
void World2D::Build(Body2DLink& link) {
    link.pending = false;
    const Rigidbody2D& body = *link.body;
    const Transform& transform = body.GetTransform();
    b2Vec2 velocity(0, 0);
    if (link.box) {
        velocity = link.box->GetLinearVelocity();
        for (Collider2DLink* collider : colliders) {
            if (collider->body == &link) collider->fixture = nullptr, collider->pending = true;
        }
        world.DestroyBody(link.box);
    }
    b2BodyDef definition;
    definition.type = body.IsKinematic() ? b2_kinematicBody : b2_dynamicBody;
    definition.position = ToBox(Vec2(transform.Position()));
    definition.angle = TurnOf(transform);
    definition.gravityScale = body.GravityScale();
    definition.linearVelocity = velocity;
    link.box = world.CreateBody(&definition);
    // This also finds colliders that had no body until now, which the loop above misses because
    // their links do not name this one.
    for (Collider2DLink* collider : colliders) {
        if (collider->collider->AttachedRigidbody().Target() == &body) collider->pending = true;
    }
}

// Brings Box2D up to date with the marked links. Bodies are built first, since Place needs the
// body to exist, and moves come last, when nothing they touch is still waiting to be built.
void World2D::Catch() {
    if (!std::exchange(changed, false)) return;
    for (Body2DLink* link : bodies) {
        if (link->pending) Build(*link);
    }
    for (Collider2DLink* link : colliders) {
        if (link->pending) Place(*link);
    }
    for (Body2DLink* link : bodies) {
        if (!std::exchange(link->moved, false)) continue;
        const Transform& transform = link->body->GetTransform();
        link->box->SetTransform(ToBox(Vec2(transform.Position())), TurnOf(transform));
        // SetTransform does not wake a body, so one moved while asleep would hang where it was
        // put.
        link->box->SetAwake(true);
    }
    for (Collider2DLink* link : colliders) {
        if (!std::exchange(link->moved, false)) continue;
        // A moved static collider keeps its place in its own body; one on a body is placed anew within it.
        if (link->own) {
            const Transform& transform = link->collider->GetTransform();
            link->own->SetTransform(ToBox(Vec2(transform.Position())), TurnOf(transform));
        } else if (link->body && &link->collider->GetObject() != &link->body->body->GetObject()) {
            Place(*link);
        }
    }
}

// Runs one fixed step: catch up, solve, write the poses back, then report. Listeners are called
// last, when Box2D is unlocked and the transforms are current, so they may add and remove
// colliders.
void World2D::Step(float seconds) {
    Catch();
    // Box2D may free contacts and use their addresses again, so impulses from an earlier step must
    // not be looked up.
    impulses.clear();
    // Taken before solving, because afterwards the velocities already include the bounce.
    for (Body2DLink* link : bodies) link->velocityBefore = FromBox(link->box->GetLinearVelocity());
    world.Step(seconds, velocityIterations, positionIterations);

    writing2D = true;
    for (Body2DLink* link : bodies) {
        if (link->body->IsKinematic()) continue;
        Transform& transform = link->body->GetTransform();
        const b2Vec2 position = link->box->GetPosition();
        const Vec3 angles = transform.EulerAngles();
        // Only x, y and the turn about z come from Box2D. The depth and the other two angles stay
        // as they were.
        transform.SetPose({position.x, position.y, transform.Position().z},
                          Euler(angles.x, angles.y, Degrees(link->box->GetAngle())));
        transform.Matrix();
    }
    writing2D = false;

    std::map<PairKey, Touch2D> found;
    for (b2Contact* contact = world.GetContactList(); contact; contact = contact->GetNext()) {
        // Box2D also lists contacts whose bounding boxes merely overlap.
        if (!contact->IsTouching()) continue;
        auto* first = reinterpret_cast<Collider2DLink*>(contact->GetFixtureA()->GetUserData().pointer);
        auto* second = reinterpret_cast<Collider2DLink*>(contact->GetFixtureB()->GetUserData().pointer);
        const bool flipped = first->serial > second->serial;
        Touch2D& touch = found[std::minmax(first->serial, second->serial)];
        touch.a = (flipped ? second : first)->collider;
        touch.b = (flipped ? first : second)->collider;
        touch.trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
        // A trigger is reported without points, impulse or velocity.
        if (touch.trigger) continue;
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        // The library's normal points from A to B; told to the lower serial's side, it points into that side.
        const Vec2 normal = FromBox(manifold.normal) * (flipped ? 1.f : -1.f);
        const auto impulse = impulses.find(contact);
        for (int p = 0; p < contact->GetManifold()->pointCount; ++p) {
            // A contact that was not solved in this step, as between sleeping bodies, has no entry
            // and reports a push of 0.
            const float push = impulse != impulses.end() ? impulse->second.normalImpulses[p] : 0;
            touch.points.push_back({FromBox(manifold.points[p]), normal, push, touch.a, touch.b});
        }
        const auto velocity = [](const Collider2DLink& link) { return link.body ? link.body->velocityBefore : Vec2{}; };
        // The higher serial's velocity less the lower's, with a static collider counted as at
        // rest. A lower side moving at (3, 0) into a wall gives (-3, 0).
        touch.relativeVelocity = velocity(flipped ? *first : *second) - velocity(flipped ? *second : *first);
    }
    ContactReports::Deliver2D(touching, std::move(found));
}

/// Gathers what a 2D ray meets, leaving out what it starts in.
class RayCollector2D final : public b2RayCastCallback {
public:
    RayCollector2D(Vec2 origin, float length, LayerMask mask, bool nearestOnly)
        : origin(origin), length(length), mask(mask), nearestOnly(nearestOnly) {}

    // The result steers Box2D: -1 skips the fixture, the fraction cuts the ray off at this hit,
    // and 1 lets it go on at full length. Triggers are not left out.
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        const auto* link = reinterpret_cast<Collider2DLink*>(fixture->GetUserData().pointer);
        if (!mask.Includes(link->collider->GetObject().Layer()) || fixture->TestPoint(ToBox(origin))) return -1;
        RaycastHit2D hit;
        hit.point = hit.centroid = FromBox(point);
        hit.normal = FromBox(normal);
        hit.fraction = fraction;
        hit.distance = fraction * length;
        hit.collider = link->collider;
        hit.rigidbody = link->body ? link->body->body : nullptr;
        hit.transform = hit.rigidbody.IsSet() ? &hit.rigidbody->GetTransform() : &link->collider->GetTransform();
        hits.push_back(std::move(hit));
        return nearestOnly ? fraction : 1;
    }

    std::vector<RaycastHit2D> hits;

private:
    Vec2 origin;
    float length;
    LayerMask mask;
    bool nearestOnly;
};

// Gives nothing for a zero direction, or for a distance that is zero, negative or not a number. It
// catches up first, so the ray sees transforms moved since the last step.
std::vector<RaycastHit2D> World2D::Cast(Vec2 origin, Vec2 direction, float distance, LayerMask mask, bool nearestOnly) {
    const Vec2 unit = Normalized(direction);
    const float length = std::min(distance, longestRay);
    if (unit == Vec2{} || !(length > 0)) return {};
    Catch();
    RayCollector2D collector(origin, length, mask, nearestOnly);
    world.RayCast(&collector, ToBox(origin), ToBox(origin + unit * length));
    // Box2D reports fixtures in no useful order. Even a nearest-only ray may collect a hit at 0.8
    // before one at 0.3, and sorting puts the nearer in front.
    std::ranges::stable_sort(collector.hits, {}, &RaycastHit2D::distance);
    // A member of a local object is not moved out by a plain return, hence the explicit move.
    return std::move(collector.hits);
}

Physics2D::Physics2D() {
    world = std::make_unique<World2D>(gravity);
}

Physics2D::~Physics2D() = default;

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask) {
    std::vector<RaycastHit2D> hits = Use<Physics2D>().world->Cast(origin, direction, distance, mask, true);
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vec2 origin, Vec2 direction, float distance, LayerMask mask) {
    return Use<Physics2D>().world->Cast(origin, direction, distance, mask, false);
}

void Physics2D::Step(Phase phase) {
    if (phase == Phase::Physics) world->Step(Time::fixedDelta);
}

// Makes the link only; the fixture follows at the next Catch, as a new link starts out pending. A
// second call does nothing.
void Physics2D::Add(Collider2D& collider) {
    if (collider.link) return;
    World2D& world = *Use<Physics2D>().world;
    collider.WatchMoves();
    collider.link = std::make_unique<Collider2DLink>();
    collider.link->collider = &collider;
    collider.link->serial = world.nextSerial++;
    InsertInOrder(world.colliders, collider.link.get());
    world.changed = true;
}

// Pairs with this collider are missing from the next step's touches, which reports their end.
// Added again, it has a new serial and so begins new pairs.
void Physics2D::Remove(Collider2D& collider) {
    if (!collider.link) return;
    World2D& world = *Use<Physics2D>().world;
    world.Unplace(*collider.link);
    std::erase(world.colliders, collider.link.get());
    collider.link.reset();
}

void Physics2D::Renew(Collider2D& collider) {
    if (!collider.link) return;
    collider.link->pending = true;
    Use<Physics2D>().world->changed = true;
}

void Physics2D::NoteMoved(Collider2D& collider) {
    if (writing2D || !collider.link) return;
    collider.link->moved = true;
    Use<Physics2D>().world->changed = true;
}

// Like a collider, the body is only queued here and built at the next Catch.
void Physics2D::Add(Rigidbody2D& body) {
    if (body.link) return;
    World2D& world = *Use<Physics2D>().world;
    body.WatchMoves();
    body.link = std::make_unique<Body2DLink>();
    body.link->body = &body;
    body.link->serial = world.nextSerial++;
    InsertInOrder(world.bodies, body.link.get());
    // Colliders that were static until now join the body.
    for (Collider2DLink* link : world.colliders) {
        if (link->collider->AttachedRigidbody().Target() == &body) {
            world.Unplace(*link);
            link->pending = true;
        }
    }
    world.changed = true;
}

// The fixtures are destroyed along with the Box2D body, so the colliders just forget them. They
// must also drop the body's link before it is freed, and the next Catch finds each of them a new
// host.
void Physics2D::Remove(Rigidbody2D& body) {
    if (!body.link) return;
    World2D& world = *Use<Physics2D>().world;
    for (Collider2DLink* link : world.colliders) {
        if (link->body == body.link.get()) link->fixture = nullptr, link->body = nullptr, link->pending = true;
    }
    if (body.link->box) world.world.DestroyBody(body.link->box);
    std::erase(world.bodies, body.link.get());
    body.link.reset();
    world.changed = true;
}

void Physics2D::Renew(Rigidbody2D& body) {
    if (!body.link) return;
    body.link->pending = true;
    Use<Physics2D>().world->changed = true;
}

void Physics2D::NoteMoved(Rigidbody2D& body) {
    if (writing2D || !body.link) return;
    body.link->moved = true;
    Use<Physics2D>().world->changed = true;
}

// Catches up first, so the returned body exists and matches its transform. It should not be kept,
// because a later Build replaces it. The result is null when the body has not been added.
b2Body* Physics2D::Synced(const Rigidbody2D& body) {
    if (!body.link) return nullptr;
    Use<Physics2D>().world->Catch();
    return body.link->box;
}

} // namespace topfloor
