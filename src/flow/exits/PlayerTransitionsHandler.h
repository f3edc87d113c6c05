#pragma once

#include "combat/IEnterEndNode.h"
#include "engine/scene/Behaviour.h"

namespace topfloor {

class Character;

/// Brings the agent in with the start elevator and hands it to the level's exit when it enters: the exit walks this
/// unit inside.
class PlayerTransitionsHandler : public Behaviour, public IEnterEndNode {
public:
    static void Describe(Fields<PlayerTransitionsHandler>& fields);

    Event<>& eventEntered() override { return entered; }
    Event<>& eventRotatedOutside() override { return rotatedOutside; }
    Event<>& eventRotatedInside() override { return rotatedInside; }
    Transform& transform() override { return GetTransform(); }
    void SetAnimationRunSpeed(float speed) override;

private:
    void Start() override;
    void OnExitEntered();

    Ref<Character> character;
    Event<> entered;
    Event<> rotatedOutside;
    Event<> rotatedInside;
};

} // namespace topfloor
