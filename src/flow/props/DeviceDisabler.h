#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace topfloor {

class Collider;
class Material;
class ParticleSystem;
class Renderer;
class SceneObject;

/// A button in the floor, wired by cables to some of the level's powered devices: the first time the agent steps on it
/// it sinks, the power goes down with a sound, the cables go dark and every device on its wires is switched off.
class DeviceDisabler : public Behaviour {
public:
    static void Describe(Fields<DeviceDisabler>& fields);

    static constexpr float pressedHeight = -0.15f;

    /// Sinks the button, then cuts the power.
    void AnimateButtonPress();
    /// Cuts the power of every device on the wires.
    void Disable();
    /// Darkens the button and its cables and puts out its glow.
    void TurnOffPowerEffect();

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnTriggerEnter(Collider& other) override;

private:
    std::vector<Ref<SceneObject>> disableTargets;
    float buttonAnimatePressDuration = 0.2f;
    Ref<Transform> buttonTransform;
    Ref<Renderer> buttonRenderer;
    Ref<Material> buttonPowerOffMaterial;
    Ref<Transform> tubeRenderersPlaceholder;
    Ref<Renderer> mainTubeRenderer;
    Ref<Material> tubePowerOffMaterial;
    Ref<ParticleSystem> glowEffect;

    std::vector<Ref<Renderer>> tubeRenderers;
    Ref<Collider> _collider;
};

} // namespace topfloor
