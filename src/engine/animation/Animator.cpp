#include "engine/animation/Animator.h"

#include <algorithm>

#include "engine/animation/Animators.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace topfloor {
namespace {

/// An event is raised at most this many times in one frame, however many passes of a short loop the frame spans.
constexpr int maxPassesPerFrame = 4;

/// The object at `path` below `root`: the path itself, or else the first descendant with its last name.
SceneObject* FindAnimated(SceneObject& root, const std::string& path) {
    if (path == "." || path.empty()) return &root;
    if (Ref<SceneObject> found = root.FindChild(path)) return found.Get();
    const std::string name = path.substr(path.rfind('/') + 1);
    SceneObject* match = nullptr;
    root.ForEachObject(Search::All, [&](SceneObject& object) {
        if (!match && &object != &root && object.Name() == name) match = &object;
    });
    return match;
}

float ClipTime(const AnimationClip& clip, float time) {
    const float length = clip.Length();
    if (length <= 0) return 0;
    if (!clip.IsLooping()) return Clamp(time, 0, length);
    return time - std::floor(time / length) * length;
}

} // namespace

void Animator::Describe(Fields<Animator>& fields) {
    fields.Require("controller", &Animator::controller);
    fields.Add("speed", &Animator::speed);
    fields.Add("applyRootMotion", &Animator::applyRootMotion);
    fields.Add("unscaledTime", &Animator::unscaledTime);
}

void Animator::Pose::Reset(std::size_t size) {
    values.assign(size, Vec4{});
    rotations.assign(size, Quat{});
    touched.assign(size, 0);
}

void Animator::Awake() {
    EnsureBound();
}

void Animator::OnEnable() {
    Use<Animators>().animators.push_back(this);
    // Switched back on, as after a ragdoll, the body starts again from its default states.
    if (std::exchange(enabledBefore, true)) {
        for (std::size_t i = 0; i < layers.size(); ++i) Start(layers[i], controller->Layers()[i].defaultIndex, 0, 0);
    }
}

void Animator::OnDisable() {
    std::erase(Use<Animators>().animators, this);
}

void Animator::SetController(Ref<AnimatorController> newController) {
    controller = std::move(newController);
    bound = false;
    EnsureBound();
}

void Animator::EnsureBound() const {
    if (!bound) const_cast<Animator*>(this)->Bind();
}

void Animator::Bind() {
    bound = true;
    bindings.clear();
    trackBindings.clear();
    masks.clear();
    layers.clear();
    values.clear();
    if (!controller) return;
    for (const AnimatorParameter& parameter : controller->Parameters()) values.push_back(parameter.value);

    std::map<std::string, int> known;
    const auto bindTrack = [&](const AnimationClip::Track& track) -> int {
        const std::string key = track.path + "|" + track.property;
        if (auto found = known.find(key); found != known.end()) return found->second;
        SceneObject* target = track.IsRoot() && (track.property == "position" || track.property == "rotation")
                                  ? nullptr
                                  : FindAnimated(GetObject(), track.path);
        Binding binding;
        if (!target) {
            known[key] = -1;
            return -1;
        }
        Transform& bone = target->GetTransform();
        binding.bone = &bone;
        if (track.property == "position") {
            binding.kind = Kind::Position;
            binding.rest = Vec4(bone.LocalPosition(), 0);
        } else if (track.property == "rotation") {
            binding.kind = Kind::Rotation;
            binding.restRotation = bone.LocalRotation();
        } else if (track.property == "scale") {
            binding.kind = Kind::Scale;
            binding.rest = Vec4(bone.LocalScale(), 0);
        } else if (track.property == "active") {
            binding.kind = Kind::Active;
            binding.rest.x = target->IsActiveSelf() ? 1.f : 0.f;
        } else {
            const std::size_t dot = track.property.find('.');
            Ref<Component> component =
                dot == std::string::npos ? nullptr : target->GetComponent(track.property.substr(0, dot));
            const std::string fieldName = dot == std::string::npos ? "" : track.property.substr(dot + 1);
            const Field* field = component ? component->Class().FindField(fieldName) : nullptr;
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
            binding.field = field->locate(WholeObject(*component));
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
                return -1;
            }
        }
        bindings.push_back(binding);
        return known[key] = static_cast<int>(bindings.size()) - 1;
    };

    for (const AnimatorLayer& layer : controller->Layers()) {
        for (const AnimatorState& state : layer.states) {
            if (!state.clip || trackBindings.contains(state.clip.Get())) continue;
            std::vector<int>& indices = trackBindings[state.clip.Get()];
            for (const AnimationClip::Track& track : state.clip->Tracks()) indices.push_back(bindTrack(track));
        }
    }
    for (const AnimatorLayer& layer : controller->Layers()) {
        std::vector<bool>& inside = masks.emplace_back(bindings.size(), layer.mask.empty());
        for (const std::string& boneName : layer.mask) {
            SceneObject* maskBone = FindAnimated(GetObject(), boneName);
            for (std::size_t i = 0; maskBone && i < bindings.size(); ++i) {
                if (bindings[i].bone->IsChildOf(maskBone->GetTransform())) inside[i] = true;
            }
        }
        LayerPlay& play = layers.emplace_back();
        play.weight = layer.weight;
        Start(play, layer.defaultIndex, 0, 0);
    }
}

