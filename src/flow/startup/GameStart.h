#pragma once

#include "engine/scene/Behaviour.h"

namespace topfloor {

/// The boot scene's one component: it waits for the publisher's SDK, then opens the scene after it.
class GameStart : public Behaviour {
public:
    static void Describe(Fields<GameStart>&) {}

    /// Waits until the SDK is ready, then loads build index 1.
    Routine StartGame();

private:
    void Awake() override;
};

} // namespace topfloor
