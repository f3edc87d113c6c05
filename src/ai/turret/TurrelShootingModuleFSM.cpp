/*
 * Keeps a firing clock and, when a shot is due, damages the target and then plays what the shot
 * looks like. UpdateState calls Shoot, which picks the barrel, applies the hit at once and starts
 * the barrel's pull; when that tween completes, PushBarrel shows the tracer and slides the barrel
 * out. The target is read from `targeting` afresh for the tracer, which may find it moved or gone.
 * leftShoot tells which side fired last.
 */
#include "ai/turret/TurrelShootingModuleFSM.h"

#include "ai/senses/TargetingModFSM.h"
#include "combat/player/Character.h"
#include "combat/props/Breakable.h"
#include "debugdraw/DDraw.h"
#include "economy/AudioManager.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "flow/levels/GameConnector.h"
#include "flow/levels/LevelManager.h"

namespace topfloor {

void TurrelShootingModuleFSM::Describe(Fields<TurrelShootingModuleFSM>& fields) {
    fields.Add("killImpulse", &TurrelShootingModuleFSM::killImpulse);
    fields.Add("damage", &TurrelShootingModuleFSM::damage);
    fields.Add("timeBetweenShots", &TurrelShootingModuleFSM::timeBetweenShots);
    fields.Add("animationPullTime", &TurrelShootingModuleFSM::animationPullTime);
    fields.Add("animationPushTime", &TurrelShootingModuleFSM::animationPushTime);
    fields.Add("shootEffectLeft", &TurrelShootingModuleFSM::shootEffectLeft);
    fields.Add("shootEffectRight", &TurrelShootingModuleFSM::shootEffectRight);
    fields.Add("leftDulo", &TurrelShootingModuleFSM::leftDulo);
    fields.Add("rightDulo", &TurrelShootingModuleFSM::rightDulo);
    fields.Add("trace1", &TurrelShootingModuleFSM::trace1);
    fields.Add("trace2", &TurrelShootingModuleFSM::trace2);
    fields.Add("glassMask", &TurrelShootingModuleFSM::glassMask);
    fields.Add("targeting", &TurrelShootingModuleFSM::targeting);
}

void TurrelShootingModuleFSM::KillTraceTweens() {
    if (trace1) KillTweens(*trace1);
    if (trace2) KillTweens(*trace2);
}

void TurrelShootingModuleFSM::Awake() {
    KillTraceTweens();
}

void TurrelShootingModuleFSM::OnEnable() {
    KillTraceTweens();
    if (leftDulo) KillTweens(*leftDulo);
    if (rightDulo) KillTweens(*rightDulo);
}

void TurrelShootingModuleFSM::OnDisable() {
    StopAllRoutines();
}

void TurrelShootingModuleFSM::UpdateState() {
    shootTimer += Time::Delta();
    if (shootTimer > timeBetweenShots) {
        // Taking off one interval keeps the remainder: at 0.35, a clock of 0.36 goes on from 0.01.
        // One update fires at most once, so after a long frame the shots owed follow on the next
        // updates. The clock also runs while there is no target.
        shootTimer -= timeBetweenShots;
        Shoot();
    }
}

void TurrelShootingModuleFSM::Shoot() {
    if (!targeting || !targeting->HasTarget()) return;
    // Flipped only once a target is certain, so idle intervals don't disturb the turns; the first
    // shot is the left barrel's.
    leftShoot = !leftShoot;
    const Ref<IUnit> target = targeting->GetTarget();
    const Vec3 position = GetTransform().Position();
    const Vec3 d = target->Position() - position;
    const float distance = Length(d);
    // At zero distance there is nothing to divide by: the damage still lands, but without a push,
    // and the glass check below is skipped.
    const Vec3 direction = distance > 0 ? d / distance : Vec3(0);
    const float factor = LevelManager::instance ? LevelManager::instance->GetEnemyDamage() : 1;
    target->GetHit(damage * factor, direction * killImpulse);
    AudioManager::PlayAtPosition(AudioManager::AudioPlace::Shoot_Turret, position);

    const Ref<ParticleSystem>& effect = leftShoot ? shootEffectLeft : shootEffectRight;
    const Ref<Transform>& barrel = leftShoot ? leftDulo : rightDulo;
    if (effect) effect->Play();
    if (barrel) {
        // The side is copied, because leftShoot may have flipped by the time the pull ends if
        // content makes the pull longer than the interval.
        barrel->TweenLocalPosition(Axis::X, barrelPulled, animationPullTime)
            .OnComplete({this, [this, left = leftShoot] { PushBarrel(left); }});
    }

    // Glass between the turret and its target shatters.
    RaycastHit hit;
    // The ray ends at the target, so glass behind it isn't reached. The hit above has already
    // landed, so glass doesn't shield the target.
    if (distance > 0 && DDraw::Raycast(position, direction, hit, distance, static_cast<std::int32_t>(glassMask.bits))) {
        if (hit.collider) {
            if (const Ref<Breakable> glass = hit.collider->GetComponent<Breakable>();
                glass && glass->ShouldBreak(BreakSource::FromShooting)) {
                glass->Break(hit.point, direction);
            }
        }
    }
}

void TurrelShootingModuleFSM::PushBarrel(bool left) {
    if (const Ref<SpriteRenderer>& trace = left ? trace1 : trace2) {
        // A fade still running would pull down the alpha that is set afresh here.
        KillTweens(*trace);
        PointTracer(*trace);
        trace->SetColor(Color(1, 1, 1, traceAlpha));
        SpriteRenderer& sprite = *trace;
        TweenValue(
            sprite, [&sprite] { return sprite.GetColor().a; },
            [&sprite](float alpha) {
                Color color = sprite.GetColor();
                color.a = alpha;
                sprite.SetColor(color);
            },
            0.0f, traceFadeTime);
    }
    if (const Ref<Transform>& barrel = left ? leftDulo : rightDulo) {
        barrel->TweenLocalPosition(Axis::X, barrelPushed, animationPushTime);
    }
}

// The head looks at the target's feet, so a tracer left along the gun would sink into the floor by someone close and
// hardly show; seen from above it reads only when it runs, as a guard's shot does, into the middle of the body.
void TurrelShootingModuleFSM::PointTracer(SpriteRenderer& trace) const {
    if (!targeting || !targeting->HasTarget()) return;
    const Ref<IUnit> target = targeting->GetTarget();
    const Ref<Transform> bone = target->HitBone();
    const Vec3 body = bone ? bone->Position() : target->Position() + Vec3(0, bodyHeight, 0);
    Transform& transform = trace.GetTransform();
    const Vec3 d = body - transform.Position();
    const float length = Length(d);
    // The flat's length in the world as it is scaled now.
    const float spriteLength = trace.Size().y * trace.GetTransform().WorldScale().y;
    // Guards both divisions below; the tracer then keeps the pose it had.
    if (length < tinyLength || spriteLength < tinyLength) return;
    const Vec3 along = d / length;
    // The flat faces up as far as its run allows, so that the camera above sees its width.
    Vec3 facing = axis::up - along * glm::dot(axis::up, along);
    // A run straight up or down leaves nothing of the up axis, so another direction has to serve.
    if (Length(facing) < tinyLength) facing = axis::forward;
    transform.SetRotation(LookRotation(-Normalized(facing), along));
    const Vec3 scale = transform.LocalScale();
    // Stretches relative to the present scale: a flat 2 units long with 6 to cover gets three
    // times its y scale. As its length is measured anew each time, repeated shots don't compound.
    transform.SetLocalScale({scale.x, scale.y * length / spriteLength, scale.z});
}

void TurrelShootingModuleFSM::TurnOn() {
    if (!GameConnector::instance || !GameConnector::Player()) return;
    const Vec3 d = GameConnector::Player()->GetTransform().Position() - GetTransform().Position();
    if (Length(d) > 0) GetTransform().SetRotation(LookRotation(d));
}

} // namespace topfloor