int Animator::FindParameter(std::string_view name, ParameterType type) const {
    EnsureBound();
    const int index = controller ? controller->ParameterIndex(name) : -1;
    const bool fits = index >= 0 && controller->Parameters()[index].type == type;
    if (!fits && std::find(reported.begin(), reported.end(), name) == reported.end()) {
        reported.emplace_back(name);
        Log::Write(Severity::Warning, fmt::format("the animator has no {} parameter \"{}\"", EnumName(type), name),
                   this);
    }
    return fits ? index : -1;
}

void Animator::SetTrigger(std::string_view name) {
    if (const int index = FindParameter(name, ParameterType::Trigger); index >= 0) values[index] = 1;
}

void Animator::ResetTrigger(std::string_view name) {
    if (const int index = FindParameter(name, ParameterType::Trigger); index >= 0) values[index] = 0;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (const int index = FindParameter(name, ParameterType::Bool); index >= 0) values[index] = value ? 1.f : 0.f;
}

bool Animator::GetBool(std::string_view name) const {
    const int index = FindParameter(name, ParameterType::Bool);
    return index >= 0 && values[index] != 0;
}

void Animator::SetInteger(std::string_view name, int value) {
    if (const int index = FindParameter(name, ParameterType::Int); index >= 0)
        values[index] = static_cast<float>(value);
}

int Animator::GetInteger(std::string_view name) const {
    const int index = FindParameter(name, ParameterType::Int);
    return index >= 0 ? static_cast<int>(values[index]) : 0;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (const int index = FindParameter(name, ParameterType::Float); index >= 0) values[index] = value;
}

float Animator::GetFloat(std::string_view name) const {
    const int index = FindParameter(name, ParameterType::Float);
    return index >= 0 ? values[index] : 0;
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    CrossFade(state, 0, layer);
    for (std::size_t i = 0; normalizedTime != 0 && i < layers.size(); ++i) {
        const AnimatorState* playing = StateOf(static_cast<int>(i), layers[i].current);
        if (layers[i].current.fresh && playing && playing->name == state && playing->clip) {
            layers[i].current.time = normalizedTime * playing->clip->Length();
        }
    }
}

void Animator::CrossFade(std::string_view state, float duration, int layer) {
    EnsureBound();
    for (std::size_t i = 0; i < layers.size(); ++i) {
        if (layer >= 0 && layer != static_cast<int>(i)) continue;
        const int index = controller->Layers()[i].StateIndex(state);
        if (index < 0) continue;
        Start(layers[i], index, duration, 0);
        return;
    }
    Log::Write(Severity::Warning, fmt::format("the animator has no state \"{}\"", state), this);
}

