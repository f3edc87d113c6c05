/*
 * Turns a floor trigger into a switch that cuts the power of its target objects. The agent's entry
 * turns off the trigger and starts the press animation; when that completes, Disable darkens the
 * button and tubes and calls PowerOff on the devices found on each target. Awake gathers the tubes
 * and the collider that these later steps use.
 */
#include "flow/props/DeviceDisabler.h"

#include "combat/enemy/IPowered.h"
#include "combat/player/Character.h"
#include "debugdraw/DDraw.h"
#include "economy/AudioManager.h"
#include "engine/core/Application.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "framework/DLog.h"

namespace topfloor {

void DeviceDisabler::Describe(Fields<DeviceDisabler>& fields) {
    fields.Add("disableTargets", &DeviceDisabler::disableTargets);
    fields.Add("buttonAnimatePressDuration", &DeviceDisabler::buttonAnimatePressDuration);
    fields.Require("buttonTransform", &DeviceDisabler::buttonTransform);
    fields.Add("buttonRenderer", &DeviceDisabler::buttonRenderer);
    fields.Add("buttonPowerOffMaterial", &DeviceDisabler::buttonPowerOffMaterial);
    fields.Add("tubeRenderersPlaceholder", &DeviceDisabler::tubeRenderersPlaceholder);
    fields.Add("mainTubeRenderer", &DeviceDisabler::mainTubeRenderer);
    fields.Add("tubePowerOffMaterial", &DeviceDisabler::tubePowerOffMaterial);
    fields.Add("glowEffect", &DeviceDisabler::glowEffect);
}

void DeviceDisabler::Awake() {
    // Without a placeholder the tube list stays empty and the later loop over it does nothing.
    if (tubeRenderersPlaceholder) {
        tubeRenderers = tubeRenderersPlaceholder->GetObject().GetComponentsInChildren<Renderer>(Search::All);
    }
    _collider = GetComponent<Collider>();
    if (glowEffect) glowEffect->Play();
}

void DeviceDisabler::LateUpdate() {
    // The developer sees what the button is wired to.
    if (!Application::Settings().developer) return;
    for (const Ref<SceneObject>& target : disableTargets) {
        if (target) DDraw::DrawLine(GetTransform().Position(), target->GetTransform().Position(), colors::yellow, 0);
    }
}

void DeviceDisabler::OnTriggerEnter(Collider& other) {
    // Other colliders are ignored and leave the button ready for the agent.
    if (!other.GetComponent<Character>()) return;
    // The button works once.
    if (_collider) _collider->SetEnabled(false);
    AnimateButtonPress();
}

void DeviceDisabler::AnimateButtonPress() {
    AudioManager::PlayAtPosition(AudioPack::AudioPlace::Button_Click, buttonTransform->Position());
    // Power goes off only when the press is complete, so the devices keep running for
    // buttonAnimatePressDuration after the touch.
    buttonTransform->TweenLocalPosition(Axis::Y, pressedHeight, buttonAnimatePressDuration)
        .OnComplete({this, &DeviceDisabler::Disable});
}

void DeviceDisabler::Disable() {
    AudioManager::PlayAtPosition(AudioPack::AudioPlace::Power_Down, buttonTransform->Position());
    // Comes before the target check, so the button goes dark even when nothing is wired to it.
    TurnOffPowerEffect();
    if (disableTargets.empty()) {
        DLog::Error("No target device to disable!", DLog::Level::Normal, this);
        return;
    }
    for (const Ref<SceneObject>& target : disableTargets) {
        std::vector<IPowered*> devices;
        if (target) {
            for (const Ref<Component>& component : target->GetComponents<Component>()) {
                // IPowered is an interface beside the component classes, so each component is
                // tested by cast. One object may carry several devices, and all of them are
                // collected.
                if (auto* device = dynamic_cast<IPowered*>(component.Get())) devices.push_back(device);
            }
        }
        // An empty reference and an object without devices both end here; the error is logged and
        // the remaining targets still lose power.
        if (devices.empty()) {
            DLog::Error("Wrong target for device!", DLog::Level::Normal, this);
            continue;
        }
        for (IPowered* device : devices) device->PowerOff();
    }
}

void DeviceDisabler::TurnOffPowerEffect() {
    for (const Ref<Renderer>& tube : tubeRenderers) {
        if (tube) tube->SetSharedMaterial(tubePowerOffMaterial);
    }
    // The main tube has its own field and is switched even when no placeholder is set.
    if (mainTubeRenderer) mainTubeRenderer->SetSharedMaterial(tubePowerOffMaterial);
    if (buttonRenderer) buttonRenderer->SetSharedMaterial(buttonPowerOffMaterial);
    if (glowEffect) glowEffect->Stop();
}

} // namespace topfloor
