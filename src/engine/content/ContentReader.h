#pragma once

#include "engine/scene/SceneObject.h"

namespace topfloor {

/// Resolves the references of content, as docs/content.md spells them.
class ContentReader : public Reader {
public:
    /// `origin` is the object whose component is being read; an asset has none.
    explicit ContentReader(SceneObject* origin) : origin(origin) {}

    Object* Resolve(const Node& node, const RefTarget& target) override;

    /// While this is off, a reference into another scene stays empty and sets `awaitsOtherScene`.
    bool reachesOtherScenes = false;

private:
    Object* ResolveNearby(const Node& node, const RefTarget& target) const;
    Object* ResolveInScene(const Node& node, const RefTarget& target);

    SceneObject* origin;
};

/// The one object below `scope` that a path leads to: "Hand", or "Arm/Hand" where Arm may lie at any depth.
SceneObject& FindBelow(SceneObject& scope, std::string_view path, const Node& place);

} // namespace topfloor
