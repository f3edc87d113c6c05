#pragma once

#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/scene/Behaviour.h"
#include "framework/GeneratableAsset.h"

namespace topfloor {

/// A shared channel between components wired in content: listeners subscribe, reporters raise, and neither knows the
/// other. A raise calls only the listeners whose component is enabled and on an active object.
class Trigger : public GeneratableAsset {
public:
    using RaiseFunction = Callback<>;

    /// Subscribes `raiseFunc` for `component`. A callback that is already there moves to the end, with the new
    /// component.
    void AddCallback(const Ref<Behaviour>& component, const RaiseFunction& raiseFunc);
    void ClearAllCallbacks();
    /// Calls the listeners that are running now.
    virtual void _Raise(const Ref<Behaviour>& component);

    std::size_t SubscriberCount() const { return subscribedCallbacks.size(); }

protected:
    // Entry i of one belongs to entry i of the other.
    std::vector<Ref<Behaviour>> subscribedMonos;
    std::vector<RaiseFunction> subscribedCallbacks;
};

/// A trigger that remembers who raised it last.
class TriggerExtended : public Trigger {
public:
    const Ref<Behaviour>& AuthorMono() const { return authorMono; }
    void SetAuthorMono(Ref<Behaviour> author) { authorMono = std::move(author); }
    /// The author's object; none when there is no author or it was destroyed.
    Ref<SceneObject> AuthorGO() const;
    /// A raise goes ahead for no author, a destroyed one, or one that is enabled on an active object.
    static bool CouldBeRaised(const Ref<Behaviour>& component);
    void _Raise(const Ref<Behaviour>& component) override;
    /// One line about the last raise, for inspection.
    virtual std::string StateToString() const;

protected:
    void OnEnable() override;

private:
    void Forget();

    Ref<Behaviour> authorMono;
};

/// A trigger with no payload, whose raise respects its author's state.
class SimpleTrigger : public TriggerExtended {
public:
    void Raise(const Ref<Behaviour>& author);
};

/// Carries the other object of a contact and a vector: an impulse, or the offset to the other object.
class CollisionTrigger : public SimpleTrigger {
public:
    const Ref<SceneObject>& Target() const { return target; }
    void SetTarget(Ref<SceneObject> other) { target = std::move(other); }
    Vec3 Normal() const { return normal; }
    void SetNormal(Vec3 vector) { normal = vector; }
    /// Stores the payload and raises, whatever the author's state.
    void Raise(const Ref<Behaviour>& author, const Ref<SceneObject>& newTarget, Vec3 newNormal);
    std::string StateToString() const override;

private:
    Ref<SceneObject> target;
    Vec3 normal{};
};

/// Carries a 2D position.
class Vector2Trigger : public SimpleTrigger {
public:
    Vec2 Position() const { return position; }
    void SetPosition(Vec2 pos) { position = pos; }
    /// Stores the position and raises, whatever the author's state.
    void Raise(const Ref<Behaviour>& author, Vec2 pos);
    std::string StateToString() const override;

private:
    Vec2 position{};
};

} // namespace topfloor
