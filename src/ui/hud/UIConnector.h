#pragma once

#include "framework/SingletonMono.h"

namespace topfloor {

class UIBossFightLabel;
class UIBossHPBar;
class UIBossKillScreen;
class UIBossRewardScreen;
class DebugUI;
class UINewBossKillScreen;
class UIOutfitScreen;
class UIOutfitScreenMenu;
class UIDeathScreen;
class UIGameMenu;
class UIMainMenu2;
class UIProposalScreen;
class UIRateUsScreen;
class UITransition;

/// The canvas's registry of screens. Each screen placed on the canvas has its field here, and the game reaches it
/// through the static getter without searching. The getters check nothing: a field left empty answers an empty
/// reference.
class UIConnector : public SingletonMono<UIConnector> {
public:
    static void Describe(Fields<UIConnector>& fields);

    /// The tap-to-play menu over a contract's first level.
    static Ref<UIMainMenu2> GetMainMenu() { return instance->uiMainMenu; }
    /// The heads-up display of play.
    static Ref<topfloor::UIGameMenu> GetGameMenu() { return instance->uiGameMenu; }
    /// The defeat screen.
    static Ref<topfloor::UIDeathScreen> GetDeathScreen() { return instance->uiDeathScreen; }
    /// The iris between scenes.
    static Ref<topfloor::UITransition> GetTransition() { return instance->uiTransition; }
    /// The offer between levels.
    static Ref<topfloor::UIProposalScreen> GetProposalScreen() { return instance->uiProposalScreen; }
    /// The boss's health bar at the top of the screen.
    static Ref<topfloor::UIBossHPBar> GetBossHPBar() { return instance->uiBossHPBar; }
    /// The boss's name as the fight's introduction shows it.
    static Ref<UIBossFightLabel> GetBossFightLabel() { return instance->bossFightLabel; }
    /// The screen at the end of the tutorial.
    static Ref<topfloor::UIBossKillScreen> GetTutorScreen() { return instance->uiTutorialEndScreen; }
    /// The rate-us popup.
    static Ref<UIRateUsScreen> GetRateUs() { return instance->rateUs; }
    /// The offer after a contract's boss.
    static Ref<UIBossRewardScreen> GetBossRewardScreen() { return instance->uiBossRewardScreen; }
    /// The screen that closes a contract.
    static Ref<UINewBossKillScreen> GetBossKillScreen() { return instance->uiBossKillScreen; }
    /// The outfit menu behind the main menu's outfits button.
    static Ref<UIOutfitScreenMenu> GetOutfitScreenMenu() { return instance->outfitScreenMenu; }
    /// The outfit popup after a boss.
    static Ref<UIOutfitScreen> GetOutfitScreen() { return instance->outfitScreen; }
    /// The developer's panel; its object is active only in a developer's run.
    static Ref<DebugUI> GetDebugUI() { return instance->debugUI; }

    /// The same screens, of this registry.
    Ref<UIMainMenu2> UIMainMenu() const { return uiMainMenu; }
    Ref<topfloor::UIGameMenu> UIGameMenu() const { return uiGameMenu; }
    Ref<topfloor::UIDeathScreen> UIDeathScreen() const { return uiDeathScreen; }
    Ref<topfloor::UITransition> UITransition() const { return uiTransition; }
    Ref<topfloor::UIProposalScreen> UIProposalScreen() const { return uiProposalScreen; }
    Ref<topfloor::UIBossHPBar> UIBossHPBar() const { return uiBossHPBar; }
    /// The screen that closes a contract, by the name of the screen family it belongs to.
    Ref<UINewBossKillScreen> UIBossKillScreen() const { return uiBossKillScreen; }

private:
    /// Switches the developer's panel off, so that it starts hidden in every scene; a developer's run switches it on
    /// again.
    void Awake() override;

    // The screens, in the order of the canvas's list.
    Ref<UIMainMenu2> uiMainMenu;
    Ref<topfloor::UIGameMenu> uiGameMenu;
    Ref<topfloor::UIDeathScreen> uiDeathScreen;
    Ref<topfloor::UITransition> uiTransition;
    Ref<topfloor::UIProposalScreen> uiProposalScreen;
    Ref<topfloor::UIBossHPBar> uiBossHPBar;
    Ref<UIBossRewardScreen> uiBossRewardScreen;
    Ref<topfloor::UIBossKillScreen> uiTutorialEndScreen;
    Ref<UINewBossKillScreen> uiBossKillScreen;
    Ref<UIBossFightLabel> bossFightLabel;
    Ref<UIOutfitScreenMenu> outfitScreenMenu;
    Ref<UIOutfitScreen> outfitScreen;
    Ref<DebugUI> debugUI;
    Ref<UIRateUsScreen> rateUs;
};

} // namespace topfloor
