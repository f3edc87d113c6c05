#pragma once

#include "engine/scene/Behaviour.h"

namespace topfloor {

/// Pops its object in whenever it is switched on: from a little small to full size with an overshoot.
class EnableScaler : public Behaviour {
public:
    static void Describe(Fields<EnableScaler>&) {}

    static constexpr float startScale = 0.9f;
    static constexpr float popTime = 0.5f;

private:
    void OnEnable() override;
};

} // namespace topfloor
