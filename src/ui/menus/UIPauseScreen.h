#pragma once

#include "engine/scene/Behaviour.h"

namespace topfloor {

/// An overlay that stops the game's time while it shows.
class UIPauseScreen : public Behaviour {
public:
    static void Describe(Fields<UIPauseScreen>& fields);

    /// Shows the overlay and stops time.
    void Appear();
    /// Hides it and lets time run at the normal rate, whatever it ran at before.
    void Return();
};

} // namespace topfloor
