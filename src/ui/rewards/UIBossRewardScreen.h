#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"

namespace topfloor {

/// The screen after a contract's boss: it decides by itself whether it has anything to offer, and says when the
/// player is done with it.
class UIBossRewardScreen : public Behaviour {
public:
    static void Describe(Fields<UIBossRewardScreen>& fields);

    /// Prepares the screen and shows it; without an offer it closes at once.
    void Appear();
    /// Raises `EventClose` and hides the screen.
    void ContinueToNextScreen();

    /// The level flow subscribes before `Appear()`.
    Event<> EventClose;

protected:
    /// Picks the offer and readies the screen in its hidden state.
    virtual void Init() = 0;
    /// Shows the prepared screen.
    virtual void AppearVirtual() = 0;
    /// Whether the prepared offer holds anything.
    virtual bool ShouldAppear() = 0;
};

} // namespace topfloor
