#pragma once

#include <vector>

#include "economy/outfits/SkinObject.h"
#include "engine/math/Vector.h"

namespace topfloor {

class Material;
class Mesh;

/// An outfit's body: the skinned mesh under its object is what the agent takes over.
class BodySkin : public SkinObject {
public:
    /// Something worn on a part of the body, as the outfit was authored.
    struct BodyObject {
        static void Describe(Fields<BodyObject>& fields);

        int bodyPart = 0;
        Vec3 localPos{0};
        Vec3 localAng{0};
        Vec3 localScale{1};
        Ref<SceneObject> objectToSet;
    };

    static void Describe(Fields<BodySkin>& fields);

    Ref<Mesh> charMesh;
    Ref<Material> charMat;
    std::vector<BodyObject> bodyObjects;
};

} // namespace topfloor
