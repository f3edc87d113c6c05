#pragma once

#include "economy/PlayerItem.h"

namespace topfloor {

/// The perk that hides the agent while it stands still: hidden, it cannot be detected or targeted.
class StealthPerk : public PlayerPerk {
public:
    enum class VisibilityState { Visible = 0, Invisible = 1 };

    /// Whether enemies may notice the agent now.
    bool Detectable() const { return visibilityState == VisibilityState::Visible; }
    VisibilityState State() const { return visibilityState; }

protected:
    VisibilityState visibilityState = VisibilityState::Visible;
};

} // namespace topfloor
