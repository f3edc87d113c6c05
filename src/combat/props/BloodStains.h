#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace topfloor {

class SpriteRenderer;

/// A set of blood stains that spread one after another, each growing and darkening in.
class BloodStains : public Behaviour {
public:
    static void Describe(Fields<BloodStains>& fields);

private:
    void Start() override;
    Routine Spread();

    std::vector<Ref<SpriteRenderer>> blood;
};

} // namespace topfloor
