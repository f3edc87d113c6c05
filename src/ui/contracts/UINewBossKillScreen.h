#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"

namespace topfloor {

class ContractCardBuilder;
class Image;
class RectTransform;
class Text;
class UIButton;
class UIContractCardAbstract;
class UICurrencyAdder2D;
class UICurrencyNode2;
class UILocationBar;

/// The screen that closes a contract: the location's open contracts as cards, the finished one crossed out, its reward
/// paid with flying coins, and its card flown into the location bar. After a location's last contract it reveals the
/// next location and lays out that location's cards.
class UINewBossKillScreen : public Behaviour {
public:
    static void Describe(Fields<UINewBossKillScreen>& fields);

    /// Shows the screen: `nextStage` false for the contract just done, true for the pass over a new location.
    void Appear(bool nextStage);
    /// Hides what the reveal brings in and drops the previous pass's cards.
    void SetToDefault();
    /// Lays out the cards and the bar for the current location.
    void Init();
    /// The go button: the screen is done.
    void Continue();

    const std::vector<Ref<UIContractCardAbstract>>& Cards() const { return cardsInitialized; }
    bool NeedsRefill() const { return needsRefill; }

    Event<> EventClose;

private:
    void Awake() override;
    Routine Reveal(bool nextStage);
    Routine RevealNewLocation();

    Vec2 cardsShift{0, 0};
    Ref<Image> shadeImage;
    Ref<Image> ninjaImage;
    Ref<Text> targetText;
    Ref<Text> eliminatedText;
    Ref<UILocationBar> locationProgressBar;
    Ref<RectTransform> cardCenter;
    Ref<RectTransform> newLocationRT;
    Ref<Image> newLocation;
    Ref<Image> rays;
    Ref<Text> locationUnlocked;
    Ref<UIButton> goButton;
    Ref<UICurrencyAdder2D> currencyAdder;
    Ref<UICurrencyNode2> currencyNode;
    Ref<ContractCardBuilder> cardBuilder;
    std::vector<Ref<UIContractCardAbstract>> cardsInitialized;
    bool needsRefill = false;
    /// The shade's own opacity, to which it fades in.
    float shadeAlpha = 1;
};

} // namespace topfloor
