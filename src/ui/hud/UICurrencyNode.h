#pragma once

#include <string_view>

#include "engine/core/Event.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"

namespace topfloor {

class Image;
class RectTransform;
class Text;

/// The plain coin counter: a balance of its own under "kCurCoins", shown as a number beside an icon on a panel that
/// drops in from above. It takes its income from the 3D coin adder's events while it is enabled.
class UICurrencyNode : public Behaviour {
public:
    static constexpr std::string_view balanceKey = "kCurCoins";

    static void Describe(Fields<UICurrencyNode>& fields);

    /// The saved balance; 0 when there is none.
    static int Balance();

    /// Saves the new balance at once and counts the number up to it after 1.5 s.
    void AddCurrency(int count);
    /// Saves the new balance and shows it at once.
    void AddCurrencyInstant(int count);
    /// Saves the lowered balance at once and counts the number down to it. The caller checks the balance first.
    void SpendCurrency(int count);
    /// Drops the panel in from above.
    void Appear();
    /// Lifts the panel off the top.
    void Hide();
    void ScaleIcon();

    /// Raised after every change of the balance made through this class.
    static inline Event<> UICurrencyChanged;

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    Routine TextUpdateRoutine(int from, int to, float delay);
    void Show(int value);

    Ref<RectTransform> rt;
    Ref<Image> iconImg;
    Ref<Text> currencyCountText;

    /// Counting routines under way; the last to end shows the saved balance.
    int countsRunning = 0;
};

} // namespace topfloor
