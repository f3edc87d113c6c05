#pragma once

#include <memory>

#include "engine/scene/Behaviour.h"
#include "framework/SingletonTimer.h"

namespace topfloor {

class Material;
class Renderer;

/// The flash of a corpse that a guard has just found: half a second later a white layer fades off the body.
class BodyPing : public Behaviour {
public:
    static void Describe(Fields<BodyPing>& fields);

    /// Flashes the body soon; a second call before the flash replaces the first.
    void PingBody();

private:
    void Flash();

    Ref<Renderer> charRenderer;
    Ref<Material> pingMat;
    std::shared_ptr<SingletonTimer::Timer> pingTimer;
};

} // namespace topfloor
