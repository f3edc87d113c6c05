/*
 * Holds the parameters and what each layer is playing, and decides when a layer changes state.
 * Callers name parameters, which FindParameter turns into indices into `values`; ConditionsHold
 * and StateSpeed read the same array. Play, CrossFade, OnEnable and TakeTransitions all enter a
 * state through Start, which either cuts or sets up a fade. Most public calls bind the controller
 * first if that has not happened yet, so they also work before Awake.
 */
#include "engine/animation/Animator.h"

#include <algorithm>

#include "engine/animation/Animators.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace topfloor {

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
        // Only the states start over: parameters and layer weights keep their values. The first
        // time it is enabled this is skipped, so a state that was played beforehand is kept.
        for (std::size_t i = 0; i < layers.size(); ++i) Start(layers[i], controller->Layers()[i].defaultIndex, 0, 0);
    }
}

void Animator::OnDisable() {
    std::erase(Use<Animators>().animators, this);
}

// Binding again resets parameters and layer weights to the new controller's values, and takes the
// objects' present values as their rest values. Without clearing `bound`, EnsureBound would do
// nothing.
void Animator::SetController(Ref<AnimatorController> newController) {
    controller = std::move(newController);
    bound = false;
    EnsureBound();
}

// The cast lets const getters bind on first use.
void Animator::EnsureBound() const {
    if (!bound) const_cast<Animator*>(this)->Bind();
}

// The type must match as well as the name: asking for a Float parameter as a Bool gives -1, on
// which setters do nothing and getters return false or 0. Each name is reported once per animator,
// so a call made every frame does not flood the log.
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
    // A trigger is stored as 1 and stays so until a transition spends it or ResetTrigger clears
    // it.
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
    // All parameter types share one array of floats, so whole numbers beyond 16,777,216 may be
    // rounded.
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
    // CrossFade does not say which layer it chose, so the loop looks for a fresh current state of
    // that name. Halfway through a clip of 2 seconds becomes a time of 1 second. Zero needs no
    // work, as Start has already set it.
    for (std::size_t i = 0; normalizedTime != 0 && i < layers.size(); ++i) {
        const AnimatorState* playing = StateOf(static_cast<int>(i), layers[i].current);
        if (layers[i].current.fresh && playing && playing->name == state && playing->clip) {
            layers[i].current.time = normalizedTime * playing->clip->Length();
        }
    }
}

// Only one layer changes, even if several have the state. A given layer that lacks it is not
// replaced by another; the call ends in the warning.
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

// During a fade this answers for the state being faded into, which is already the current one.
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
    // A state without a clip, or with one of no length, counts as finished, so an exit time of up
    // to 1 does not hold it back. Otherwise the result may pass 1: 3 seconds into a looping clip
    // of 2 gives 1.5.
    if (!playing || !playing->clip || playing->clip->Length() <= 0) return 1;
    return layers[layer].current.time / playing->clip->Length();
}

void Animator::SetLayerWeight(int layer, float weight) {
    EnsureBound();
    // `at` throws std::out_of_range for a layer that does not exist, including the -1 that
    // LayerIndex returns for an unknown name.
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
        // The old state keeps its time and becomes the one to fade from, so it must be copied
        // before `current` is replaced. A fade begun during another drops the older of its two
        // states at once.
        layer.previous = layer.current;
        layer.previous.fresh = false;
        layer.fade = 0;
        layer.fadeDuration = duration;
    } else {
        // A `previous` state of -1 means that no fade is running, which is what IsInTransition and
        // TakeTransitions test.
        layer.previous.state = -1;
    }
    layer.current = {state, normalizedTime, true};
}

// A state speed of 2 with a parameter at 0.5 gives 1. The animator's own speed is not part of
// this.
float Animator::StateSpeed(const AnimatorState& state) const {
    return state.speed * (state.speedParameterIndex >= 0 ? values[state.speedParameterIndex] : 1.f);
}

// Every condition must hold, and an empty list always does. Equals and NotEqual compare exactly,
// without a tolerance.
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

// Takes at most one transition per call: the first that passes, in the order the layer lists them.
void Animator::TakeTransitions(int layerIndex) {
    const AnimatorLayer& layer = controller->Layers()[layerIndex];
    LayerPlay& play = layers[layerIndex];
    // Ways open from every state come first; a state's own ways wait until a fade into it has ended.
    for (const bool fromAny : {true, false}) {
        for (const AnimatorTransition& transition : layer.transitions) {
            if (fromAny != (transition.fromIndex < 0)) continue;
            // Without this, a transition from any state would restart its own target on each call
            // for as long as its conditions held.
            if (fromAny && transition.toIndex == play.current.state && !transition.canTransitionToSelf) continue;
            if (!fromAny && (transition.fromIndex != play.current.state || play.previous.state >= 0)) continue;
            // Without an exit time, a transition with conditions may go at any moment, while one
            // without conditions waits for a full pass of the clip. An exit time of 0.75 in a clip
            // of 2 seconds opens the way from 1.5 seconds on.
            const float exitTime =
                transition.exitTime ? *transition.exitTime : (transition.conditions.empty() ? 1.f : -1.f);
            if (exitTime >= 0 && NormalizedTime(layerIndex) < exitTime) continue;
            if (!ConditionsHold(transition)) continue;
            // Triggers are spent only once the transition is sure to be taken, so one that comes
            // too early waits. The layers share the values, so a layer checked later no longer
            // sees the trigger.
            for (const AnimatorCondition& condition : transition.conditions) {
                if (controller->Parameters()[condition.parameterIndex].type == ParameterType::Trigger) {
                    values[condition.parameterIndex] = 0;
                }
            }
            Start(play, transition.toIndex, transition.duration, 0);
            // Going on would test the remaining transitions against the state just entered.
            return;
        }
    }
}

} // namespace topfloor
