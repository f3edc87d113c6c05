#include "ui/hud/UICurrencyAdder.h"

namespace topfloor {

Event<> UICurrencyAdder::UICurrencyFlew;
Event<int> UICurrencyAdder::UICurrencyAdd;

} // namespace topfloor
