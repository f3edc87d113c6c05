#pragma once

#include "engine/scene/Behaviour.h"

namespace topfloor {

/// A widget of the interface that can be taken off the screen and put back.
class UINode : public Behaviour {
public:
    virtual void Fade() = 0;
    virtual void Appear() = 0;
};

} // namespace topfloor
