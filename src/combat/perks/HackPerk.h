#pragma once

#include "economy/PlayerItem.h"

namespace topfloor {

/// The agent starts the level holding its key: the keys lying about are taken away.
class HackPerk : public PlayerPerk {
public:
    static void Describe(Fields<HackPerk>& fields);

protected:
    void Start() override;
};

} // namespace topfloor
