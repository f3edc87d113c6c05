#pragma once

#include "engine/math/Quaternion.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace topfloor {

/// What stays as it is when an object gets a new parent.
enum class Keep { World, Local };

enum class Axis { X, Y, Z };

/// Where an object is, how it is turned and how large, and its place in the hierarchy. Angles are degrees.
class Transform : public Component {
public:
    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalEulerAngles() const { return topfloor::EulerAngles(localRotation); }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEulerAngles(Vec3 angles) { SetLocalRotation(Euler(angles)); }
    void SetLocalPose(Vec3 position, Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    Vec3 Position() const { return Matrix()[3]; }
    Quat Rotation() const { return World().rotation; }
    Vec3 EulerAngles() const { return topfloor::EulerAngles(Rotation()); }
    /// Exact unless a turned object lies under an unevenly scaled one.
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 angles) { SetRotation(Euler(angles)); }
    void SetPose(Vec3 position, Quat rotation);

    Vec3 Forward() const { return Rotation() * axis::forward; }
    Vec3 Right() const { return Rotation() * axis::right; }
    Vec3 Up() const { return Rotation() * axis::up; }
    void SetForward(Vec3 direction) { SetRotation(LookRotation(direction)); }
    /// Does nothing when `point` is where this is.
    void LookAt(Vec3 point, Vec3 up = axis::up);
    /// Moves along the world's axes.
    void Move(Vec3 offset) { SetPosition(Position() + offset); }
    /// Turns about its own axes.
    void Rotate(Vec3 angles) { SetLocalRotation(localRotation * Euler(angles)); }
    /// Swings about a line through `pivot`, given in world space.
    void RotateAround(Vec3 pivot, Vec3 around, float degrees);

    /// From this object's space to the world's.
    const Mat4& Matrix() const { return World().matrix; }
    Vec3 TransformPoint(Vec3 point) const { return Matrix() * Vec4(point, 1); }
    Vec3 TransformDirection(Vec3 direction) const { return Rotation() * direction; }
    /// From the world's space to this object's. An axis scaled to zero gives 0.
    Vec3 InverseTransformPoint(Vec3 point) const;
    Vec3 InverseTransformDirection(Vec3 direction) const { return Inverse(Rotation()) * direction; }

    /// Empty at the root of a scene.
    Ref<Transform> Parent() const { return ParentOrNull(); }
    /// An empty or destroyed parent means the root of the scene. A destroyed object stays where it is.
    void SetParent(const Ref<Transform>& parent, Keep keep = Keep::World);
    Transform& Root() const;
    /// True of itself too.
    bool IsChildOf(const Transform& ancestor) const;
    int ChildCount() const { return static_cast<int>(GetObject().children.size()); }
    /// Throws when there is no such child.
    Transform& Child(int index) const { return GetObject().children.at(index)->GetTransform(); }
    /// The children as they are now, so the caller may rearrange them on the way.
    std::vector<Ref<Transform>> Children() const;
    int SiblingIndex() const;
    /// An index beyond either end means that end.
    void SetSiblingIndex(int index);

    // Tweens, with this transform as their target.
    Tween TweenPosition(Vec3 end, float duration);
    Tween TweenPosition(Axis along, float end, float duration);
    Tween TweenLocalPosition(Vec3 end, float duration);
    Tween TweenLocalPosition(Axis along, float end, float duration);
    Tween TweenScale(Vec3 end, float duration);
    Tween TweenScale(float end, float duration) { return TweenScale(Vec3(end), duration); }
    Tween TweenScale(Axis along, float end, float duration);
    /// Each angle goes the shorter way round.
    Tween TweenEulerAngles(Vec3 end, float duration);
    Tween TweenLocalEulerAngles(Vec3 end, float duration);
    /// From where it is, along a smooth curve through points of the world.
    Tween TweenPath(std::vector<Vec3> points, float duration, int subdivisions = 10);
    /// Swings out by `offset` and dies down where it began, with `vibrations` swings a second. An elasticity of 1
    /// swings as far to the other side, 0 not at all.
    Tween PunchPosition(Vec3 offset, float duration, int vibrations = 10, float elasticity = 1);
    /// Trembles in its parent's x-y plane and dies down where it began. Each swing goes opposite to the last, give or
    /// take `randomness` degrees.
    Tween ShakePosition(float strength, float duration, int vibrations = 10, float randomness = 90);

private:
    friend class Component;
    friend class SceneObject;

    struct WorldPose {
        Mat4 matrix;
        Quat rotation;
    };

    Transform* ParentOrNull() const { return GetObject().parent ? GetObject().parent->transform : nullptr; }
    const WorldPose& World() const {
        if (stale) Recompute();
        return world;
    }
    void Recompute() const;
    void MarkStale();
    void Refresh() const;

    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale{1};
    mutable WorldPose world;
    /// When a transform is stale, so are all below it.
    mutable bool stale = true;
    bool watched = false;
};

} // namespace topfloor