bool Animator::IsInState(std::string_view state, int layer) const {
    EnsureBound();
    const AnimatorState* playing =
        layer < static_cast<int>(layers.size()) ? StateOf(layer, layers[layer].current) : nullptr;
    return playing && playing->name == state;
}

bool Animator::IsInTransition(int layer) const {
    EnsureBound();
    return layer < static_cast<int>(layers.size()) && layers[layer].previous.state >= 0;
}

float Animator::NormalizedTime(int layer) const {
    EnsureBound();
    const AnimatorState* playing =
        layer < static_cast<int>(layers.size()) ? StateOf(layer, layers[layer].current) : nullptr;
    if (!playing || !playing->clip || playing->clip->Length() <= 0) return 1;
    return layers[layer].current.time / playing->clip->Length();
}

void Animator::SetLayerWeight(int layer, float weight) {
    EnsureBound();
    layers.at(layer).weight = Clamp01(weight);
}

int Animator::LayerIndex(std::string_view name) const {
    const auto& all = controller->Layers();
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

const AnimatorState* Animator::StateOf(int layer, const Playing& playing) const {
    return playing.state < 0 ? nullptr : &controller->Layers()[layer].states[playing.state];
}

void Animator::Start(LayerPlay& layer, int state, float duration, float normalizedTime) {
    if (duration > 0 && layer.current.state >= 0) {
        layer.previous = layer.current;
        layer.previous.fresh = false;
        layer.fade = 0;
        layer.fadeDuration = duration;
    } else {
        layer.previous.state = -1;
    }
    layer.current = {state, normalizedTime, true};
}

float Animator::StateSpeed(const AnimatorState& state) const {
    return state.speed * (state.speedParameterIndex >= 0 ? values[state.speedParameterIndex] : 1.f);
}

bool Animator::ConditionsHold(const AnimatorTransition& transition) const {
    for (const AnimatorCondition& condition : transition.conditions) {
        const float value = values[condition.parameterIndex];
        bool holds = false;
        switch (condition.mode) {
            case ConditionMode::If: holds = value != 0; break;
            case ConditionMode::IfNot: holds = value == 0; break;
            case ConditionMode::Greater: holds = value > condition.threshold; break;
            case ConditionMode::Less: holds = value < condition.threshold; break;
            case ConditionMode::Equals: holds = value == condition.threshold; break;
            case ConditionMode::NotEqual: holds = value != condition.threshold; break;
        }
        if (!holds) return false;
    }
    return true;
}

void Animator::TakeTransitions(int layerIndex) {
    const AnimatorLayer& layer = controller->Layers()[layerIndex];
    LayerPlay& play = layers[layerIndex];
    // Ways open from every state come first; a state's own ways wait until a fade into it has ended.
    for (const bool fromAny : {true, false}) {
        for (const AnimatorTransition& transition : layer.transitions) {
            if (fromAny != (transition.fromIndex < 0)) continue;
            if (fromAny && transition.toIndex == play.current.state && !transition.canTransitionToSelf) continue;
            if (!fromAny && (transition.fromIndex != play.current.state || play.previous.state >= 0)) continue;
            const float exitTime =
                transition.exitTime ? *transition.exitTime : (transition.conditions.empty() ? 1.f : -1.f);
            if (exitTime >= 0 && NormalizedTime(layerIndex) < exitTime) continue;
            if (!ConditionsHold(transition)) continue;
            for (const AnimatorCondition& condition : transition.conditions) {
                if (controller->Parameters()[condition.parameterIndex].type == ParameterType::Trigger) {
                    values[condition.parameterIndex] = 0;
                }
            }
            Start(play, transition.toIndex, transition.duration, 0);
            return;
        }
    }
}

void Animator::Advance(float delta) {
    EnsureBound();
    if (!controller) return;
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const int layerIndex = static_cast<int>(i);
        TakeTransitions(layerIndex);
        LayerPlay& play = layers[i];
        const bool fading = play.previous.state >= 0;
        const float share = fading ? Clamp01((play.fade + delta) / play.fadeDuration) : 1.f;
        // Root motion comes from the first layer, shared between the states of a fade.
        Move(layerIndex, play.current, delta, true, i == 0 ? share : 0.f);
        if (fading) {
            Move(layerIndex, play.previous, delta, false, i == 0 ? 1 - share : 0.f);
            play.fade += delta;
            if (play.fade >= play.fadeDuration) play.previous.state = -1;
        }
    }
    WritePose();
}

