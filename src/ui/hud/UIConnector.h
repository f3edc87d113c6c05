#pragma once

#include "framework/SingletonMono.h"

namespace topfloor {

class UIBossKillScreen;
class UIDeathScreen;
class UIGameMenu;
class UIMainMenu2;
class UIRateUsScreen;
class UITransition;

/// The canvas's registry of screens, through which the game reaches them.
class UIConnector : public SingletonMono<UIConnector> {
public:
    static void Describe(Fields<UIConnector>& fields);

    /// The tap-to-play menu over a contract's first level.
    static Ref<UIMainMenu2> GetMainMenu() { return instance->uiMainMenu; }
    /// The heads-up display of play.
    static Ref<UIGameMenu> GetGameMenu() { return instance->gameMenu; }
    /// The defeat screen.
    static Ref<topfloor::UIDeathScreen> GetDeathScreen() { return instance->uiDeathScreen; }
    /// The iris between scenes.
    static Ref<topfloor::UITransition> GetTransition() { return instance->uiTransition; }
    /// The screen at the end of the tutorial.
    static Ref<UIBossKillScreen> GetTutorScreen() { return instance->uiTutorialEndScreen; }
    /// The rate-us popup.
    static Ref<UIRateUsScreen> GetRateUs() { return instance->rateUs; }

    Ref<UIMainMenu2> UIMainMenu() const { return uiMainMenu; }
    // The screens' own names, as instance properties; the type names inside this class need their namespace.
    Ref<topfloor::UIDeathScreen> UIDeathScreen() const { return uiDeathScreen; }
    Ref<topfloor::UITransition> UITransition() const { return uiTransition; }

private:
    Ref<UIMainMenu2> uiMainMenu;
    Ref<UIGameMenu> gameMenu;
    Ref<topfloor::UIDeathScreen> uiDeathScreen;
    Ref<topfloor::UITransition> uiTransition;
    Ref<UIBossKillScreen> uiTutorialEndScreen;
    Ref<UIRateUsScreen> rateUs;
};

} // namespace topfloor
