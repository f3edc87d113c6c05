#pragma once

#include "engine/core/Application.h"
#include "engine/core/Clock.h"

namespace topfloor {

/// The running game: it owns the services and the scenes, and plays frames. There is one at a time.
///
/// It starts with an empty scene and the engine's own classes registered.
class Engine {
public:
    explicit Engine(const LaunchSettings& settings);
    ~Engine();

    /// Plays one frame that stands for `seconds` of real time.
    void Tick(float seconds);
    /// Plays frames at the target rate until the game quits.
    void Run(Clock& clock);
    /// Carries out requested scene loads now instead of at the end of the next frame. Not for use inside a frame.
    void ApplySceneRequests();

private:
    void EndFrame();

    Services services;
};

} // namespace topfloor
