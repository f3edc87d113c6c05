#pragma once

#include "engine/fields/Fields.h"
#include "engine/scene/Component.h"
#include "flow/levels/GameModeType.h"

namespace topfloor {

class GameModeController;

/// The rules of one level: how it starts, what is counted during play, and how it is won. A mode is a plain object
/// that lives in the level's `GameModeController`; its listeners and timers are bound to that controller, so that
/// they fall silent with the level's scene.
class GameMode : public Described {
public:
    static void Describe(Fields<GameMode>& fields);

    /// Takes what the mode needs from the scene and subscribes its listeners; once, as the level starts.
    virtual void Init() = 0;
    /// Starts the level: an offer, an introduction, or play at once.
    virtual void StartLevel() = 0;
    /// Runs every frame, with the frame's scaled time.
    virtual void Update(float delta) = 0;
    /// Ends a won level, once its result screens are done.
    virtual void WinLevel() = 0;

    topfloor::GameModeType GetGameModeType() const { return gameModeType; }

    /// The controller that holds this mode; set before Init.
    void SetController(GameModeController& owner);

protected:
    /// The component that the mode's callbacks are bound to.
    Component& Owner() const;

    topfloor::GameModeType gameModeType = topfloor::GameModeType::Default;

private:
    Ref<GameModeController> controller;
};

} // namespace topfloor
