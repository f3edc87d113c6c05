#pragma once

#include "engine/core/Service.h"
#include "engine/math/Color.h"

namespace topfloor {

enum class FogMode { Linear, Exponential, ExponentialSquared };

/// The light that comes from everywhere, and the fog: the game sets them per location and changes them at run time.
/// The ambient light blends from the ground's colour below through the equator's to the sky's above.
class RenderSettings : public Service {
public:
    static Color AmbientSkyColor() { return Use<RenderSettings>().sky; }
    static Color AmbientEquatorColor() { return Use<RenderSettings>().equator; }
    static Color AmbientGroundColor() { return Use<RenderSettings>().ground; }
    static void SetAmbientSkyColor(Color color) { Use<RenderSettings>().sky = color; }
    static void SetAmbientEquatorColor(Color color) { Use<RenderSettings>().equator = color; }
    static void SetAmbientGroundColor(Color color) { Use<RenderSettings>().ground = color; }

    static bool Fog() { return Use<RenderSettings>().fog; }
    static void SetFog(bool on) { Use<RenderSettings>().fog = on; }
    static Color FogColor() { return Use<RenderSettings>().fogColor; }
    static void SetFogColor(Color color) { Use<RenderSettings>().fogColor = color; }
    static FogMode GetFogMode() { return Use<RenderSettings>().fogMode; }
    static void SetFogMode(FogMode mode) { Use<RenderSettings>().fogMode = mode; }
    /// For the exponential modes.
    static float FogDensity() { return Use<RenderSettings>().fogDensity; }
    static void SetFogDensity(float density) { Use<RenderSettings>().fogDensity = density; }
    /// For the linear mode: clear up to the start, all fog from the end on.
    static float FogStartDistance() { return Use<RenderSettings>().fogStart; }
    static void SetFogStartDistance(float distance) { Use<RenderSettings>().fogStart = distance; }
    static float FogEndDistance() { return Use<RenderSettings>().fogEnd; }
    static void SetFogEndDistance(float distance) { Use<RenderSettings>().fogEnd = distance; }

private:
    Color sky{0.6f, 0.64f, 0.72f};
    Color equator{0.5f, 0.5f, 0.54f};
    Color ground{0.36f, 0.34f, 0.36f};
    bool fog = false;
    Color fogColor{0.75f, 0.82f, 0.9f};
    FogMode fogMode = FogMode::Linear;
    float fogDensity = 0.01f;
    float fogStart = 20;
    float fogEnd = 60;
};

} // namespace topfloor
