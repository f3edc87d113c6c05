#pragma once

#include "flow/modes/GameModeGemRush.h"

namespace topfloor {

class Sprite;
class UIGoalCounter;

/// The second kind of gem rush: blows raise no alarm, the goal counter shows the enemies left instead, and the agent
/// does not crawl near enemies. Otherwise it runs as the first kind, result screen and all.
class GameModeGemRush2 : public GameModeGemRush {
public:
    static void Describe(Fields<GameModeGemRush2>& fields);

protected:
    /// The counter starts at the number of enemies and counts them down; the agent walks upright among them.
    void WatchEnemies() override;

private:
    /// The counter shows the enemies left, and a tick once the last one is down.
    void OnKill(EnemyFSM& enemy);
    void OnCounterAnimEnd();

    Ref<UIGoalCounter> uiGoalCounter;
    Ref<Sprite> widgetIcon;
};

} // namespace topfloor
