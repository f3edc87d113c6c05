#pragma once

#include "engine/core/Service.h"

namespace topfloor {

/// How much the drawing may cost, from 0, the cheapest, to 2. The game chooses a level from a measured frame rate.
/// Higher levels have shadows, then sharper and softer ones, and draw the scene at the window's full resolution with
/// the models' full detail.
class QualitySettings : public Service {
public:
    static constexpr int levelCount = 3;

    static int GetQualityLevel() { return Use<QualitySettings>().level; }
    /// A level outside 0..2 is taken as the nearest one.
    static void SetQualityLevel(int level);

    /// The side of the sun's shadow map in texels; 0 for no shadows.
    static int ShadowResolution();
    /// Whether a soft sun's shadow edges are blended, which costs several lookups a pixel.
    static bool SoftShadows();
    /// The fraction of the window's width and height that the scene is drawn at; the interface is always sharp.
    static float ResolutionScale();
    /// Whether models are drawn with their plainer meshes, of fewer corners (`Mesh::Plainer`).
    static bool PlainerMeshes();
    /// Whether the fog is worked out at the corners of each face instead of at each pixel. It thickens a little over
    /// a face that reaches far past the fog's start, such as the street's, which the lowest quality hides anyway.
    static bool FogAtCorners();

private:
    int level = levelCount - 1;
};

} // namespace topfloor
