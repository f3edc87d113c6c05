#pragma once

#include "engine/scene/Behaviour.h"

namespace topfloor {

class RectTransform;

/// Drops the game's logo in from above the screen and lets it wobble into shape.
class UILogoAppear : public Behaviour {
public:
    static void Describe(Fields<UILogoAppear>& fields);

private:
    void Start() override;

    Ref<RectTransform> rect;
};

} // namespace topfloor
