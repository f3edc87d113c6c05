#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"

namespace topfloor {

class Image;
class Sprite;
class Text;

/// The level's goal on the display: an icon and a count that the game mode writes, which bumps at each change,
/// blinks on demand and gives way to a tick, or to a skull when a hostage died.
class UIGoalCounter : public Behaviour {
public:
    static constexpr float blinkPeriod = 0.33f;

    static void Describe(Fields<UIGoalCounter>& fields);

    /// The goal's icon.
    void SetSprite(const Ref<Sprite>& goalSprite);
    /// The count, as the game mode writes it ("3", or "2/5").
    void SetCounterText(const std::string& text);
    /// The count's bump; `onEnd` follows it when given.
    void StartTextAnim(Callback<> onEnd = {});
    /// The count fades and the tick pops in.
    void TickAppears();
    /// The same with the skull in place of the tick, which stays for later ticks.
    void SkullAppears();
    /// The count blinks until `StopBlinking`.
    void StartBlinking();
    /// Ends every blink and gives the count its own colour back.
    void StopBlinking();

private:
    void Awake() override;
    Routine Blink();

    Color blinkColor{1, 0.3f, 0.25f, 1};
    Ref<Image> iconImage;
    Ref<Image> tickImage;
    Ref<Text> counterText;
    Ref<Sprite> skull;
    Color initialColor{1};
};

} // namespace topfloor
