// Compiled on its own, twice: with NAMED it must pass, and without it must be refused.

#include <string>

#include "engine/routine/Routine.h"

topfloor::Routine Wait(std::string password) {
    const auto isEmpty = [password] { return password.empty(); };
#ifdef NAMED
    topfloor::Until wait(isEmpty);
    co_await wait;
#else
    co_await topfloor::Until(isEmpty);
#endif
}
