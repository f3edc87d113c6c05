#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Asset.h"

namespace topfloor {

class SkinObject;
class Sprite;

/// The rarity group of a page of skins; its name is what the page's label shows.
enum class CustomizeSkinsTypes { COMMON = 0, RARE = 1, LEGENDARY = 2 };

/// One skin: its button picture and its number within its category, which the save keys use.
struct CustomizeSkin {
    static void Describe(Fields<CustomizeSkin>& fields);

    Ref<Sprite> spr;
    int prefsIndex = 0;
    /// The look the skin puts on; the screen itself never reads it.
    Ref<SkinObject> skinObject;
};

/// One page of a category: the skins of one rarity, in button order.
struct CustomizeSkinsType {
    static void Describe(Fields<CustomizeSkinsType>& fields);

    CustomizeSkinsTypes type = CustomizeSkinsTypes::COMMON;
    /// Kept for the designers; nothing reads it.
    std::string letters;
    std::vector<CustomizeSkin> skins;
};

/// One category, shown as a tab: its text and its pages in order.
struct CustomizeSkins {
    static void Describe(Fields<CustomizeSkins>& fields);

    std::string name;
    std::vector<CustomizeSkinsType> types;
};

/// Everything the customise screen shows: the categories in tab order and the pictures of its buttons and labels.
class CustomizeSettings : public Asset {
public:
    static void Describe(Fields<CustomizeSettings>& fields);

    std::vector<CustomizeSkins> customizeSkins;
    /// The backdrop's colour; its alpha is what the backdrop fades in to.
    Color bgColor{0, 0, 0, 0.6f};
    /// By rarity.
    std::vector<Ref<Sprite>> labelSprites;
    /// The equipped skin's button.
    Ref<Sprite> activeBtnSpr;
    /// An owned skin's button.
    Ref<Sprite> unactiveBtnSpr;
    Ref<Sprite> lockedBtnSpr;
};

} // namespace topfloor
