#pragma once

#include "engine/fields/Handlers.h"
#include "engine/scene/Behaviour.h"

namespace topfloor {

/// Calls what content binds to it when anything comes into its trigger, and when anything leaves it.
class TriggerAction : public Behaviour {
public:
    static void Describe(Fields<TriggerAction>& fields);

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    Handlers enterActions;
    Handlers exitActions;
};

} // namespace topfloor
