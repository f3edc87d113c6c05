/*
 * Keeps the enabled lights in a list held by Graphics, in the order in which they were enabled;
 * the front one is the sun, so when it is disabled the next takes over.
 */
#include "engine/render/Light.h"

#include "engine/render/Graphics.h"

namespace topfloor {

void Light::Describe(Fields<Light>& fields) {
    fields.Add("color", &Light::color);
    fields.Add("intensity", &Light::intensity);
    fields.Add("shadows", &Light::shadows);
    fields.Add("shadowStrength", &Light::shadowStrength);
    fields.Add("shadowDistance", &Light::shadowDistance);
}

Light* Light::Sun() {
    const auto& lights = Use<Graphics>().lights;
    return lights.empty() ? nullptr : lights.front();
}

void Light::OnEnable() {
    Use<Graphics>().lights.push_back(this);
}

void Light::OnDisable() {
    std::erase(Use<Graphics>().lights, this);
}

} // namespace topfloor
