#include "engine/render/QualitySettings.h"

#include <algorithm>
#include <array>

namespace topfloor {
namespace {

struct Level {
    int shadowResolution;
    float resolutionScale;
    int antialiasing;
};

constexpr std::array<Level, QualitySettings::levelCount> levels{{
    {0, 0.75f, 1},
    {1024, 1.f, 1},
    {2048, 1.f, 4},
}};

const Level& Current() {
    return levels[static_cast<std::size_t>(QualitySettings::GetQualityLevel())];
}

} // namespace

void QualitySettings::SetQualityLevel(int level) {
    Use<QualitySettings>().level = std::clamp(level, 0, levelCount - 1);
}

int QualitySettings::ShadowResolution() {
    return Current().shadowResolution;
}

float QualitySettings::ResolutionScale() {
    return Current().resolutionScale;
}

int QualitySettings::Antialiasing() {
    return Current().antialiasing;
}

} // namespace topfloor
