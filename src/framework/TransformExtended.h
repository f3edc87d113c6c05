#pragma once

#include "engine/scene/Behaviour.h"
#include "framework/ValueReferences.h"

namespace topfloor {

/// Binds its object's position, rotation (as Euler angles) and scale to 3D-vector references every frame: setting
/// the transform from them, or writing the transform into them.
class TransformExtended : public Behaviour {
public:
    enum class UpdaterStyle { DoNothing = 0, SetGlobal = 1, SetLocal = 2, ReadGlobal = 3, ReadLocal = 4 };

    static void Describe(Fields<TransformExtended>& fields);

    UpdaterStyle updPosition = UpdaterStyle::DoNothing;
    UpdaterStyle updRotation = UpdaterStyle::DoNothing;
    UpdaterStyle updScale = UpdaterStyle::DoNothing;
    Vector3Reference position;
    Vector3Reference rotation;
    Vector3Reference scale;

private:
    void Update() override;
    void UpdatePosition(Transform& transform);
    void UpdateRotation(Transform& transform);
    void UpdateScale(Transform& transform);
};

} // namespace topfloor