void Animator::Move(int layerIndex, Playing& playing, float delta, bool raiseEvents, float rootWeight) {
    const AnimatorState* state = StateOf(layerIndex, playing);
    const float from = playing.time;
    const bool fresh = std::exchange(playing.fresh, false);
    if (!state) return;
    playing.time += delta * speed * StateSpeed(*state);
    if (!state->clip) return;
    if (raiseEvents) RaiseEvents(*state->clip, from, playing.time, fresh);
    if (applyRootMotion && rootWeight > 0) ApplyRoot(*state->clip, from, playing.time, rootWeight);
}

void Animator::RaiseEvents(const AnimationClip& clip, float from, float to, bool fresh) {
    if (clip.Events().empty() || to < from) return;
    const float length = clip.Length();
    const auto raise = [&](const AnimationClip::Event& event) {
        HandlerArgument argument;
        if (event.intArgument) argument = *event.intArgument;
        if (event.floatArgument) argument = *event.floatArgument;
        if (event.textArgument) argument = *event.textArgument;
        if (!GetObject().Send(event.function, argument)) {
            Log::Write(Severity::Error, "nothing here takes the animation event " + event.function, this);
        }
    };
    const auto due = [&](float at) { return (fresh ? at >= from : at > from) && at <= to; };
    if (!clip.IsLooping() || length <= 0) {
        from = std::min(from, length);
        to = std::min(to, length);
        if (to == from && !fresh) return;
        for (const AnimationClip::Event& event : clip.Events()) {
            if (due(event.time)) raise(event);
        }
        return;
    }
    const int firstPass = static_cast<int>(std::floor(from / length));
    const int lastPass = std::min(static_cast<int>(std::floor(to / length)), firstPass + maxPassesPerFrame);
    for (int pass = firstPass; pass <= lastPass; ++pass) {
        for (const AnimationClip::Event& event : clip.Events()) {
            if (due(event.time + static_cast<float>(pass) * length)) raise(event);
        }
    }
}

void Animator::ApplyRoot(const AnimationClip& clip, float from, float to, float weight) {
    const float length = clip.Length();
    // The clip's root curves, run on through the passes of a loop.
    const auto along = [&](const AnimationClip::Track& track, float time) {
        if (length <= 0) return track.Sample(0);
        if (!clip.IsLooping()) return track.Sample(Clamp(time, 0, length));
        const float passes = std::floor(time / length);
        return track.Sample(time - passes * length) + (track.Sample(length) - track.Sample(0)) * passes;
    };
    Vec3 moved{};
    Quat startRotation{};
    Quat turned{};
    for (const AnimationClip::Track& track : clip.Tracks()) {
        if (!track.IsRoot()) continue;
        if (track.property == "rotation") {
            startRotation = Euler(Vec3(along(track, from)));
            turned = Inverse(startRotation) * Euler(Vec3(along(track, to)));
        }
    }
    for (const AnimationClip::Track& track : clip.Tracks()) {
        if (track.IsRoot() && track.property == "position") {
            moved = Inverse(startRotation) * Vec3(along(track, to) - along(track, from));
        }
    }
    Transform& self = GetTransform();
    self.SetPose(self.Position() + self.Rotation() * moved * weight, self.Rotation() * Slerp(Quat{}, turned, weight));
}

