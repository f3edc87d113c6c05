#pragma once

#include <string>

#include "ui/hud/UINode.h"

namespace topfloor {

class Image;
class RectTransform;
class Sprite;
class Text;

/// The soft-currency counter, which is also where the balance lives: the integer saved under `prefName`.
///
/// Every operation writes the store at once; the number on screen only trails it while it counts, and shows the
/// stored balance again once every count has ended. Counters on different screens share a key to share a balance.
class UICurrencyNode2 : public UINode {
public:
    enum class AppearTiming { Always = 0, WhenNonZero = 1, Autohide = 2 };
    enum class Visual { Singular = 0, Counter = 1 };

    static void Describe(Fields<UICurrencyNode2>& fields);

    /// The saved balance; 0 when there is none.
    int GetCurrency() const;
    /// Saves `count` as the balance, leaving the display alone.
    void SetCurrency(int count);
    /// Adds to the balance and shows the new one at once.
    void AddCurrencyInstant(int count);
    /// Takes from the balance, reports the spending, and counts the number down. The caller checks the balance first.
    void SpendCurrency(int count, std::string_view place);
    /// An income shown by `objectsN` flying coins: a small one rises by one for each coin that lands, a large one is
    /// counted up after 1.5 s.
    void AddCurrency(int count, int objectsN, float speedScale);
    /// An income shown in shares as its coins land (`Flew(percent)`).
    void AddCurrencyReal(int count);
    /// Brings the panel in for an income.
    void FlyStarts(int count);
    /// One coin landed: the icon pulses.
    void Flew();
    /// One coin of a shared income landed, `percent` of the way.
    void Flew(float percent);
    /// Where flying coins aim.
    Vec3 GetDestinationPosition() const;
    /// Shows the trailing amount when `fake`, else the stored balance.
    void TextUpdate(bool fake);
    void ScaleIcon();
    /// Slides the panel in from the right.
    void Appear(bool instant);
    /// Slides the panel out to the right.
    void Hide(bool instant);
    void Fade() override;
    void Appear() override;

    int AmountVisual() const { return amountVisual; }
    bool Appeared() const { return appeared; }

private:
    void OnEnable() override;
    void Update() override;
    Routine TextUpdateRoutine(int from, int to, float delay, float speedScale);
    /// The text of the number in the `Counter` look.
    std::string CounterText(int value) const;

    Ref<RectTransform> destination;
    Ref<Image> iconImg;
    Ref<Text> currencyCountText;
    std::string prefName = "G_Money";
    Ref<Sprite> emptyCurrency;
    Ref<Sprite> fullCurrency;
    float emptyAlpha = 0.5f;
    float autohideTime = 3;
    bool thousandsReduction = false;
    AppearTiming appear = AppearTiming::Always;
    Visual visual = Visual::Counter;

    Ref<RectTransform> rt;
    int amountVisual = 0;
    int amountStarted = 0;
    int amountNew = 0;
    float autohideTimer = 0;
    bool appeared = false;
    bool realCollection = false;
    /// Counting routines under way; the last to end shows the stored balance.
    int countsRunning = 0;
};

} // namespace topfloor
