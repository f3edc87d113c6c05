#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include <btBulletCollisionCommon.h>

#include "engine/math/Vector.h"
#include "engine/scene/Layers.h"

namespace topfloor {

struct ColliderLink;

/// The box colliders that stand still on their own, such as a floor's walls, kept in a grid over the ground so that a
/// ray meets them by a plain test against each box it passes, without the physics library's general search.
class StaticBoxes {
public:
    /// Where a ray enters a box.
    struct Entry {
        const ColliderLink* link = nullptr;
        float distance = 0;
        Vec3 normal;
    };

    /// Whether the grid would hold a collider as it now stands: a box of its own, on no body, that has never moved or
    /// has kept still for a while.
    bool Fits(const ColliderLink& link) const;
    /// Counts the world's steps, by which a box that has moved is known to have kept still.
    void Step(const std::vector<ColliderLink*>& colliders);
    std::uint64_t Steps() const { return steps; }

    /// A move of this collider asks for a new grid before the next ray, if the grid holds it or would.
    void Touch(const ColliderLink& link);
    /// So does a collider that comes or goes; and it, or one that changes its layer, asks for the layers outside the
    /// grid to be learnt again.
    void Changed(const ColliderLink& link);
    void Relayered() { othersStale = true; }
    /// Brings the grid and the layers outside it up to date with the world's colliders.
    void Refresh(const std::vector<ColliderLink*>& colliders);
    /// Whether any collider outside the grid lies on one of these layers, so that the library's search can find
    /// something there at all.
    bool OthersOn(LayerMask mask) const { return (mask & otherLayers).bits != 0; }

    /// Calls `take(entry)` for each box that the ray, of unit `direction`, enters within `length`, and that it does
    /// not start inside, nearest cell first. `take` answers the length that still counts: the search gives up on
    /// cells that begin beyond it.
    template <typename Take>
    void Cast(Vec3 origin, Vec3 direction, float length, const Take& take);

private:
    struct Box {
        const ColliderLink* link;
        btTransform pose;
        btVector3 half;
    };

    /// Builds the grid anew from the colliders that fit, and marks each as held.
    void Rebuild(const std::vector<ColliderLink*>& colliders);
    void LearnOthers(const std::vector<ColliderLink*>& colliders);
    /// Where the ray enters the box, if it does within `length` from outside.
    static bool Enter(const Box& box, Vec3 origin, Vec3 direction, float length, Entry& entry);
    int ColumnOf(float x) const;
    int RowOf(float z) const;

    /// The cells' side, in metres: a few walls each on a floor of 0.6 metre cells.
    static constexpr float cellSize = 2;
    /// How many steps a box that has moved must keep still to join the grid, and how often that is looked at.
    static constexpr std::uint64_t stillSteps = 50;

    std::vector<Box> boxes;
    /// For each cell, row by row, where its list starts in `members`; one more than there are cells.
    std::vector<int> firstMember;
    std::vector<int> members;
    /// The query that last tested each box, so that one spanning several cells is tested once.
    std::vector<std::uint64_t> testedBy;
    std::uint64_t query = 0;
    float left = 0, near = 0, bottom = 0, top = 0;
    int columns = 0, rows = 0;
    std::uint64_t steps = 0;
    LayerMask otherLayers = LayerMask::All();
    bool stale = true;
    bool othersStale = true;
};

template <typename Take>
void StaticBoxes::Cast(Vec3 origin, Vec3 direction, float length, const Take& take) {
    if (boxes.empty()) return;
    ++query;
    // The part of the ray over the grid, which walks from cell to cell across the ground.
    float from = 0, to = length;
    const float start[2] = {origin.x, origin.z};
    const float step[2] = {direction.x, direction.z};
    const float low[2] = {left, near};
    const float high[2] = {left + cellSize * static_cast<float>(columns), near + cellSize * static_cast<float>(rows)};
    for (int axis = 0; axis < 2; ++axis) {
        if (step[axis] == 0) {
            if (start[axis] < low[axis] || start[axis] > high[axis]) return;
            continue;
        }
        float enter = (low[axis] - start[axis]) / step[axis];
        float leave = (high[axis] - start[axis]) / step[axis];
        if (enter > leave) std::swap(enter, leave);
        from = std::max(from, enter);
        to = std::min(to, leave);
    }
    if (direction.y != 0) {
        float enter = (bottom - origin.y) / direction.y;
        float leave = (top - origin.y) / direction.y;
        if (enter > leave) std::swap(enter, leave);
        from = std::max(from, enter);
        to = std::min(to, leave);
    } else if (origin.y < bottom || origin.y > top) {
        return;
    }
    if (from > to) return;

    const Vec3 first = origin + direction * from;
    int cell[2] = {ColumnOf(first.x), RowOf(first.z)};
    const int last[2] = {columns - 1, rows - 1};
    // How far along the ray the next boundary of each kind lies, and how far apart such boundaries are.
    float next[2];
    float across[2];
    int move[2];
    for (int axis = 0; axis < 2; ++axis) {
        if (step[axis] == 0) {
            next[axis] = across[axis] = INFINITY;
            move[axis] = 0;
            continue;
        }
        move[axis] = step[axis] > 0 ? 1 : -1;
        const float boundary = low[axis] + cellSize * static_cast<float>(cell[axis] + (move[axis] > 0 ? 1 : 0));
        next[axis] = (boundary - start[axis]) / step[axis];
        across[axis] = cellSize / std::fabs(step[axis]);
    }
    for (;;) {
        const int at = cell[1] * columns + cell[0];
        for (int member = firstMember[static_cast<std::size_t>(at)];
             member < firstMember[static_cast<std::size_t>(at) + 1]; ++member) {
            const auto index = static_cast<std::size_t>(members[static_cast<std::size_t>(member)]);
            if (testedBy[index] == query) continue;
            testedBy[index] = query;
            Entry entry;
            if (Enter(boxes[index], origin, direction, length, entry)) length = take(entry);
        }
        const int axis = next[0] < next[1] ? 0 : 1;
        if (next[axis] > std::min(to, length)) return;
        cell[axis] += move[axis];
        if (cell[axis] < 0 || cell[axis] > last[axis]) return;
        next[axis] += across[axis];
    }
}

} // namespace topfloor
