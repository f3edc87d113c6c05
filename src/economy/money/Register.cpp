#include "economy/money/Register.h"

namespace topfloor {

void RegisterEconomyMoney(ClassRegistry& classes) {
    (void)classes;
}

} // namespace topfloor
