#pragma once

#include "engine/scene/Behaviour.h"

namespace topfloor {

class AdaptiveModeGoogleDocLinks;

/// Names, beside the level's tuning, the spreadsheet that its difficulty texts are exported from. It does nothing
/// while the game runs.
class DataLoader : public Behaviour {
public:
    static void Describe(Fields<DataLoader>& fields);

    const Ref<AdaptiveModeGoogleDocLinks>& GoogleDocConfig() const { return googleDocConfig; }

private:
    Ref<AdaptiveModeGoogleDocLinks> googleDocConfig;
};

} // namespace topfloor
