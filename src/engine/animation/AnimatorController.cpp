/*
 * Lists the named fields of a controller and its parts, and turns the names they refer to each
 * other by into indices. The index fields are left out of the Describe lists, because Resolve
 * works them out. OnEnable, which Set also calls, runs Resolve over each layer; it looks up state
 * and parameter names, stores the index beside each name and throws std::invalid_argument for what
 * does not fit. An index is a position in a vector, so a change to the order of states or
 * parameters calls for resolving again.
 */
#include "engine/animation/AnimatorController.h"

#include <stdexcept>

namespace topfloor {

void AnimatorParameter::Describe(Fields<AnimatorParameter>& fields) {
    fields.Require("name", &AnimatorParameter::name);
    fields.Add("type", &AnimatorParameter::type);
    fields.Add("value", &AnimatorParameter::value);
}

void AnimatorCondition::Describe(Fields<AnimatorCondition>& fields) {
    fields.Require("parameter", &AnimatorCondition::parameter);
    fields.Add("mode", &AnimatorCondition::mode);
    fields.Add("threshold", &AnimatorCondition::threshold);
}

void AnimatorTransition::Describe(Fields<AnimatorTransition>& fields) {
    fields.Require("from", &AnimatorTransition::from);
    fields.Require("to", &AnimatorTransition::to);
    fields.Add("duration", &AnimatorTransition::duration);
    fields.Add("exitTime", &AnimatorTransition::exitTime);
    fields.Add("canTransitionToSelf", &AnimatorTransition::canTransitionToSelf);
    fields.Add("conditions", &AnimatorTransition::conditions);
}

void AnimatorState::Describe(Fields<AnimatorState>& fields) {
    fields.Require("name", &AnimatorState::name);
    fields.Add("clip", &AnimatorState::clip);
    fields.Add("speed", &AnimatorState::speed);
    fields.Add("speedParameter", &AnimatorState::speedParameter);
}

void AnimatorLayer::Describe(Fields<AnimatorLayer>& fields) {
    fields.Add("name", &AnimatorLayer::name);
    fields.Add("weight", &AnimatorLayer::weight);
    fields.Add("mask", &AnimatorLayer::mask);
    fields.Add("defaultState", &AnimatorLayer::defaultState);
    fields.Require("states", &AnimatorLayer::states);
    fields.Add("transitions", &AnimatorLayer::transitions);
}

void AnimatorController::Describe(Fields<AnimatorController>& fields) {
    fields.Add("parameters", &AnimatorController::parameters);
    fields.Require("layers", &AnimatorController::layers);
}

// Compares the names in order, so of two states with the same name the first is found. It answers
// -1 when there is none, which Resolve turns into an exception.
int AnimatorLayer::StateIndex(std::string_view stateName) const {
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == stateName) return static_cast<int>(i);
    }
    return -1;
}

int AnimatorController::ParameterIndex(std::string_view parameterName) const {
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].name == parameterName) return static_cast<int>(i);
    }
    return -1;
}

// Running OnEnable here gives controllers made in code the same checks and indices. If a check
// throws, the new lists are already in place.
void AnimatorController::Set(std::vector<AnimatorParameter> newParameters, std::vector<AnimatorLayer> newLayers) {
    parameters = std::move(newParameters);
    layers = std::move(newLayers);
    OnEnable();
}

void AnimatorController::OnEnable() {
    if (layers.empty()) throw std::invalid_argument("a controller needs a layer");
    for (AnimatorLayer& layer : layers) Resolve(layer);
}

// Writes only into the layer it is given and reads the controller's parameters, so those must be
// in place first. It stops at the first mistake, with a message that names the layer or parameter
// concerned.
void AnimatorController::Resolve(AnimatorLayer& layer) const {
    const std::string called = layer.name.empty() ? "a layer" : "the layer " + layer.name;
    if (layer.states.empty()) throw std::invalid_argument(called + " has no states");
    const auto stateOf = [&](const std::string& stateName) {
        const int index = layer.StateIndex(stateName);
        if (index < 0) throw std::invalid_argument(called + " has no state " + stateName);
        return index;
    };
    const auto parameterOf = [&](const std::string& parameterName) {
        const int index = ParameterIndex(parameterName);
        if (index < 0) throw std::invalid_argument("the controller has no parameter " + parameterName);
        return index;
    };
    // Without a named default the layer starts in state 0, which exists because an empty list was
    // turned away above.
    layer.defaultIndex = layer.defaultState.empty() ? 0 : stateOf(layer.defaultState);
    for (AnimatorState& state : layer.states) {
        if (state.speedParameter.empty()) continue;
        state.speedParameterIndex = parameterOf(state.speedParameter);
        // The index is sure to be in range here, since parameterOf throws rather than answer -1.
        if (parameters[state.speedParameterIndex].type != ParameterType::Float) {
            throw std::invalid_argument("the speed parameter " + state.speedParameter + " is not a float");
        }
    }
    for (AnimatorTransition& transition : layer.transitions) {
        // "Any" becomes -1 and is never looked up, so a state of that name cannot be singled out
        // as a start. The target has no such wildcard and must name a state of this layer.
        transition.fromIndex = transition.from == "Any" ? -1 : stateOf(transition.from);
        transition.toIndex = stateOf(transition.to);
        for (AnimatorCondition& condition : transition.conditions) {
            condition.parameterIndex = parameterOf(condition.parameter);
            const ParameterType type = parameters[condition.parameterIndex].type;
            const bool onOff = condition.mode == ConditionMode::If || condition.mode == ConditionMode::IfNot;
            const bool switchLike = type == ParameterType::Bool || type == ParameterType::Trigger;
            // Both must be true or both false. If on a Float gives true against false and throws;
            // Greater on an Int gives false twice and passes.
            if (onOff != switchLike) {
                throw std::invalid_argument("the condition on " + condition.parameter + " does not suit its type");
            }
        }
    }
}

} // namespace topfloor
