#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/ui/Image.h"
#include "framework/ValueReferences.h"

namespace topfloor {

/// Fills the image on its object by where `progress` lies between `min` (empty) and `max` (full).
class UIProgressBar : public Behaviour {
public:
    static void Describe(Fields<UIProgressBar>& fields);

    FloatReference progress;
    FloatReference min;
    FloatReference max;
    /// Fills from the other end.
    bool reverse = false;

private:
    void OnEnable() override;
    void Update() override;

    Ref<Image> img;
};

} // namespace topfloor
