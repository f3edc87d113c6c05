/*
 * Applies the remembered colour schemes and then carries the resulting values over to the light
 * and the main camera. Both overloads end in the one without arguments, which does the work in a
 * fixed order.
 */
#include "framework/SchemeSwapper.h"

#include <stdexcept>

#include "engine/render/Camera.h"
#include "engine/scene/Objects.h"

namespace topfloor {

void SchemeSwapper::Describe(Fields<SchemeSwapper>& fields) {
    fields.Add("light", &SchemeSwapper::light);
    fields.Add("angX", &SchemeSwapper::angX);
    fields.Add("angY", &SchemeSwapper::angY);
    fields.Add("angZ", &SchemeSwapper::angZ);
    fields.Add("intensity", &SchemeSwapper::intensity);
    fields.Add("camColor", &SchemeSwapper::camColor);
    fields.Add("curScheme", &SchemeSwapper::curScheme);
    fields.Add("curAdditionalScheme", &SchemeSwapper::curAdditionalScheme);
    // The cast picks the overload without arguments, so the handler applies whatever schemes are
    // remembered.
    fields.AddHandler("SetScheme", static_cast<void (SchemeSwapper::*)()>(&SchemeSwapper::SetScheme));
}

void SchemeSwapper::SetScheme(Ref<ColorSchemeSO> scheme, Ref<ColorScheme> additionale) {
    curScheme = std::move(scheme);
    curAdditionalScheme = std::move(additionale);
    SetScheme();
}

void SchemeSwapper::SetScheme() {
    // Checked before anything in the scene is touched. The additional scheme, by contrast, may be
    // missing.
    if (!curScheme.IsSet()) throw std::invalid_argument("there is no colour scheme to apply");
    curScheme->SetSchemeToGame();
    if (curAdditionalScheme.IsSet()) curAdditionalScheme->ApplyPublic();

    // Looked up once and then kept; a scene without a light still gets its background colour.
    if (!light) light = FindComponent<Light>();
    if (light) {
        // Read only now: the schemes may have just written the value assets behind these.
        light->GetTransform().SetEulerAngles({angX.Value(), angY.Value(), angZ.Value()});
        light->SetIntensity(intensity.Value());
    }
    if (const Ref<Camera> camera = Camera::Main()) camera->SetBackgroundColor(camColor.Value());
}

} // namespace topfloor
