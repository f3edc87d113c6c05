#pragma once

#include "engine/scene/Behaviour.h"

namespace topfloor {

class Image;
class Sprite;
class Text;
class UIButton;

/// One chest of the bonus chest room: closed, or opened on an item under light rays, or on an amount of coins.
class ChestRoomBtn : public Behaviour {
public:
    static void Describe(Fields<ChestRoomBtn>& fields);

    /// The closed chest on the background `bg`.
    void ResetBtn(const Ref<Sprite>& bg);
    /// The opened chest on `bg`: the item's `icon` under rays, or without an icon the coins won, `count`.
    void SetupBtn(const Ref<Sprite>& bg, const Ref<Sprite>& icon, int count);

    const Ref<UIButton>& Button() const { return btn; }

private:
    Ref<UIButton> btn;
    Ref<Image> bgImg;
    Ref<Image> iconImg;
    Ref<SceneObject> currencyNode;
    Ref<SceneObject> rays;
    Ref<Text> currencyCountText;
};

} // namespace topfloor
