#pragma once

#include "engine/ui/Graphic.h"

namespace topfloor {

/// An interface element that draws nothing yet catches touches in its rectangle, like any graphic with hit-testing
/// on: an invisible button face, or a blocker over part of a screen.
class NoGraphic : public Graphic {
public:
    void Populate(UiMesh& mesh, float pixelsPerUnit) override;
};

} // namespace topfloor
