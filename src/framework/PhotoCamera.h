#pragma once

#include "engine/scene/Component.h"

namespace topfloor {

/// The side, in pixels, of the pictures that a photo camera takes for the menus' portraits.
class PhotoCamera : public Component {
public:
    static void Describe(Fields<PhotoCamera>& fields) { fields.Add("photoSize", &PhotoCamera::photoSize); }

    int photoSize = 1024;
};

} // namespace topfloor
