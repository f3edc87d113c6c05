#pragma once

#include "engine/scene/Behaviour.h"

namespace topfloor {

class CanvasGroup;

/// The heads-up display of play. So far it carries the hint that asks the player to hold and drag: it shows from
/// `Appear` until the agent's controls raise `hideTutor`, then fades out.
class UIGameMenu : public Behaviour {
public:
    static void Describe(Fields<UIGameMenu>& fields);

    /// Set by the agent's controls the first time the player holds the stick in play; never cleared.
    bool hideTutor = false;

    /// Shows the display, and with it the hint, as play begins.
    void Appear();

    float HintAlpha() const { return alpha; }

private:
    void Update() override;

    /// The hint: its label, hand and track together.
    Ref<CanvasGroup> tutorGroup;
    /// 4.5 alpha units a second.
    float alpha = 0;
    bool appeared = false;
};

} // namespace topfloor
