#pragma once

#include "engine/render/Light.h"
#include "framework/ColorScheme.h"
#include "framework/ColorSchemeSO.h"
#include "framework/SingletonMono.h"
#include "framework/ValueReferences.h"

namespace topfloor {

/// Puts a location's colours on the scene: its framework scheme, then an additional game scheme, then the sun's
/// direction and strength and the main camera's background, read from references that the schemes may just have
/// written. Each call applies everything again, so the last one wins.
class SchemeSwapper : public SingletonMono<SchemeSwapper> {
public:
    static void Describe(Fields<SchemeSwapper>& fields);

    /// Remembers both schemes and applies them; `additionale` may be null.
    void SetScheme(Ref<ColorSchemeSO> scheme, Ref<ColorScheme> additionale);
    /// Applies the remembered schemes again.
    void SetScheme();

    /// The sun; the first light of the scene when content leaves it empty.
    Ref<Light> light;
    /// The sun's world Euler angles, in degrees.
    FloatReference angX;
    FloatReference angY;
    FloatReference angZ;
    FloatReference intensity;
    ColorReference camColor;
    Ref<ColorSchemeSO> curScheme;
    Ref<ColorScheme> curAdditionalScheme;
};

} // namespace topfloor
