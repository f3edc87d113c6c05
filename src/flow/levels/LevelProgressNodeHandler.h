#pragma once

#include "engine/scene/Behaviour.h"

namespace topfloor {

class UILevelProgessNode;

/// Shows the contract's progress strip for the current level: from the level's start, and as done when the agent
/// enters an exit that is not the contract's last.
class LevelProgressNodeHandler : public Behaviour {
public:
    static void Describe(Fields<LevelProgressNodeHandler>& fields);

    /// Brings the strip in; `finished` shows the current level as done, with a sound.
    void ShowProgressBar(bool finished);
    /// Fades the strip out.
    void HideProgressBar();
    /// Switches the strip on or off, as the tutorial and boss levels want it off.
    void SetNodeActive(bool active);

private:
    Ref<UILevelProgessNode> Node();

    Ref<UILevelProgessNode> levelProgressNode;
};

} // namespace topfloor
