#pragma once

namespace topfloor {

class SceneObject;

/// Joins the meshes of static objects that share materials, so that a level's walls and floors draw in a few calls.
class StaticBatching {
public:
    /// Merges the mesh renderers of the static active objects under `root`, itself included, by materials, layer and
    /// shadow casting, in cells of the floor so that what is out of view can still be left out. The merged meshes go
    /// on new children of `root`; the original renderers stay, but draw no more. Answers how many renderers joined.
    static int Combine(SceneObject& root);
};

} // namespace topfloor
