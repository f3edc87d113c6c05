#pragma once

#include "economy/PlayerItem.h"

namespace topfloor {

/// Security devices near the agent stop working while it is near them.
class JammerPerk : public PlayerPerk {
public:
    static void Describe(Fields<JammerPerk>& fields);

    /// How near a device must be to be switched off, in metres.
    float detectRadius = 4;

protected:
    void Start() override;
};

} // namespace topfloor
