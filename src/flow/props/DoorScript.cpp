/*
 * Runs a door's blinking locks and its one-time opening. Start collects the blink materials, and
 * LateUpdate feeds them a phase from BlinkPhase. Open plays the sound and effects and queues
 * BurstLocks on a timer, which throws the locks outward and then starts the leaf's swing.
 * blinkMats and lockRenderers share indices, so the two lists must stay in step.
 */
#include "flow/props/DoorScript.h"

#include <cmath>

#include "economy/AudioManager.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "framework/SingletonTimer.h"

namespace topfloor {
namespace {

constexpr float burstDelay = 0.2f;
constexpr float blinkStep = 0.33f;
constexpr int blinkEvery = 8;

} // namespace

// Time is cut into steps of 0.33 s, and one step in eight answers its fractional part. At 2.7 s, t
// is about 8.18, so step 8 gives 0.18; at 0.5 s, step 1 gives none.
std::optional<float> BlinkPhase(float secondsSinceLoad) {
    const float t = secondsSinceLoad / blinkStep;
    const float whole = std::trunc(t);
    if (static_cast<long>(whole) % blinkEvery != 0) return std::nullopt;
    return t - whole;
}

void DoorScript::Describe(Fields<DoorScript>& fields) {
    fields.Add("opensInside", &DoorScript::opensInside);
    fields.Add("openTime", &DoorScript::openTime);
    fields.Add("openDistance", &DoorScript::openDistance);
    fields.Add("openDelay", &DoorScript::openDelay);
    fields.Add("lockImpulse", &DoorScript::lockImpulse);
    fields.Require("doorTransform", &DoorScript::doorTransform);
    fields.Add("lockPhysics", &DoorScript::lockPhysics);
    fields.Add("lockRenderers", &DoorScript::lockRenderers);
    fields.Add("openEffect", &DoorScript::openEffect);
    fields.Add("idleEffect", &DoorScript::idleEffect);
    fields.Add("doorCol", &DoorScript::doorCol);
}

void DoorScript::Start() {
    // Each lock blinks on a copy of its own, so that the highlight can run from one to the next.
    blinkMats.clear();
    for (const Ref<MeshRenderer>& lock : lockRenderers) {
        const auto& materials = lock->GetMaterials();
        // A lock without a second material still takes a slot, which keeps the indices aligned;
        // LateUpdate skips the null.
        blinkMats.push_back(materials.size() > 1 ? materials[1] : nullptr);
    }
}

void DoorScript::LateUpdate() {
    const std::optional<float> phase = BlinkPhase(Time::SinceSceneLoad());
    const float locks = static_cast<float>(blinkMats.size());
    for (std::size_t i = 0; i < blinkMats.size(); ++i) {
        const Ref<Material>& blink = blinkMats[i];
        if (!blink || !lockRenderers[i]) continue;
        blink->SetVector("_Position", Vec4(lockRenderers[i]->GetTransform().Position(), 0));
        // Lock i passes from 0 to 1 during its own share of the phase: with two locks and phase
        // 0.75, the first gets 1.5 and the second 0.5.
        blink->SetFloat("_Shift", phase ? *phase * locks - static_cast<float>(i) : 0);
    }
}

void DoorScript::Open() {
    if (opened) return;
    AudioManager::PlayAtPosition(AudioPack::AudioPlace::Unlock_Door, GetTransform().Position());
    if (openEffect) openEffect->Play();
    if (idleEffect) idleEffect->Stop();
    // Set now rather than when the timer fires, so a second call during the delay cannot queue
    // another burst.
    opened = true;
    SingletonTimer::AddTimer(burstDelay, {this, &DoorScript::BurstLocks});
}

void DoorScript::BurstLocks() {
    Vec3 centre{0};
    for (const Ref<Rigidbody>& lock : lockPhysics) centre += lock->GetTransform().Position();
    if (!lockPhysics.empty()) centre /= static_cast<float>(lockPhysics.size());

    for (std::size_t i = 0; i < lockPhysics.size(); ++i) {
        const Ref<Rigidbody>& lock = lockPhysics[i];
        // Released from kinematic first, so that physics acts on the push away from the locks'
        // common centre.
        lock->SetKinematic(false);
        lock->SetVelocity(lock->Velocity() + lockImpulse * Normalized(lock->GetTransform().Position() - centre));
        // The blink goes with the lock's second material.
        if (i < lockRenderers.size() && lockRenderers[i]) {
            const auto& materials = lockRenderers[i]->SharedMaterials();
            if (!materials.empty()) lockRenderers[i]->SetSharedMaterials({materials.front()});
        }
    }
    const float swing = opensInside ? 90.f : -90.f;
    // With the defaults the swing is due 0.3 s after Open: burstDelay of 0.2 plus openDelay of
    // 0.1.
    doorTransform->TweenLocalEulerAngles({0, swing, 0}, openTime)
        .SetEase(Ease::OutBack)
        .SetDelay(openDelay)
        .OnStart({this, [this] {
                      if (doorCol) doorCol->SetEnabled(false);
                  }});
}

} // namespace topfloor
