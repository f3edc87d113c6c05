#pragma once

#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace topfloor {

/// The objects and materials of a prop that colour schemes reach by index: a scheme names the prop, and each of its
/// values says which entry it goes to.
class RefConnector : public Component {
public:
    static void Describe(Fields<RefConnector>& fields) {
        fields.Add("sceneObjs", &RefConnector::sceneObjs);
        fields.Add("materials", &RefConnector::materials);
    }

    std::vector<Ref<SceneObject>> sceneObjs;
    std::vector<Ref<Material>> materials;
};

} // namespace topfloor
