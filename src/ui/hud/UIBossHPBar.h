#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"

namespace topfloor {

class Image;

/// The boss's health at the top of the screen, beside its portrait: the main fill jumps at each hit while a lighter
/// one slides after it, and the bar pulses and shakes.
class UIBossHPBar : public Behaviour {
public:
    static void Describe(Fields<UIBossHPBar>& fields);

    /// Shows `current` of `max`; with `damage`, the hit's pulse and shake.
    void SetHealth(float current, float max, bool damage);

private:
    void Start() override;
    void Update() override;

    /// The share of the gap that the trailing fill closes each frame.
    float lerpSpeed = 0.2f;
    Ref<Image> barImage;
    Ref<Image> fadeImage;
    Ref<Image> bossImage;
    Sequence damageSequence;
};

} // namespace topfloor
