#pragma once

#include "engine/scene/Behaviour.h"

namespace topfloor {

class Image;
class Text;

/// The SDK's advert as the player sees it: the screen dimmed, every touch caught, and a card that counts the seconds
/// down, with a close button in its corner. It lives across scene loads and shows only while an advert runs.
class AdvertCard : public Behaviour {
public:
    static void Describe(Fields<AdvertCard>&) {}

    /// Makes the card, hidden until an advert opens.
    static Ref<AdvertCard> Create();

private:
    void LateUpdate() override;
    void Follow();

    Ref<Text> title;
    Ref<Text> countdown;
    Ref<Text> caption;
    /// Shrinks as the seconds run out.
    Ref<Image> bar;
};

} // namespace topfloor
