#include "debugdraw/WireBox.h"

namespace topfloor {

void DrawWireBox(Vec3 centre, Quat turn, Vec3 size, DDraw::Look look) {
    const Vec3 half = size * 0.5f;
    const auto corner = [&](float x, float y, float z) {
        return centre + turn * Vec3(x * half.x, y * half.y, z * half.z);
    };
    // The corners of a face, walked round, joined to the next one on both faces, and the edge between the faces.
    const float sx[] = {-1, 1, 1, -1};
    const float sz[] = {-1, -1, 1, 1};
    for (int i = 0; i < 4; ++i) {
        const int j = (i + 1) % 4;
        for (const float sy : {-1.f, 1.f}) DDraw::DrawLine(corner(sx[i], sy, sz[i]), corner(sx[j], sy, sz[j]), look);
        DDraw::DrawLine(corner(sx[i], -1, sz[i]), corner(sx[i], 1, sz[i]), look);
    }
}

} // namespace topfloor
