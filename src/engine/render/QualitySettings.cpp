/*
 * Answers each question about drawing cost from one row of a constant table, so that changing the
 * level switches all the settings together.
 */
#include "engine/render/QualitySettings.h"

#include <algorithm>
#include <array>

namespace topfloor {
namespace {

struct Level {
    int shadowResolution;
    bool softShadows;
    float resolutionScale;
    bool plainerMeshes;
    bool fogAtCorners;
};

// The row's position is its level, and its values follow the order of Level's fields.
constexpr std::array<Level, QualitySettings::levelCount> levels{{
    {0, false, 0.5f, true, true},
    {1024, false, 1.f, false, false},
    {2048, true, 1.f, false, false},
}};

const Level& Current() {
    return levels[static_cast<std::size_t>(QualitySettings::GetQualityLevel())];
}

} // namespace

void QualitySettings::SetQualityLevel(int level) {
    // Current indexes the table without a check and relies on this clamp: 7 becomes 2 and -1
    // becomes 0.
    Use<QualitySettings>().level = std::clamp(level, 0, levelCount - 1);
}

int QualitySettings::ShadowResolution() {
    return Current().shadowResolution;
}

float QualitySettings::ResolutionScale() {
    return Current().resolutionScale;
}

bool QualitySettings::PlainerMeshes() {
    return Current().plainerMeshes;
}

bool QualitySettings::FogAtCorners() {
    return Current().fogAtCorners;
}

bool QualitySettings::SoftShadows() {
    return Current().softShadows;
}

} // namespace topfloor
