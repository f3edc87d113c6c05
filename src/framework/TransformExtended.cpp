/*
 * Carries values between a transform and three vector references on each Update. Position,
 * rotation and scale have a style each, so one may be read while another is set. The Set styles
 * push the reference into the transform, the Read styles overwrite the reference, and DoNothing
 * touches neither.
 */
#include "framework/TransformExtended.h"

namespace topfloor {

void TransformExtended::Describe(Fields<TransformExtended>& fields) {
    fields.Add("updPosition", &TransformExtended::updPosition);
    fields.Add("updRotation", &TransformExtended::updRotation);
    fields.Add("updScale", &TransformExtended::updScale);
    fields.Add("position", &TransformExtended::position);
    fields.Add("rotation", &TransformExtended::rotation);
    fields.Add("scale", &TransformExtended::scale);
}

// The order shows only when two references lead to one shared value: what an earlier step reads is
// then what a later step sets in the same frame.
void TransformExtended::Update() {
    Transform& transform = GetTransform();
    UpdatePosition(transform);
    UpdateRotation(transform);
    UpdateScale(transform);
}

void TransformExtended::UpdatePosition(Transform& transform) {
    switch (updPosition) {
        case UpdaterStyle::DoNothing: break;
        case UpdaterStyle::SetGlobal: transform.SetPosition(position.Value()); break;
        case UpdaterStyle::SetLocal: transform.SetLocalPosition(position.Value()); break;
        case UpdaterStyle::ReadGlobal: position.SetValue(transform.Position()); break;
        case UpdaterStyle::ReadLocal: position.SetValue(transform.LocalPosition()); break;
    }
}

void TransformExtended::UpdateRotation(Transform& transform) {
    switch (updRotation) {
        case UpdaterStyle::DoNothing: break;
        case UpdaterStyle::SetGlobal: transform.SetEulerAngles(rotation.Value()); break;
        case UpdaterStyle::SetLocal: transform.SetLocalEulerAngles(rotation.Value()); break;
        case UpdaterStyle::ReadGlobal: rotation.SetValue(transform.EulerAngles()); break;
        case UpdaterStyle::ReadLocal: rotation.SetValue(transform.LocalEulerAngles()); break;
    }
}

void TransformExtended::UpdateScale(Transform& transform) {
    switch (updScale) {
        case UpdaterStyle::DoNothing: break;
        case UpdaterStyle::SetGlobal: {
            const Vec3 local = transform.LocalScale();
            const Vec3 world = transform.WorldScale();
            const Vec3 wanted = scale.Value();
            Vec3 next = local;
            // An axis flattened to nothing above cannot be brought to any size, so it keeps its local scale.
            for (int axis = 0; axis < 3; ++axis) {
                // Dividing local by world takes out the scale that the parents add. With a local
                // scale of 2 under a parent scaled by 3, world is 6; a wanted 3 gives 2 / 6 * 3 =
                // 1, which that parent brings to 3.
                if (world[axis] != 0) next[axis] = local[axis] / world[axis] * wanted[axis];
            }
            transform.SetLocalScale(next);
            break;
        }
        case UpdaterStyle::SetLocal: transform.SetLocalScale(scale.Value()); break;
        case UpdaterStyle::ReadGlobal: scale.SetValue(transform.WorldScale()); break;
        case UpdaterStyle::ReadLocal: scale.SetValue(transform.LocalScale()); break;
    }
}

} // namespace topfloor
