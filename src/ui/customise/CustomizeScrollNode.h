#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"

namespace topfloor {

class CustomizeBtn;
class Sprite;

/// One page of skin buttons. Every page reports its presses through one event, by button index, so the screen
/// hears whichever page is on show.
class CustomizeScrollNode : public Behaviour {
public:
    static void Describe(Fields<CustomizeScrollNode>& fields);

    static constexpr float bounceScale = 1.2f;
    static constexpr float bounceTime = 0.2f;

    /// Bound to button `i` of the page.
    void BtnPressed(int i);
    void SetupNodeBtn(int i, const Ref<Sprite>& bgSpr, bool active);
    /// A bounce that draws the eye to button `i`.
    void ScaleBtn(int i);
    Vec3 BtnPos(int i) const;

    const std::vector<Ref<CustomizeBtn>>& Btns() const { return btns; }

    /// A button of some page was pressed: its index on its page.
    static inline Event<int> CustomizeBtnPressed;

private:
    std::vector<Ref<CustomizeBtn>> btns;
};

} // namespace topfloor
