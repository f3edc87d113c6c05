#pragma once

#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Behaviour.h"

namespace topfloor {

class ITargetable;
class MeshRenderer;
class Renderer;

/// The places on the agent's body that a weapon's view can hang from.
enum class BodyPart { Head = 0, Root = 1, ShoulderR = 2, ShoulderL = 3, HandL = 4, HandR = 5 };

/// How hard the screen shakes at a weapon's attacks.
enum class ShakeType { Weak = 0, Strong = 1 };

/// The visible half of a player weapon: where it sits on the body, its muzzle and tracer, its sounds, the attack
/// animation that it asks for and how hard its attacks shake the screen.
class WeaponSkinX : public Behaviour {
public:
    static void Describe(Fields<WeaponSkinX>& fields);

    /// An attack at a target, or in a direction, begins.
    virtual void SetAttackVisual(const Ref<ITargetable>& attackTarget) = 0;
    virtual void SetAttackVisual(Vec3 attackDir) = 0;
    /// The value for the animator's "Hit Style".
    virtual int GetAnimationNumber() = 0;
    /// The wind-up begins.
    virtual void OnPreAttack(Vec3 attackDir) { (void)attackDir; }
    virtual void DisableShadows();
    /// Stretches the tracer from `start` to `end`.
    virtual void DrawTrail(Vec3 start, Vec3 end) {
        (void)start;
        (void)end;
    }
    /// Where shots leave the weapon.
    virtual Vec3 GetShootPosition() const { return GetTransform().Position(); }
    /// What the aim solver points at the target.
    virtual Ref<Transform> GetAimTransform() const { return &GetTransform(); }

    /// Shows or hides the model on the view's own object.
    void Hide(bool hide);
    /// Hangs the view from `root` in its authored pose.
    void SetToRoot(const Ref<Transform>& root);
    /// Lets the view fall free, tossed along `dir`.
    void ThrowOutWeapon(Vec3 dir);
    /// Shrinks the view to nothing and lets it spring back to its size.
    void GrowScale(float scaleDelay, float scaleTime);

    Vec3 LocalScale() const { return localScale; }
    topfloor::BodyPart BodyPart() const { return bodyPart; }
    ShakeType AttackShakeType() const { return attackShakeType; }
    bool TwoHanded() const { return twoHanded; }

protected:
    void Awake() override;

    bool twoHanded = false;
    topfloor::BodyPart bodyPart = topfloor::BodyPart::HandR;
    Vec3 localPos{0};
    Vec3 localAng{0};
    Vec3 localScale{1};
    ShakeType attackShakeType = ShakeType::Weak;
    std::vector<Ref<Renderer>> shadowImmitters;
    Ref<MeshRenderer> _renderer;
};

} // namespace topfloor