void Animator::Sample(const AnimationClip& clip, float time, int layerIndex, Pose& into) const {
    const std::vector<int>& indices = trackBindings.at(&clip);
    const float at = ClipTime(clip, time);
    for (std::size_t i = 0; i < indices.size(); ++i) {
        const int index = indices[i];
        if (index < 0 || !masks[layerIndex][index]) continue;
        const AnimationClip::Track& track = clip.Tracks()[i];
        const Vec4 value = track.Sample(at);
        if (bindings[index].kind == Kind::Rotation) {
            into.rotations[index] = Euler(Vec3(value));
        } else {
            into.values[index] = value;
        }
        into.touched[index] = 1;
    }
}

void Animator::WritePose() {
    const std::size_t count = bindings.size();
    pose.Reset(count);
    for (std::size_t i = 0; i < count; ++i) {
        pose.values[i] = bindings[i].rest;
        pose.rotations[i] = bindings[i].restRotation;
    }
    for (std::size_t l = 0; l < layers.size(); ++l) {
        const int layerIndex = static_cast<int>(l);
        const LayerPlay& play = layers[l];
        current.Reset(count);
        previous.Reset(count);
        const AnimatorState* now = StateOf(layerIndex, play.current);
        const AnimatorState* before = StateOf(layerIndex, play.previous);
        if (now && now->clip) Sample(*now->clip, play.current.time, layerIndex, current);
        if (before && before->clip) Sample(*before->clip, play.previous.time, layerIndex, previous);
        const float share = before ? Clamp01(play.fade / play.fadeDuration) : 1.f;
        const float weight = l == 0 ? 1.f : play.weight;
        for (std::size_t i = 0; i < count; ++i) {
            // A state that leaves a property alone holds it at rest, so a fade out of a clip eases back to rest.
            const bool touched = current.touched[i] || (before && previous.touched[i]);
            if (!touched || !masks[l][i]) continue;
            Vec4 value = current.touched[i] ? current.values[i] : bindings[i].rest;
            Quat rotation = current.touched[i] ? current.rotations[i] : bindings[i].restRotation;
            if (before) {
                const Vec4 old = previous.touched[i] ? previous.values[i] : bindings[i].rest;
                const Quat oldRotation = previous.touched[i] ? previous.rotations[i] : bindings[i].restRotation;
                value = LerpUnclamped(old, value, share);
                rotation = Slerp(oldRotation, rotation, share);
            }
            pose.values[i] = LerpUnclamped(pose.values[i], value, weight);
            pose.rotations[i] = Slerp(pose.rotations[i], rotation, weight);
        }
    }
    for (std::size_t i = 0; i < count; ++i) {
        const Binding& binding = bindings[i];
        const Vec4& value = pose.values[i];
        if (!binding.bone || ((binding.field || binding.kind == Kind::Enabled) && !binding.component)) continue;
        switch (binding.kind) {
            case Kind::Position: binding.bone->SetLocalPosition(Vec3(value)); break;
            case Kind::Rotation: binding.bone->SetLocalRotation(pose.rotations[i]); break;
            case Kind::Scale:
                binding.bone->SetLocalScale(Vec3(value));
                break;
                // A switch is on from half way, so that a blend between off and on flips once.
            case Kind::Active: binding.bone->GetObject().SetActive(value.x >= 0.5f); break;
            case Kind::Enabled: binding.component->SetEnabled(value.x >= 0.5f); break;
            case Kind::Switch: *static_cast<bool*>(binding.field) = value.x >= 0.5f; break;
            case Kind::Whole: *static_cast<int*>(binding.field) = RoundToInt(value.x); break;
            case Kind::Float: *static_cast<float*>(binding.field) = value.x; break;
            case Kind::Vector2: *static_cast<Vec2*>(binding.field) = Vec2(value); break;
            case Kind::Vector3: *static_cast<Vec3*>(binding.field) = Vec3(value); break;
            case Kind::Colour: *static_cast<Color*>(binding.field) = Color{value.x, value.y, value.z, value.w}; break;
        }
    }
}

} // namespace topfloor
