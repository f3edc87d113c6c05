#pragma once

#include <memory>

namespace topfloor {

/// Yardsticks that the bench times in turns with the game, so that its figures are ratios and say the same on a slower
/// or a faster machine. They stand on the libraries alone, none of the engine's code, so that a change to the engine
/// moves the game's figures and never the yardstick's.
///
/// The physics yardstick: 200 static boxes and 20 moving capsules, 600 rays of 8 metres among them and one step.
class PhysicsReference {
public:
    PhysicsReference();
    ~PhysicsReference();
    /// One round of the rays and the step, in seconds.
    double Time();

private:
    struct World;
    std::unique_ptr<World> world;
};

/// The drawing yardstick: one draw of 60,000 lit triangles over 540 x 960, waited for until the picture is done. It
/// draws with a context of its own, beside the window's that is current when it is made, into a plain picture of its
/// own, and gives the window's context back after each round.
class DrawReference {
public:
    DrawReference();
    ~DrawReference();
    /// One draw, finished, in seconds.
    double Time();

private:
    struct Drawing;
    std::unique_ptr<Drawing> drawing;
};

} // namespace topfloor
