/*
 * Connects a controller's clips to the objects below the animator. Bind gives each animated
 * property one slot in `bindings`, with its rest value, and notes for each clip which slot each
 * track uses. It then works out which slots each layer's mask lets through and starts every layer
 * in its default state. These lists run parallel to the controller's parameters and layers and to
 * the clips' tracks, so indices from one serve in the other.
 */
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace topfloor {
namespace {

/// The object at `path` below `root`: the path itself, or else the first descendant with its last name.
SceneObject* FindAnimated(SceneObject& root, const std::string& path) {
    if (path == "." || path.empty()) return &root;
    if (Ref<SceneObject> found = root.FindChild(path)) return found.Get();
    // "Hips/Spine" becomes "Spine". Without a slash, rfind returns npos, and adding 1 wraps it to
    // 0, which keeps the whole name.
    const std::string name = path.substr(path.rfind('/') + 1);
    SceneObject* match = nullptr;
    root.ForEachObject(Search::All, [&](SceneObject& object) {
        // The walk goes on after a match, so the test of `match` is what keeps the first one.
        if (!match && &object != &root && object.Name() == name) match = &object;
    });
    return match;
}

} // namespace

void Animator::Bind() {
    // Set even when there is no controller, so that EnsureBound does not try again on every call;
    // SetController clears it.
    bound = true;
    bindings.clear();
    trackBindings.clear();
    masks.clear();
    layers.clear();
    values.clear();
    if (!controller) return;
    // Kept in the controller's order, so that a parameter's index there also finds its value here.
    for (const AnimatorParameter& parameter : controller->Parameters()) values.push_back(parameter.value);

    // Clips that animate the same path and property share one slot. Failures are remembered as -1
    // too, so a property that cannot be animated is logged once per binding, however many clips
    // use it.
    std::map<std::string, int> known;
    const auto bindTrack = [&](const AnimationClip::Track& track) -> int {
        const std::string key = track.path + "|" + track.property;
        if (auto found = known.find(key); found != known.end()) return found->second;
        // Position and rotation of the animated object itself are root motion and get no slot. Its
        // scale, active state and component fields are bound like those of any other object. An
        // object that cannot be found also gives -1, without a message.
        SceneObject* target = track.IsRoot() && (track.property == "position" || track.property == "rotation")
                                  ? nullptr
                                  : FindAnimated(GetObject(), track.path);
        Binding binding;
        if (!target) {
            known[key] = -1;
            return -1;
        }
        Transform& bone = target->GetTransform();
        // Set for component fields as well, because the masks below are tested against the bone.
        binding.bone = &bone;
        if (track.property == "position") {
            binding.kind = Kind::Position;
            binding.rest = Vec4(bone.LocalPosition(), 0);
        } else if (track.property == "rotation") {
            binding.kind = Kind::Rotation;
            // Rotations rest in a quaternion of their own; the other kinds use up to four numbers
            // of `rest`.
            binding.restRotation = bone.LocalRotation();
        } else if (track.property == "scale") {
            binding.kind = Kind::Scale;
            binding.rest = Vec4(bone.LocalScale(), 0);
        } else if (track.property == "active") {
            binding.kind = Kind::Active;
            binding.rest.x = target->IsActiveSelf() ? 1.f : 0.f;
        } else {
            // "Class.field" is split at the first dot. A property that has no dot and is none of
            // the names above finds no component and is reported as an error.
            const std::size_t dot = track.property.find('.');
            Ref<Component> component =
                dot == std::string::npos ? nullptr : target->GetComponent(track.property.substr(0, dot));
            const std::string fieldName = dot == std::string::npos ? "" : track.property.substr(dot + 1);
            const Field* field = component ? component->Class().FindField(fieldName) : nullptr;
            // The enabled state is read through IsEnabled rather than through a described field,
            // so it is finished here, before a missing field counts as an error.
            if (component && fieldName == "enabled") {
                binding.kind = Kind::Enabled;
                binding.component = component;
                binding.rest.x = component->IsEnabled() ? 1.f : 0.f;
                bindings.push_back(binding);
                return known[key] = static_cast<int>(bindings.size()) - 1;
            }
            if (!field) {
                Log::Write(Severity::Error, "cannot animate " + track.property + " of " + track.path, this);
                known[key] = -1;
                return -1;
            }
            binding.component = component;
            // This is an address inside the component, so it is good only while that component
            // lives.
            binding.field = field->locate(WholeObject(*component));
            // The field's type decides how the raw address is read here. A number or switch fills
            // only x, with a switch stored as 1 or 0, while a colour fills all four.
            if (field->type == &valueTypeOf<float>) {
                binding.kind = Kind::Float;
                binding.rest.x = *static_cast<float*>(binding.field);
            } else if (field->type == &valueTypeOf<Vec2>) {
                binding.kind = Kind::Vector2;
                binding.rest = Vec4(*static_cast<Vec2*>(binding.field), 0, 0);
            } else if (field->type == &valueTypeOf<Vec3>) {
                binding.kind = Kind::Vector3;
                binding.rest = Vec4(*static_cast<Vec3*>(binding.field), 0);
            } else if (field->type == &valueTypeOf<Color>) {
                binding.kind = Kind::Colour;
                const Color colour = *static_cast<Color*>(binding.field);
                binding.rest = {colour.r, colour.g, colour.b, colour.a};
            } else if (field->type == &valueTypeOf<bool>) {
                binding.kind = Kind::Switch;
                binding.rest.x = *static_cast<bool*>(binding.field) ? 1.f : 0.f;
            } else if (field->type == &valueTypeOf<int>) {
                binding.kind = Kind::Whole;
                binding.rest.x = static_cast<float>(*static_cast<int*>(binding.field));
            } else {
                Log::Write(Severity::Error, "cannot animate a field of that kind: " + track.property, this);
                known[key] = -1;
                // Returns before anything is added, so `bindings` never holds a slot whose kind
                // was not settled.
                return -1;
            }
        }
        bindings.push_back(binding);
        return known[key] = static_cast<int>(bindings.size()) - 1;
    };

    for (const AnimatorLayer& layer : controller->Layers()) {
        for (const AnimatorState& state : layer.states) {
            // A clip used by several states is bound once; a second round would append its indices
            // again and break the match with its tracks.
            if (!state.clip || trackBindings.contains(state.clip.Get())) continue;
            std::vector<int>& indices = trackBindings[state.clip.Get()];
            // Each track adds an entry, even -1, so that the position in this list equals the
            // position in the clip.
            for (const AnimationClip::Track& track : state.clip->Tracks()) indices.push_back(bindTrack(track));
        }
    }
    // A separate loop, because each mask needs a flag for every binding, and the clips of later
    // layers may still add some until the loop above has ended.
    for (const AnimatorLayer& layer : controller->Layers()) {
        // An empty mask lets everything through. Otherwise all flags start false and each named
        // bone switches on those below it, so several names add up.
        std::vector<bool>& inside = masks.emplace_back(bindings.size(), layer.mask.empty());
        for (const std::string& boneName : layer.mask) {
            SceneObject* maskBone = FindAnimated(GetObject(), boneName);
            // A name that finds no object marks nothing. If none of a layer's names is found, all
            // its flags stay false.
            for (std::size_t i = 0; maskBone && i < bindings.size(); ++i) {
                if (bindings[i].bone->IsChildOf(maskBone->GetTransform())) inside[i] = true;
            }
        }
        LayerPlay& play = layers.emplace_back();
        play.weight = layer.weight;
        // A duration of 0 means that there is no fade into the default state.
        Start(play, layer.defaultIndex, 0, 0);
    }
}

} // namespace topfloor
