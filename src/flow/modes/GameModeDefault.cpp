/*
 * Puts a counter of the remaining enemies on top of the ordinary level. Init fills it, a kill
 * rewrites the number and starts its animation, and the animation's end decides whether the tick
 * appears. The counter is optional; without it the level plays the same.
 */
#include "flow/modes/GameModeDefault.h"

#include "ai/EnemyCollection.h"
#include "engine/render/Sprite.h"
#include "ui/hud/UIGoalCounter.h"

namespace topfloor {

void GameModeDefault::Describe(Fields<GameModeDefault>& fields) {
    fields.Inherit<GameModeDefaultAbstract>();
    fields.Add("uiGoalCounter", &GameModeDefault::uiGoalCounter);
    fields.Add("widgetIcon", &GameModeDefault::widgetIcon);
}

void GameModeDefault::Init() {
    GameModeDefaultAbstract::Init();
    if (uiGoalCounter) {
        uiGoalCounter->GetObject().SetActive(true);
        uiGoalCounter->SetSprite(widgetIcon);
        // The first number is the size of the list of all enemies; later ones come from
        // GetEnemiesLeft.
        uiGoalCounter->SetCounterText(std::to_string(EnemyCollection::AllEnemies().size()));
    }
    enemyCollection->EventEnemyKill += {&Owner(), [this](EnemyFSM& enemy) { OnKill(enemy); }};
}

void GameModeDefault::OnKill(EnemyFSM&) {
    if (!uiGoalCounter) return;
    uiGoalCounter->SetCounterText(std::to_string(enemyCollection->GetEnemiesLeft()));
    uiGoalCounter->StartTextAnim({&Owner(), [this] { OnCounterAnimEnd(); }});
}

void GameModeDefault::OnCounterAnimEnd() {
    // The count is read again when the animation ends. The counter needs no check, because OnKill
    // starts the animation only when there is one.
    if (enemyCollection->GetEnemiesLeft() == 0) uiGoalCounter->TickAppears();
}

} // namespace topfloor
