#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"

namespace topfloor {

/// Flies coins through the 3D scene into the plain coin counter, and tells it through two events that every
/// counter on the screen hears.
class UICurrencyAdder : public Behaviour {
public:
    /// A coin landed on the counter.
    static Event<> UICurrencyFlew;
    /// An income of this many coins is on its way; the plain counter adds it to its balance.
    static Event<int> UICurrencyAdd;
};

} // namespace topfloor
