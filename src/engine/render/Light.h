#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace topfloor {

enum class LightShadows { None, Hard, Soft };

/// The sun: light that comes from afar along the object's +z. The first enabled Light lights the scene and casts its
/// shadows.
class Light : public Component {
public:
    static void Describe(Fields<Light>& fields);

    /// The running light that lights the scene, or null.
    static Light* Sun();

    Color GetColor() const { return color; }
    void SetColor(Color newColor) { color = newColor; }
    float Intensity() const { return intensity; }
    void SetIntensity(float value) { intensity = value; }
    LightShadows Shadows() const { return shadows; }
    void SetShadows(LightShadows kind) { shadows = kind; }
    /// How dark a full shadow is: 0 none, 1 as dark as no sun at all.
    float ShadowStrength() const { return shadowStrength; }
    void SetShadowStrength(float strength) { shadowStrength = strength; }
    /// How far from the camera shadows reach.
    float ShadowDistance() const { return shadowDistance; }

private:
    void OnEnable() override;
    void OnDisable() override;

    Color color{1, 0.95f, 0.86f};
    float intensity = 0.6f;
    LightShadows shadows = LightShadows::Soft;
    float shadowStrength = 0.7f;
    float shadowDistance = 40;
};

} // namespace topfloor
