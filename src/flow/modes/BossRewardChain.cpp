/*
 * Links the screens by their close events, so that closing one opens the next and closing the last
 * finishes the level. The reward and cards links are made before either screen can open. Without a
 * skin the chain starts at the reward.
 */
#include "flow/modes/BossRewardChain.h"

#include "economy/outfits/PlayerSkin.h"
#include "flow/levels/LevelEndFunctions.h"
#include "ui/contracts/UINewBossKillScreen.h"
#include "ui/outfits/UIOutfitScreen.h"
#include "ui/rewards/UIBossRewardScreen.h"

namespace topfloor {

void OpenBossRewardChain(Component& owner, const BossRewardChain& chain, const Ref<PlayerSkin>& skin) {
    // The listeners run long after this call, so they capture these copies by value; a reference
    // into `chain` could dangle, since the boss mode passes a temporary.
    const Ref<UIOutfitScreen> outfit = chain.outfitScreen;
    const Ref<UIBossRewardScreen> reward = chain.rewardScreen;
    const Ref<UINewBossKillScreen> cards = chain.cardsScreen;
    const Ref<LevelEndFunctions> levelEnd = chain.levelEnd;
    reward->EventClose += {&owner, [cards] { cards->Appear(false); }};
    cards->EventClose += {&owner, [levelEnd] { levelEnd->FinishLevel(); }};
    if (!skin) {
        reward->Appear();
        return;
    }
    outfit->GetObject().SetActive(true);
    outfit->Build(skin);
    // Bought or not, the boss's reward comes next.
    outfit->OnClose += {&owner, [outfit, reward](bool) {
                            outfit->GetObject().SetActive(false);
                            reward->Appear();
                        }};
}

} // namespace topfloor
