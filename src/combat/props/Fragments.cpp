/*
 * Collects the loose bodies under a holder, throws them and later disposes of them by timer. A
 * prop calls Find as it wakes, then Scatter and Retire with the same list when it breaks. No state
 * is kept here: both timers work on the caller's list.
 */
#include "combat/props/Fragments.h"

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Objects.h"
#include "framework/SingletonTimer.h"

namespace topfloor::Fragments {

namespace {

constexpr float layTime = 1;
constexpr float sinkingTime = 3;
constexpr std::string_view shardsLayer = "GlassShards2";

} // namespace

std::vector<Ref<Rigidbody>> Find(const Ref<Transform>& holder) {
    if (!holder) return {};
    return holder->GetComponentsInChildren<Rigidbody>(Search::All);
}

// With power 2, no impulse, toward 0.5, lift 0.3, liftRandom 0.5, r = 0.4 and d = (1, 0, 0), the
// push is 2 × (0.5, 0.3 + 0.2, 0) = (1, 1, 0).
void Scatter(const std::vector<Ref<Rigidbody>>& parts, Vec3 pos, Vec3 impulse, float power, float toward, float lift,
             float liftRandom) {
    for (const Ref<Rigidbody>& part : parts) {
        if (!part) continue;
        const Vec3 dir = Normalized(pos - part->GetTransform().Position());
        const float r = liftRandom != 0 ? Random::Value() : 0;
        const Vec3 push = power * (impulse + toward * dir + (lift + liftRandom * r) * axis::up);
        part->AddForceAtPosition(push, pos, ForceMode::Impulse);
    }
}

// The timers hold a pointer to the caller's vector, not a copy, so it must stay in place until the
// second has run. A sinkDelay shorter than layTime would empty the list before the layer change
// reads it.
void Retire(Component& owner, std::vector<Ref<Rigidbody>>& parts, float sinkDelay) {
    std::vector<Ref<Rigidbody>>* held = &parts;
    SingletonTimer::AddTimer(layTime, {&owner, [held] {
                                           const int layer = Layers::Index(shardsLayer);
                                           for (const Ref<Rigidbody>& part : *held) {
                                               if (part) part->GetObject().SetLayer(layer);
                                           }
                                       }});
    SingletonTimer::AddTimer(sinkDelay, {&owner, [held] {
                                             for (const Ref<Rigidbody>& part : *held) {
                                                 if (!part) continue;
                                                 // As triggers the colliders no longer rest on the
                                                 // floor, so the pieces drop during the sinkingTime
                                                 // left to them.
                                                 for (const Ref<Collider>& shape : part->GetComponents<Collider>())
                                                     shape->SetTrigger(true);
                                                 Destroy(Ref<SceneObject>(&part->GetObject()), sinkingTime);
                                             }
                                             held->clear();
                                         }});
}

} // namespace topfloor::Fragments
