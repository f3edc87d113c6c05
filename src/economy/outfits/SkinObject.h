#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

namespace topfloor {

/// A look that can be put on a person; `skinId` names it in save keys and analytics.
class SkinObject : public Behaviour {
public:
    static void Describe(Fields<SkinObject>& fields);

    std::string skinId;
};

} // namespace topfloor
