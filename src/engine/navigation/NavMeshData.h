#pragma once

// The mesh library's side of NavMesh, for the files of this folder only.

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include "engine/navigation/NavMesh.h"

namespace topfloor {

struct NavMesh::Data {
    struct MeshDeleter {
        void operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }
    };
    struct QueryDeleter {
        void operator()(dtNavMeshQuery* query) const { dtFreeNavMeshQuery(query); }
    };

    std::unique_ptr<dtNavMesh, MeshDeleter> mesh;
    std::unique_ptr<dtNavMeshQuery, QueryDeleter> query;
    /// How far the mesh lies above the floor that it was baked from: one cell of height.
    float lift = 0;
};

/// The filter that lets a walker onto the areas of its mask.
inline dtQueryFilter FilterFor(int areaMask) {
    dtQueryFilter filter;
    filter.setIncludeFlags(static_cast<unsigned short>(areaMask & 0xffff));
    filter.setExcludeFlags(0);
    return filter;
}

inline const float* Raw(const Vec3& v) {
    return &v.x;
}
inline float* Raw(Vec3& v) {
    return &v.x;
}

} // namespace topfloor
