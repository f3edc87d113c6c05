/*
 * Steers an object along a Detour path corridor, which holds the agent's position on the mesh and
 * the polygons ahead. SetDestination fills the corridor; Advance then, each frame, takes in
 * outside moves, picks a velocity towards the next corner, slides the corridor's position and
 * copies it to the transform. FindCorners must follow each change of corridor or position while
 * there is a path, because steering, braking and arrival rest on its corners and remaining
 * distance. Polygon work needs onMesh, which Place sets and LoseMesh clears.
 */
#include "engine/navigation/NavMeshAgent.h"

#include <recastnavigation/DetourPathCorridor.h>

#include "engine/navigation/NavMeshData.h"

namespace topfloor {
namespace {

constexpr int maxPathPolygons = 256;
constexpr int maxCorners = 32;
/// Closer than this, the agent is at its goal.
constexpr float arrivalDistance = 0.01f;

} // namespace

// Keeps the Detour type out of the header. init allocates the polygon buffer, so it has to run
// before the path is used.
struct NavMeshAgent::Corridor {
    Corridor() { path.init(maxPathPolygons); }
    dtPathCorridor path;
};

void NavMeshAgent::Describe(Fields<NavMeshAgent>& fields) {
    fields.Add("speed", &NavMeshAgent::speed);
    fields.Add("acceleration", &NavMeshAgent::acceleration);
    fields.Add("angularSpeed", &NavMeshAgent::angularSpeed);
    fields.Add("stoppingDistance", &NavMeshAgent::stoppingDistance);
    fields.Add("autoBraking", &NavMeshAgent::autoBraking);
    fields.Add("updatePosition", &NavMeshAgent::updatePosition);
    fields.Add("updateRotation", &NavMeshAgent::updateRotation);
    fields.Add("baseOffset", &NavMeshAgent::baseOffset);
    fields.Add("areaMask", &NavMeshAgent::areaMask);
}

NavMeshAgent::NavMeshAgent() : corridor(std::make_unique<Corridor>()) {}
NavMeshAgent::~NavMeshAgent() = default;

void NavMeshAgent::OnEnable() {
    Use<NavMesh>().agents.push_back(this);
    // A failure here is not final: SetDestination and Advance try again while onMesh is false.
    Place(GetTransform().Position());
}

void NavMeshAgent::OnDisable() {
    // The mesh holds plain pointers, so the agent must leave the list before it can be destroyed.
    std::erase(Use<NavMesh>().agents, this);
    ResetPath();
    velocity = {};
}

void NavMeshAgent::LoseMesh() {
    // The corridor still names polygons of the old mesh; with onMesh false it is left alone until
    // Place resets it.
    onMesh = false;
    hasPath = false;
    corners.clear();
    remainingDistance = 0;
}

float NavMeshAgent::Offset() const {
    const NavMesh::Data* data = Use<NavMesh>().Internal();
    // The baked surface counts as lying `lift` above the floor. With a baseOffset of 1 and a lift
    // of 0.2, the offset is 0.8, so over a surface at 0.2 the origin comes to 1.
    return baseOffset - (data ? data->lift : 0.f);
}

Vec3 NavMeshAgent::Surface() const {
    const float* position = corridor->path.getPos();
    return {position[0], position[1], position[2]};
}

bool NavMeshAgent::Place(Vec3 position) {
    const NavMesh::Data* data = Use<NavMesh>().Internal();
    // Cleared first, so that each early return leaves the agent off the mesh.
    onMesh = false;
    if (!data) return false;
    const dtQueryFilter filter = FilterFor(areaMask);
    const Vec3 extents(NavMesh::placingHeight);
    const Vec3 foot = position - Vec3(0, Offset(), 0);
    dtPolyRef polygon = 0;
    Vec3 nearest{};
    data->query->findNearestPoly(Raw(foot), Raw(extents), &filter, &polygon, Raw(nearest));
    if (!polygon) return false;
    corridor->path.reset(polygon, Raw(nearest));
    onMesh = true;
    return true;
}

bool NavMeshAgent::SetDestination(Vec3 target) {
    destination = target;
    const NavMesh::Data* data = Use<NavMesh>().Internal();
    if (!onMesh && !Place(GetTransform().Position())) return false;
    // Something may have moved the object since the last step.
    const dtQueryFilter filter = FilterFor(areaMask);
    const Vec3 here = GetTransform().Position() - Vec3(0, Offset(), 0);
    if (!Approximately(GetTransform().Position(), placed))
        corridor->path.movePosition(Raw(here), data->query.get(), &filter);

    const Vec3 extents(NavMesh::placingHeight);
    dtPolyRef end = 0;
    Vec3 endPoint{};
    data->query->findNearestPoly(Raw(target), Raw(extents), &filter, &end, Raw(endPoint));
    dtPolyRef polygons[maxPathPolygons];
    int count = 0;
    const dtPolyRef start = corridor->path.getFirstPoly();
    const dtStatus status = end ? data->query->findPath(start, end, corridor->path.getPos(), Raw(endPoint), &filter,
                                                        polygons, &count, maxPathPolygons)
                                : DT_FAILURE;
    // A goal with no polygon near it arrives here too, as DT_FAILURE. The earlier path is dropped,
    // so the agent does not walk on to its old goal.
    if (dtStatusFailed(status) || count == 0) {
        ResetPath();
        pathStatus = PathStatus::Invalid;
        return false;
    }
    const bool partial = polygons[count - 1] != end || dtStatusDetail(status, DT_PARTIAL_RESULT);
    // The corridor's target has to lie in its last polygon, so a path that ends early gets the
    // point there nearest the goal. It still counts as success, with a Partial status.
    if (polygons[count - 1] != end) {
        data->query->closestPointOnPoly(polygons[count - 1], Raw(target), Raw(endPoint), nullptr);
    }
    corridor->path.setCorridor(Raw(endPoint), polygons, count);
    pathStatus = partial ? PathStatus::Partial : PathStatus::Complete;
    hasPath = true;
    FindCorners();
    return true;
}

void NavMeshAgent::ResetPath() {
    hasPath = false;
    corners.clear();
    remainingDistance = 0;
    // Shrinks the corridor to the polygon underfoot and keeps the position. Velocity is untouched,
    // which lets Advance brake smoothly.
    if (onMesh) corridor->path.reset(corridor->path.getFirstPoly(), corridor->path.getPos());
}

bool NavMeshAgent::CalculatePath(Vec3 target, NavMeshPath& path) const {
    return Use<NavMesh>().CalculatePath(GetTransform().Position() - Vec3(0, Offset(), 0), target, areaMask, path);
}

void NavMeshAgent::SetStopped(bool stop) {
    stopped = stop;
    if (stop) velocity = {};
}

bool NavMeshAgent::Warp(Vec3 position) {
    ResetPath();
    velocity = {};
    if (!Place(position)) return false;
    // Recorded as well as applied, so that the next Advance does not take the warp for a push from
    // outside.
    placed = Surface() + Vec3(0, Offset(), 0);
    GetTransform().SetPosition(placed);
    return true;
}

void NavMeshAgent::FindCorners() {
    // Detour leaves out corners that lie almost at the agent, so its own position is put in front.
    // From (0, 0, 0) by way of (3, 0, 0) to (3, 0, 4), the legs add up to 3 + 4 = 7.
    corners.assign(1, Surface());
    remainingDistance = 0;
    if (!hasPath) return;
    const NavMesh::Data* data = Use<NavMesh>().Internal();
    const dtQueryFilter filter = FilterFor(areaMask);
    float points[maxCorners * 3];
    unsigned char flags[maxCorners];
    dtPolyRef polygons[maxCorners];
    const int count = corridor->path.findCorners(points, flags, polygons, maxCorners, data->query.get(), &filter);
    for (int i = 0; i < count; ++i) corners.emplace_back(points[i * 3], points[i * 3 + 1], points[i * 3 + 2]);
    for (std::size_t i = 1; i < corners.size(); ++i) remainingDistance += Distance(corners[i - 1], corners[i]);
    // A path with more turns than were listed goes on from the last one straight to the goal, as a guess.
    const float* goal = corridor->path.getTarget();
    if (count == maxCorners) remainingDistance += Distance(corners.back(), Vec3(goal[0], goal[1], goal[2]));
}

void NavMeshAgent::Advance(float delta) {
    if (!onMesh && !Place(GetTransform().Position())) return;
    const NavMesh::Data* data = Use<NavMesh>().Internal();
    const dtQueryFilter filter = FilterFor(areaMask);
    Transform& transform = GetTransform();
    // Whoever else moved the object, such as a push, moves the agent too, though never off the mesh.
    if (!Approximately(transform.Position(), placed)) {
        const Vec3 here = transform.Position() - Vec3(0, Offset(), 0);
        // movePosition slides along the surface and stops at its edges, so the result may differ
        // from where the object was pushed.
        corridor->path.movePosition(Raw(here), data->query.get(), &filter);
    }
    if (hasPath) FindCorners();

    Vec3 wanted{};
    if (hasPath && !stopped && corners.size() > 1) {
        const float toGo = remainingDistance - stoppingDistance;
        if (toGo > arrivalDistance) {
            // With an acceleration of 8, the braking limit at 1.5 to go is about 4.9, so a speed
            // of 3.5 stands; at 0.25 to go it is 2.
            float pace = speed;
            // Brakes so as to come to rest on the goal: v² = 2as.
            if (autoBraking) pace = std::min(pace, std::sqrt(2 * acceleration * toGo));
            wanted = Normalized(corners[1] - corners[0]) * pace;
        }
    }
    // Acceleration limits speeding up, braking and changes of direction alike: 8 over 0.02 seconds
    // allows a change of 0.16.
    velocity = MoveTowards(velocity, wanted, acceleration * delta);
    // Also cancels a velocity given through SetVelocity while the agent is stopped.
    if (stopped) velocity = {};
    Vec3 step = velocity * delta;
    // Never past the goal in one frame.
    if (hasPath && SquaredLength(step) > remainingDistance * remainingDistance)
        step = Normalized(step) * remainingDistance;
    if (SquaredLength(step) > 0) {
        const Vec3 next = Surface() + step;
        corridor->path.movePosition(Raw(next), data->query.get(), &filter);
        // Measured again after the move, so that the arrival test below and callers see the
        // distance from the new position.
        if (hasPath) FindCorners();
    }
    if (hasPath && remainingDistance <= stoppingDistance + arrivalDistance && stoppingDistance <= 0) velocity = {};
    if (updatePosition) {
        placed = Surface() + Vec3(0, Offset(), 0);
        transform.SetPosition(placed);
    }
    Turn(delta);
}

void NavMeshAgent::Turn(float delta) {
    Vec3 heading(velocity.x, 0, velocity.z);
    // Only level motion steers the heading, and below a speed of 0.01 its direction is too
    // uncertain to face.
    if (!updateRotation || SquaredLength(heading) < 1e-4f) return;
    Transform& transform = GetTransform();
    transform.SetRotation(RotateTowards(transform.Rotation(), LookRotation(heading), angularSpeed * delta));
}

} // namespace topfloor
