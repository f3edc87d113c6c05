#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "flow/modes/GameModeDefaultAbstract.h"
#include "framework/SingletonTimer.h"

namespace topfloor {

class Character;
class HostageAI;
class IUnit;
class OutfitsManager;
class Sprite;
class UIBossRewardScreen;
class UIGoalCounter;
class UINewBossKillScreen;
class UIOutfitScreen;

/// A rescue: the exit opens only once a living hostage follows the agent, the freed hostages ride the exit into the
/// contract's next level, the death of the last living hostage loses the level, and the contract's last level ends
/// with the boss's reward chain.
class GameModeHostages : public GameModeDefaultAbstract {
public:
    static void Describe(Fields<GameModeHostages>& fields);

    static constexpr std::string_view PREF_HOSTAGES_AMOUNT = "G_Mode_HostagesAmount";
    static constexpr std::string_view noHostagesText = "FIND THE HOSTAGES!";

    void Init() override;
    void Update(float delta) override;
    void WinLevel() override;
    void OnElevatorEnter() override;

    const std::vector<Ref<HostageAI>>& HostageQueue() const { return hostageQueue; }
    int AmountTaken() const { return amountTaken; }
    int AmountLeft() const { return amountLeft; }
    bool GameFailed() const { return gameFailed; }

private:
    void UpdateAmount();
    void UpdateCounter();
    void OnHostageTake(IUnit& unit);
    void OnHostageDeath(IUnit& unit);
    void SetBossFinish();

    /// Frames between two looks at whether the exit may open.
    static constexpr int exitCheckPeriod = 5;
    static constexpr float blinkTime = 1;
    static constexpr float lostCamDistance = 0.7f;
    static constexpr float lostCamSpeed = 0.03f;
    static constexpr float lostCamSmoothFactor = 15;

    Ref<UIGoalCounter> uiGoalCounter;
    Ref<Sprite> widgetIcon;
    Ref<OutfitsManager> outfitsManager;
    Ref<UIOutfitScreen> uiOutfitScreen;
    Ref<UIBossRewardScreen> uiBossRewardScreen;
    Ref<UINewBossKillScreen> uiBossCardsScreen;

    Ref<Character> player;
    std::vector<Ref<HostageAI>> hostages;
    std::vector<Ref<HostageAI>> hostageQueue;
    std::shared_ptr<SingletonTimer::Timer> blinkTimer;
    int nTick = 0;
    int amountTaken = 0;
    int amountLeft = 0;
    bool gameFailed = false;
};

} // namespace topfloor
