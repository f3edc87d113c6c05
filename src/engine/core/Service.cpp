/*
 * Keeps the engine's single set of services, stepping them in the order of their making and
 * destroying them in reverse.
 */
#include "engine/core/Service.h"

#include <stdexcept>

#include "engine/core/Guarded.h"
#include "engine/core/Names.h"

namespace topfloor {
namespace {

Services* current = nullptr;

} // namespace

Services::Services() {
    if (current) throw std::logic_error("only one engine can run at a time");
    current = this;
}

Services::~Services() {
    while (!entries.empty()) {
        // The slot is cleared before `last` goes out of scope, so a service can't be found while
        // its destructor runs, though those made earlier still can.
        const Entry last = std::move(entries.back());
        entries.pop_back();
        *last.slot = nullptr;
    }
    current = nullptr;
}

void Services::Step(Phase phase) {
    // By index: a step may be the first use of another service.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        Guarded(nullptr, [&] { entries[i].service->Step(phase); });
    }
}

Services& Services::Current() {
    if (!current) throw std::logic_error("no engine is running");
    return *current;
}

void Services::ThrowMisuse(const std::type_info& service, const char* complaint) {
    throw std::logic_error("the service " + TypeName(service) + " " + complaint);
}

} // namespace topfloor
