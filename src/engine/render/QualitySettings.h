#pragma once

#include "engine/core/Service.h"

namespace topfloor {

/// How much the drawing may cost, from 0, the cheapest, to 2. The game chooses a level from a measured frame rate.
/// Higher levels have sharper, softer shadows, more pixels and smoother edges.
class QualitySettings : public Service {
public:
    static constexpr int levelCount = 3;

    static int GetQualityLevel() { return Use<QualitySettings>().level; }
    /// A level outside 0..2 is taken as the nearest one.
    static void SetQualityLevel(int level);

    /// The side of the sun's shadow map in texels; 0 for no shadows.
    static int ShadowResolution();
    /// The fraction of the window's pixels that the scene is drawn at.
    static float ResolutionScale();
    /// Samples per pixel for the edges of the scene; 1 for none.
    static int Antialiasing();

private:
    int level = levelCount - 1;
};

} // namespace topfloor
