#pragma once

#include <memory>
#include <vector>

#include "engine/core/Service.h"
#include "engine/math/Vector.h"

namespace topfloor {

class NavMeshAgent;

/// The result of looking for the nearest point of the mesh. When nothing lies near enough, `position` is the point
/// that was asked about.
struct NavMeshHit {
    Vec3 position{};
    float distance = 0;
    bool hit = false;
};

enum class PathStatus { Complete, Partial, Invalid };

/// A way over the mesh, as the points where it turns, from its start to its end.
struct NavMeshPath {
    /// The sum of the legs; 0 for fewer than two corners.
    float Length() const;

    std::vector<Vec3> corners;
    PathStatus status = PathStatus::Invalid;
};

/// The walkable surface of the level, baked by a NavMeshBuilder, with the queries that walkers need. It also moves
/// the navigation agents, in the navigation phase of each frame.
class NavMesh : public Service {
public:
    /// Every area: the mask that agents use unless told otherwise.
    static constexpr int allAreas = -1;
    /// How far above and below a point the mesh is looked for when an agent is placed on it.
    static constexpr float placingHeight = 2;

    struct Data;

    NavMesh();
    ~NavMesh() override;

    bool HasData() const { return data != nullptr; }
    /// Forgets the mesh, as when the level goes.
    void Clear();
    /// The nearest point of the mesh within `maxDistance` of `point`, on areas of the mask.
    NavMeshHit SamplePosition(Vec3 point, float maxDistance, int areaMask = allAreas) const;
    /// The shortest way from one point to another. Fills `path` and answers whether it leads anywhere; a partial path
    /// ends as near to the goal as the mesh allows.
    bool CalculatePath(Vec3 from, Vec3 to, int areaMask, NavMeshPath& path) const;

    /// For the builder and the agents.
    void SetData(std::unique_ptr<Data> baked);
    Data* Internal() const { return data.get(); }

    std::vector<NavMeshAgent*> agents;

private:
    void Step(Phase phase) override;

    std::unique_ptr<Data> data;
};

} // namespace topfloor
