#include "flow/modes/GameModeDefault.h"

#include "ai/EnemyCollection.h"
#include "engine/render/Sprite.h"

namespace topfloor {

void GameModeDefault::Describe(Fields<GameModeDefault>& fields) {
    fields.Inherit<GameModeDefaultAbstract>();
    fields.Add("widgetIcon", &GameModeDefault::widgetIcon);
}

void GameModeDefault::Init() {
    GameModeDefaultAbstract::Init();
    enemyCollection->EventEnemyKill += {&Owner(), [this](EnemyFSM& enemy) { OnKill(enemy); }};
}

void GameModeDefault::OnKill(EnemyFSM&) {}

void GameModeDefault::OnCounterAnimEnd() {}

} // namespace topfloor
