#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

namespace topfloor {

class Image;
class Sprite;
class Text;

/// The banner over the pages that names the rarity of the page on show.
class CustomizeLebel : public Behaviour {
public:
    static void Describe(Fields<CustomizeLebel>& fields);

    void SetLabelText(const std::string& text, const Ref<Sprite>& spr);

private:
    Ref<Text> labelText;
    Ref<Image> labelImg;
};

} // namespace topfloor
