#pragma once

#include "engine/scene/Behaviour.h"

namespace topfloor {

class Material;
class MeshRenderer;
class ParticleSystem;

/// An alarm lamp: it follows the alarm after a short delay of its own, so that the lamps of a level light up one
/// after another.
class AlertLight : public Behaviour {
public:
    static void Describe(Fields<AlertLight>& fields);

    static constexpr float minDelay = 0.1f;
    static constexpr float delaySpread = 0.8f;

    void Activate() { Follow(true); }
    void Deactivate() { Follow(false); }
    /// Wants the lamp lit or dark after a random delay of 0.1 to 0.9 s.
    void Follow(bool active);
    /// Lights or darkens the lamp at once.
    void ActivateLocal(bool active);
    bool Lit() const { return curActive; }

protected:
    void Update() override;

private:
    Ref<MeshRenderer> lampRenderer;
    Ref<Material> onMaterial;
    Ref<Material> offMaterial;
    Ref<ParticleSystem> alertEffect;
    bool curActive = false;
    bool targetActive = false;
    float activeTimer = -1;
};

} // namespace topfloor
