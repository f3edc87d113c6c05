/*
 * Start gathers the enabled jammable devices, and Update compares their distance from the agent
 * with the reach. The list of switched-off devices is the memory between frames, so that a device
 * is told when it crosses the edge and not on every frame.
 */
#include "combat/perks/JammerPerkBehaviour.h"

#include <algorithm>

#include "combat/enemy/IJammerable.h"
#include "engine/scene/Objects.h"

namespace topfloor {
namespace {

/// The device's switch, looked up afresh: the device may have lost it since.
IJammerable* JammerableOn(const Transform& device) {
    for (const Ref<Component>& component : device.GetObject().GetComponents<Component>()) {
        if (auto* jammerable = dynamic_cast<IJammerable*>(component.Get())) return jammerable;
    }
    return nullptr;
}

} // namespace

void JammerPerkBehaviour::Describe(Fields<JammerPerkBehaviour>& fields) {
    fields.Add("squaredSwithOffRadius", &JammerPerkBehaviour::squaredSwithOffRadius);
}

void JammerPerkBehaviour::Start() {
    for (const Ref<Component>& component : FindComponents<Component>()) {
        if (dynamic_cast<IJammerable*>(component.Get()) && component->IsEnabled()) {
            // A device with two jammable components is listed twice. That does no harm: the second
            // entry finds the state already changed and falls through both branches.
            allJammerables.push_back(Ref<Transform>(&component->GetTransform()));
        }
    }
    playerTransform = Ref<Transform>(&GetTransform());
}

void JammerPerkBehaviour::Update() {
    if (!playerTransform) return;
    const Vec3 player = playerTransform->Position();
    for (const Ref<Transform>& device : allJammerables) {
        if (!device) continue;
        const Vec3 offset = device->Position() - player;
        // Squares are compared, which saves a root. With a reach of 4 the limit is 16: an offset
        // of (3, 0, 2) gives 13 and is within, (3, 0, 3) gives 18 and is out. At exactly 16 the
        // device keeps its state.
        const float squared = glm::dot(offset, offset);
        const auto listed = std::find(switchedOffDevices.begin(), switchedOffDevices.end(), device);
        if (listed != switchedOffDevices.end()) {
            if (squared > squaredSwithOffRadius) {
                // JamOn goes to a device left behind, JamOff to one that comes within reach.
                if (IJammerable* jammerable = JammerableOn(*device)) jammerable->JamOn();
                switchedOffDevices.erase(listed);
            }
        } else if (squared < squaredSwithOffRadius) {
            if (IJammerable* jammerable = JammerableOn(*device)) jammerable->JamOff();
            switchedOffDevices.push_back(device);
        }
    }
}

} // namespace topfloor
