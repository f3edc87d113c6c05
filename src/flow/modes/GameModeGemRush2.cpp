/*
 * Replaces the way a gem rush watches enemies with a kill counter. WatchEnemies fills the counter
 * from the full enemy list and subscribes to kills; each kill rewrites the number and starts the
 * text animation, whose end decides on the tick.
 */
#include "flow/modes/GameModeGemRush2.h"

#include <string>

#include "ai/EnemyCollection.h"
#include "combat/player/AttackerModule.h"
#include "engine/render/Sprite.h"
#include "flow/levels/GameConnector.h"
#include "ui/hud/UIGoalCounter.h"

namespace topfloor {

void GameModeGemRush2::Describe(Fields<GameModeGemRush2>& fields) {
    fields.Inherit<GameModeGemRush>();
    fields.Add("uiGoalCounter", &GameModeGemRush2::uiGoalCounter);
    fields.Add("widgetIcon", &GameModeGemRush2::widgetIcon);
}

void GameModeGemRush2::WatchEnemies() {
    if (uiGoalCounter) {
        uiGoalCounter->GetObject().SetActive(true);
        uiGoalCounter->SetSprite(widgetIcon);
        uiGoalCounter->SetCounterText(std::to_string(EnemyCollection::AllEnemies().size()));
    }
    // Subscribed even when there is no counter, which is why OnKill checks for one first.
    enemyCollection->EventEnemyKill += {&Owner(), [this](EnemyFSM& enemy) { OnKill(enemy); }};
    // Among so many guards the agent would crawl the whole level through.
    if (GameConnector::instance && GameConnector::PlayerAttacker()) GameConnector::PlayerAttacker()->Crawling = false;
}

void GameModeGemRush2::OnKill(EnemyFSM&) {
    if (!uiGoalCounter) return;
    uiGoalCounter->SetCounterText(std::to_string(enemyCollection->GetEnemiesLeft()));
    uiGoalCounter->StartTextAnim({&Owner(), [this] { OnCounterAnimEnd(); }});
}

void GameModeGemRush2::OnCounterAnimEnd() {
    // Asked again once the animation ends, so the tick follows the final number. OnKill starts the
    // animation only on an existing counter.
    if (enemyCollection->GetEnemiesLeft() == 0) uiGoalCounter->TickAppears();
}

} // namespace topfloor
