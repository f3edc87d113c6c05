#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "engine/audio/AudioClip.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"
#include "framework/Vector2z.h"

namespace topfloor {

/// Plane rotations, cone tests, waves and hierarchy walks. Angles are degrees and turn anticlockwise; a cone's angle is
/// its full opening.
struct Helper {
    using void_transformfloat = std::function<void(Transform&, float)>;

    /// The point at `ang` anticlockwise from +x on a circle of radius `scale`.
    static Vec2 AngleVec(float ang, float scale = 1);
    static Vec2 RotateVector(Vec2 v, float ang);
    /// A quarter turn anticlockwise.
    static Vec2 Ortho(Vec2 v);
    static float Cross(Vec2 a, Vec2 b);
    /// A turn about z by the direction's angle plus `shift`.
    static Quat RotateTo(Vec2 v, float shift);
    /// A turn about y by (the direction's angle on the ground plus `shift`) times `k`.
    static Quat RotateTo(Vector2z v, float shift, float k);
    static Quat EulerZ(float z);

    /// A number in -0.5..0.5.
    static float crnd();
    /// A random direction of length 1, its x drawn first.
    static Vec2 rndVec();

    /// Whether `point`, taken from the apex, is no farther than `distance` and less than half of `ang` away from
    /// `forward`.
    static bool InCone(float distance, float ang, Vec2 point, Vec2 forward);
    static bool InCone(float distance, float ang, Vec3 point, Vec3 forward);
    /// The same on the ground plane: the heights are dropped first.
    static bool InConeXZ(float distance, float ang, Vec3 point, Vec3 forward);

    /// One step of `delta` degrees the shorter way towards `tar`, landing on it once it is nearer than a step. The
    /// angle is wrapped once into 0..360 at the start of each call, not after the step.
    static void RotToTar(float& ang, float tar, float delta);

    /// A frequency of 1 makes one whole swing every 2 seconds.
    static float WaveCos(float time, float average, float amplitude, float frequency);
    static float WaveSin(float time, float average, float amplitude, float frequency);

    /// Each descendant, each before its own children, children in order.
    static void DoFunctionForAllChilds(Transform& node, float f, const void_transformfloat& func);
    static void RunActionToAllChildren(Transform& parent, const std::function<void(Transform&)>& action);
    static void RunActionToChildren(Transform& parent, const std::function<void(Transform&)>& action);
    /// From the parent up to the root, `startPoint` left out.
    static void RunActionToAllParents(Transform& startPoint, const std::function<void(Transform&)>& action);
    /// True when `probParent` is `probChild` or one of its ancestors.
    static bool isDirectParent(const Transform& probParent, const Transform& probChild);
    /// Cuts `path` before its last "/" into `parentPath`, and finds the active object there. Throws for a path without
    /// a "/".
    static Ref<Transform> GetParent(std::string_view path, std::string& parentPath);

    /// Stretches a line object between two points of the plane: centred between them at height 0, turned along them,
    /// and scaled to (length, lineWidth, 1).
    static void UpdateLine(Transform& line, Vec2 start, Vec2 end, float lineWidth, bool global);

    /// A sound heard once from the camera: an object "snd" under "MainCamera", which goes when the clip has played.
    /// Throws when there is no "MainCamera".
    static Ref<SceneObject> PlaySound(const Ref<AudioClip>& clip, float Volume);
    static void StopSound(SceneObject& object);

    /// "{key : value, key : value, " in the dictionary's own order.
    template <class Map>
    static std::string DictionaryToString(const Map& dictionary) {
        std::string text = "{";
        for (const auto& [key, value] : dictionary) text += fmt::format("{} : {}, ", key, value);
        return text;
    }

    /// The components of type T in the active scene that are enabled and on an active object, in hierarchy order.
    template <class T>
    static std::vector<Ref<T>> Find() {
        std::vector<Ref<T>> found;
        const Ref<Scene> scene = Scenes::Active();
        if (!scene) return found;
        for (const Ref<SceneObject>& root : scene->Roots()) {
            if (!root->IsActiveSelf()) continue;
            for (const Ref<T>& candidate : root->GetComponentsInChildren<T>(Search::Active)) {
                const Ref<Component> component = candidate.template As<Component>();
                if (!component) continue;
                const SceneObject& object = component->GetObject();
                if (component->IsEnabled() && object.IsActiveSelf() && object.IsActive()) found.push_back(candidate);
            }
        }
        return found;
    }
};

} // namespace topfloor
