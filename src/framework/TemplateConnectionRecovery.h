#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace topfloor {

/// The templates that an object may have been made from. Tools use the list to tie a copy back to its template; in
/// the game, Reconnect has nothing to do.
class TemplateConnectionRecovery : public Component {
public:
    static void Describe(Fields<TemplateConnectionRecovery>& fields) {
        fields.Add("possibleTemplates", &TemplateConnectionRecovery::possibleTemplates);
        fields.AddHandler("Reconnect", &TemplateConnectionRecovery::Reconnect);
    }

    void Reconnect() {}

    std::vector<Ref<SceneObject>> possibleTemplates;
};

} // namespace topfloor
