/*
 * Switches a lamp's material and particle effect some time after it was asked to. `Follow` only
 * stores the wanted state and draws a delay; `Update` counts that down and then lets
 * `ActivateLocal` make the change.
 */
#include "ai/alarm/AlertLight.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"

namespace topfloor {

void AlertLight::Describe(Fields<AlertLight>& fields) {
    fields.Add("lampRenderer", &AlertLight::lampRenderer);
    fields.Add("onMaterial", &AlertLight::onMaterial);
    fields.Add("offMaterial", &AlertLight::offMaterial);
    fields.Add("alertEffect", &AlertLight::alertEffect);
}

void AlertLight::Follow(bool active) {
    targetActive = active;
    // A random value of 0.5 gives 0.1 + 0.5 * 0.8 = 0.5 s. Another call draws a new delay.
    activeTimer = minDelay + Random::Value() * delaySpread;
}

void AlertLight::Update() {
    if (activeTimer >= 0) {
        activeTimer -= Time::Delta();
        return;
    }
    // An alarm raised and called off within the delay changes nothing here, since both states are
    // equal again.
    if (curActive != targetActive) ActivateLocal(targetActive);
}

void AlertLight::ActivateLocal(bool active) {
    curActive = active;
    if (lampRenderer) lampRenderer->SetSharedMaterial(active ? onMaterial : offMaterial);
    if (!alertEffect) return;
    if (active) {
        alertEffect->Play();
    } else {
        alertEffect->Stop();
    }
}

} // namespace topfloor
