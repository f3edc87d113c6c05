/*
 * Describes the fields of the base look, the body outfit and the objects worn on it; there is no
 * other behaviour here.
 */
#include "economy/outfits/SkinObject.h"

#include "economy/outfits/BodySkin.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace topfloor {

void SkinObject::Describe(Fields<SkinObject>& fields) {
    fields.Require("skinId", &SkinObject::skinId);
}

void BodySkin::BodyObject::Describe(Fields<BodyObject>& fields) {
    fields.Add("bodyPart", &BodyObject::bodyPart);
    fields.Add("localPos", &BodyObject::localPos);
    fields.Add("localAng", &BodyObject::localAng);
    fields.Add("localScale", &BodyObject::localScale);
    fields.Add("objectToSet", &BodyObject::objectToSet);
}

void BodySkin::Describe(Fields<BodySkin>& fields) {
    // Brings in the required `skinId`, which PlayerSkin::skinId() reads from the body and the
    // ownership and selection records depend on.
    fields.Inherit<SkinObject>();
    fields.Add("charMesh", &BodySkin::charMesh);
    fields.Add("charMat", &BodySkin::charMat);
    fields.Add("bodyObjects", &BodySkin::bodyObjects);
}

} // namespace topfloor
