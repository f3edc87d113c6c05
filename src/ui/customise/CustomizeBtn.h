#pragma once

#include "engine/scene/Behaviour.h"

namespace topfloor {

class Image;
class Sprite;
class UIButton;

/// One skin's button on a page: its frame tells equipped, owned or locked.
class CustomizeBtn : public Behaviour {
public:
    static void Describe(Fields<CustomizeBtn>& fields);

    /// The frame `bgSpr`; only an `active` button takes taps.
    void SetupBtn(const Ref<Sprite>& bgSpr, bool active);
    /// The skin's picture, where the button has an image for it.
    void SetIcon(const Ref<Sprite>& spr);

    const Ref<UIButton>& Btn() const { return btn; }
    const Ref<Image>& BgImg() const { return bgImg; }

private:
    Ref<UIButton> btn;
    Ref<Image> bgImg;
    /// Pages serve every category in turn, so the picture follows the tab on show.
    Ref<Image> iconImg;
};

} // namespace topfloor
