#pragma once

#include "engine/scene/Behaviour.h"

namespace topfloor {

/// Marks the object under which the owned perks of a level live; the inventory looks for perks among its children.
class PerksHolder : public Behaviour {
public:
    static void Describe(Fields<PerksHolder>&) {}
};

} // namespace topfloor
