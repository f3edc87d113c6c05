#pragma once

#include "engine/scene/Behaviour.h"

namespace topfloor {

class SceneObject;

/// Plays a short "coming soon" effect on a button whose feature is not there yet.
class UISoonInitter : public Behaviour {
public:
    static void Describe(Fields<UISoonInitter>& fields);

    /// Plays the effect at the button, offset by `soonShift`; it goes by itself.
    void ComingSoonUpdate();

private:
    Vec3 soonShift{0};
    Ref<SceneObject> animationComingSoon;
};

} // namespace topfloor
