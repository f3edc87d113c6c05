#include "engine/physics/StaticBoxes.h"

#include "engine/physics/PhysicsWorld.h"

namespace topfloor {
namespace {

/// Boxes are entered in the lists of the cells that they come this near, so that a ray along a cell's edge finds them
/// from either side.
constexpr float reach = 1e-3f;

} // namespace

bool StaticBoxes::Fits(const ColliderLink& link) const {
    return link.object && !link.body && !link.pending && link.collider->GetKind() == Collider::Kind::Box &&
           link.object->getBroadphaseHandle() && (!link.mobile || steps - link.movedAt >= stillSteps);
}

void StaticBoxes::Touch(const ColliderLink& link) {
    if (link.inGrid || Fits(link)) stale = true;
}

void StaticBoxes::Changed(const ColliderLink& link) {
    Touch(link);
    othersStale = true;
}

void StaticBoxes::Step(const std::vector<ColliderLink*>& colliders) {
    // Now and then, boxes that moved and have kept still since, such as a lift's walls once it has come, join.
    if (++steps % stillSteps != 0) return;
    if (std::ranges::any_of(colliders, [&](const ColliderLink* link) { return !link->inGrid && Fits(*link); })) {
        stale = true;
    }
}

void StaticBoxes::Refresh(const std::vector<ColliderLink*>& colliders) {
    if (stale) Rebuild(colliders);
    if (othersStale) LearnOthers(colliders);
}

void StaticBoxes::LearnOthers(const std::vector<ColliderLink*>& colliders) {
    othersStale = false;
    otherLayers = {};
    for (const ColliderLink* link : colliders) {
        if (!link->inGrid) otherLayers = otherLayers | LayerMask::Only(link->collider->GetObject().Layer());
    }
}

void StaticBoxes::Rebuild(const std::vector<ColliderLink*>& colliders) {
    stale = false;
    othersStale = true;
    boxes.clear();
    btVector3 lowest(INFINITY, INFINITY, INFINITY), highest(-INFINITY, -INFINITY, -INFINITY);
    std::vector<std::pair<btVector3, btVector3>> extents;
    for (ColliderLink* link : colliders) {
        link->inGrid = Fits(*link);
        if (!link->inGrid) continue;
        const auto& shape = static_cast<const btBoxShape&>(*link->shape);
        boxes.push_back({link, link->object->getWorldTransform(), shape.getHalfExtentsWithMargin()});
        btVector3 low, high;
        shape.getAabb(boxes.back().pose, low, high);
        low -= btVector3(reach, reach, reach);
        high += btVector3(reach, reach, reach);
        lowest.setMin(low);
        highest.setMax(high);
        extents.emplace_back(low, high);
    }
    testedBy.assign(boxes.size(), query);
    if (boxes.empty()) return;
    left = lowest.x();
    near = lowest.z();
    bottom = lowest.y();
    top = highest.y();
    columns = std::max(1, static_cast<int>(std::ceil((highest.x() - left) / cellSize)));
    rows = std::max(1, static_cast<int>(std::ceil((highest.z() - near) / cellSize)));

    // The lists are counted first, then filled, so that they lie one after another.
    const auto cells = static_cast<std::size_t>(columns * rows);
    firstMember.assign(cells + 1, 0);
    const auto each = [&](const std::pair<btVector3, btVector3>& extent, const auto& visit) {
        for (int row = RowOf(extent.first.z()); row <= RowOf(extent.second.z()); ++row) {
            for (int column = ColumnOf(extent.first.x()); column <= ColumnOf(extent.second.x()); ++column) {
                visit(static_cast<std::size_t>(row * columns + column));
            }
        }
    };
    for (const auto& extent : extents) each(extent, [&](std::size_t cell) { ++firstMember[cell + 1]; });
    for (std::size_t cell = 0; cell < cells; ++cell) firstMember[cell + 1] += firstMember[cell];
    members.assign(static_cast<std::size_t>(firstMember.back()), 0);
    std::vector<int> filled(firstMember.begin(), firstMember.end() - 1);
    for (std::size_t index = 0; index < extents.size(); ++index) {
        each(extents[index],
             [&](std::size_t cell) { members[static_cast<std::size_t>(filled[cell]++)] = static_cast<int>(index); });
    }
}

int StaticBoxes::ColumnOf(float x) const {
    return std::clamp(static_cast<int>((x - left) / cellSize), 0, columns - 1);
}

int StaticBoxes::RowOf(float z) const {
    return std::clamp(static_cast<int>((z - near) / cellSize), 0, rows - 1);
}

bool StaticBoxes::Enter(const Box& box, Vec3 origin, Vec3 direction, float length, Entry& entry) {
    // In the box's own frame, where it is the slab between -half and half on each axis.
    const btVector3 from = box.pose.invXform(ToBullet(origin));
    const btVector3 way = box.pose.getBasis().transpose() * ToBullet(direction);
    float enter = -INFINITY, leave = INFINITY;
    int face = -1;
    for (int axis = 0; axis < 3; ++axis) {
        const float half = box.half[axis];
        if (way[axis] == 0) {
            if (std::fabs(from[axis]) > half) return false;
            continue;
        }
        float nearSide = (-half - from[axis]) / way[axis];
        float farSide = (half - from[axis]) / way[axis];
        if (nearSide > farSide) std::swap(nearSide, farSide);
        if (nearSide > enter) enter = nearSide, face = axis;
        leave = std::min(leave, farSide);
    }
    // Behind the ray, beyond its end, missed, or around its start: a ray that starts inside passes out unseen.
    if (face < 0 || enter > leave || enter < 0 || enter > length) return false;
    btVector3 normal(0, 0, 0);
    normal[face] = way[face] > 0 ? -1.f : 1.f;
    entry.link = box.link;
    entry.distance = enter;
    entry.normal = FromBullet(box.pose.getBasis() * normal);
    return true;
}

} // namespace topfloor
