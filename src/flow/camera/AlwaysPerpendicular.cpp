/*
 * Stores the element's local offset once, then rewrites its world rotation and position in each
 * LateUpdate.
 */
#include "flow/camera/AlwaysPerpendicular.h"

#include "flow/camera/CameraController2.h"

namespace topfloor {

void AlwaysPerpendicular::Start() {
    locPos = GetTransform().LocalPosition();
}

void AlwaysPerpendicular::LateUpdate() {
    Transform& self = GetTransform();
    if (CameraController2::instance) self.SetEulerAngles(CameraController2::instance->armTransform->EulerAngles());
    // The offset is scaled but not turned: (0, 2, 0) under a parent scaled 1.5 lands 3 above it.
    if (const Ref<Transform> parent = self.Parent())
        self.SetPosition(parent->Position() + locPos * parent->WorldScale());
}

} // namespace topfloor
