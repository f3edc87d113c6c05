#pragma once

#include "flow/modes/GameModeDefaultAbstract.h"

namespace topfloor {

class Sprite;
class UIGoalCounter;

/// The ordinary level with a goal counter of the enemies left, which shows a tick once the last one is down.
class GameModeDefault : public GameModeDefaultAbstract {
public:
    static void Describe(Fields<GameModeDefault>& fields);

    void Init() override;

private:
    void OnKill(EnemyFSM& enemy);
    void OnCounterAnimEnd();

    Ref<UIGoalCounter> uiGoalCounter;
    Ref<Sprite> widgetIcon;
};

} // namespace topfloor
