/*
 * Keeps each object's local position, rotation and scale as the source of its pose, and the world
 * pose as a cache. A change to a local value marks the transform and all below it stale, and the
 * next read recomputes from the parent down. Setters in world space convert to the parent's space
 * and go through the local ones, so checks and marking happen in one place. SetParent moves
 * ownership between lists and then restores the world pose if asked.
 */
#include "engine/scene/Transform.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scene.h"

namespace topfloor {
namespace {

Vec3 DivideOrZero(Vec3 value, Vec3 by) {
    for (int i = 0; i < 3; ++i) value[i] = std::abs(by[i]) < 1e-12f ? 0 : value[i] / by[i];
    return value;
}

/// One value that is not a number would spread through the hierarchy, and into physics and drawing.
void RequireFinite(float sum) {
    // Callers pass a sum because one infinite or NaN part makes the whole sum so. Parts that are
    // finite but overflow when added are refused as well.
    if (!std::isfinite(sum)) throw std::domain_error("a transform was given a value that is not finite");
}

} // namespace

void Transform::SetLocalPosition(Vec3 position) {
    RequireFinite(position.x + position.y + position.z);
    // The new value is stored before MarkStale runs, since watchers may read the pose from within
    // it. An unchanged value marks nothing.
    if (std::exchange(localPosition, position) != position) MarkStale();
}

void Transform::SetLocalRotation(Quat rotation) {
    if (rotation == localRotation) return;
    RequireFinite(glm::dot(rotation, rotation));
    localRotation = Normalized(rotation);
    MarkStale();
}

void Transform::SetLocalPose(Vec3 position, Quat rotation) {
    SetLocalPosition(position);
    SetLocalRotation(rotation);
}

void Transform::SetLocalScale(Vec3 scale) {
    RequireFinite(scale.x + scale.y + scale.z);
    if (std::exchange(localScale, scale) != scale) MarkStale();
}

Vec3 Transform::WorldScale() const {
    const glm::mat3 axes = glm::mat3_cast(Rotation());
    const glm::mat3 scaled(Matrix());
    // Projecting each matrix column on its unit axis keeps the sign: a scale of -2 reads as -2,
    // where the column's length would give 2.
    return {Dot(axes[0], scaled[0]), Dot(axes[1], scaled[1]), Dot(axes[2], scaled[2])};
}

void Transform::SetPosition(Vec3 position) {
    const Transform* parent = ParentOrNull();
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    const Transform* parent = ParentOrNull();
    SetLocalRotation(parent ? Inverse(parent->Rotation()) * rotation : rotation);
}

void Transform::SetPose(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void Transform::LookAt(Vec3 point, Vec3 up) {
    if (!Approximately(point, Position())) SetRotation(LookRotation(point - Position(), up));
}

void Transform::RotateAround(Vec3 pivot, Vec3 around, float degrees) {
    const Quat turn = AngleAxis(degrees, around);
    SetPose(pivot + turn * (Position() - pivot), turn * Rotation());
}

Vec3 Transform::InverseTransformPoint(Vec3 point) const {
    // The outermost parent is undone first. With a parent at x = 10 scaled by 2 and this at local
    // x = 1, the world's x = 14 becomes 2 in the parent and 1 here.
    if (const Transform* parent = ParentOrNull()) point = parent->InverseTransformPoint(point);
    return DivideOrZero(Inverse(localRotation) * (point - localPosition), localScale);
}

void Transform::SetParent(const Ref<Transform>& parent, Keep keep) {
    Transform* newParent = parent.Get();
    if (!IsAlive() || newParent == ParentOrNull()) return;
    // IsChildOf is true of the object itself, so this also stops an object from becoming its own
    // parent.
    if (newParent && newParent->IsChildOf(*this)) throw std::invalid_argument("an object cannot be its own ancestor");

    // Read before the move, while the old parent still determines the world pose.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    SceneObject& self = GetObject();
    if (newParent) {
        newParent->GetObject().Adopt(self.Detach());
    } else {
        self.GetScene()->Adopt(self.Detach());
    }
    // The parent has changed though no local value has, so the setters below might not mark
    // anything.
    MarkStale();

    if (keep == Keep::World) {
        SetPose(position, rotation);
        // With a local scale of 1, WorldScale shows what the parents contribute. To keep a world
        // scale of 6 under a parent scaled by 2, it reads 2 and the local scale becomes 3.
        SetLocalScale(1);
        SetLocalScale(DivideOrZero(scale, WorldScale()));
    }
    self.ForEachObject(Search::All, [](SceneObject& moved) {
        for (const auto& component : moved.components) component->OnHierarchyChanged();
    });
    // Whether the object is active depends on its ancestors, which are now different ones.
    Lifecycle::Refresh(self);
}

Transform& Transform::Root() const {
    const Transform* parent = ParentOrNull();
    return parent ? parent->Root() : GetTransform();
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    const Transform* parent = ParentOrNull();
    return this == &ancestor || (parent && parent->IsChildOf(ancestor));
}

std::vector<Ref<Transform>> Transform::Children() const {
    std::vector<Ref<Transform>> children;
    children.reserve(ChildCount());
    for (const auto& child : GetObject().children) children.emplace_back(child->transform);
    return children;
}

int Transform::SiblingIndex() const {
    if (!IsAlive()) return 0;
    const auto& siblings = GetObject().Siblings();
    return static_cast<int>(std::ranges::find(siblings, &GetObject(), &std::unique_ptr<SceneObject>::get) -
                            siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!IsAlive()) return;
    auto& siblings = GetObject().Siblings();
    const auto from = siblings.begin() + SiblingIndex();
    const auto to = siblings.begin() + Clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    // Rotating shifts those in between by one and keeps their order: in A B C D, moving A to 2
    // gives B C A D, and moving D to 1 gives A D B C.
    if (to < from) {
        std::rotate(to, from, from + 1);
    } else {
        std::rotate(from, from + 1, to + 1);
    }
}

void Transform::Recompute() const {
    world = {Compose(localPosition, localRotation, localScale), localRotation};
    if (const Transform* parent = ParentOrNull()) {
        // Reading the parent's matrix brings the parent up to date first, so a fresh transform
        // never has a stale ancestor.
        world = {parent->Matrix() * world.matrix, parent->Rotation() * world.rotation};
    }
    stale = false;
}

void Transform::MarkStale() {
    // If this was stale already, so is all below it, and the walk can end. The flag goes up before
    // the children are visited, so a watched child that refreshes takes the new pose from here.
    if (std::exchange(stale, true)) return;
    for (const auto& child : GetObject().children) child->transform->MarkStale();
    if (!watched) return;
    for (const auto& component : GetObject().components) {
        if (component->watchesMoves) component->OnMoved();
    }
    Refresh();
}

void Transform::Refresh() const {
    // A watched transform is kept fresh, and with it the way to the root, so that every move reaches its watchers
    // whether or not anybody read a pose since the last one: drawing reads them, and must not change the game.
    World();
}

} // namespace topfloor
