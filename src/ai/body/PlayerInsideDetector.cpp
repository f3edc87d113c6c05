/*
 * Tests the agent's floor distance to a circle and remembers the answer in `detected`, which
 * decides whether the stealth perk is asked next time. `Setup` or the described fields must supply
 * the circle before the first test that reaches the distance.
 */
#include "ai/body/PlayerInsideDetector.h"

#include "combat/perks/StealthPerk.h"
#include "combat/player/Character.h"
#include "economy/PlayerInventory.h"
#include "flow/levels/GameConnector.h"

namespace topfloor {

void PlayerInsideDetector::Describe(Fields<PlayerInsideDetector>& fields) {
    fields.Add("circleTransform", &PlayerInsideDetector::circleTransform);
    fields.Add("circleRadius", &PlayerInsideDetector::circleRadius);
}

void PlayerInsideDetector::Setup(const Ref<Transform>& detectorCircleTransform, float detectorCircleRadius) {
    circleTransform = detectorCircleTransform;
    circleRadius = detectorCircleRadius;
}

bool PlayerInsideDetector::IsPlayerInside() {
    if (!GameConnector::instance) return false;
    // A hidden agent is seen only by a test that had already found it inside before it hid.
    if (PlayerInventory::instance && !detected) {
        const Ref<StealthPerk> stealth = PlayerInventory::instance->GetPerk<StealthPerk>();
        if (stealth && !stealth->Detectable()) return false;
    }
    const Ref<Character>& player = GameConnector::Player();
    if (!player || !player->IsEnabled()) return false;
    const Vec3 offset = player->GetTransform().Position() - circleTransform->Position();
    const bool inside = glm::length(Vec2(offset.x, offset.z)) < circleRadius;
    // With a radius of 3, an agent found at 1 that then hides is still found there. At 3.5 this
    // clears `detected`, and coming back to 1 while hidden it is no longer found.
    detected = inside;
    return inside;
}

} // namespace topfloor
