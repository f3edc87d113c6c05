#pragma once

#include "engine/animation/AnimationClip.h"

namespace topfloor {

enum class ParameterType { Float, Int, Bool, Trigger };

/// A value that game code sets on an animator by name, and its starting value.
struct AnimatorParameter {
    static void Describe(Fields<AnimatorParameter>& fields);

    std::string name;
    ParameterType type = ParameterType::Float;
    float value = 0;
};

/// If and IfNot test a bool or trigger; the rest compare a number with the threshold.
enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    static void Describe(Fields<AnimatorCondition>& fields);

    std::string parameter;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0;
    int parameterIndex = -1;
};

/// A way from one state to another, taken when every condition holds and the exit time, if any, has come. Its
/// triggers are used up by taking it.
struct AnimatorTransition {
    static void Describe(Fields<AnimatorTransition>& fields);

    /// A state's name, or "Any" for a way open from every state.
    std::string from;
    std::string to;
    /// Seconds of cross-fade.
    float duration = 0.25f;
    /// How far through the state, where 1 is one pass of its clip. A transition without conditions waits for 1.
    std::optional<float> exitTime;
    bool canTransitionToSelf = false;
    std::vector<AnimatorCondition> conditions;
    int fromIndex = -1;
    int toIndex = -1;
};

struct AnimatorState {
    static void Describe(Fields<AnimatorState>& fields);

    std::string name;
    /// A state without a clip holds the rest pose.
    Ref<AnimationClip> clip;
    float speed = 1;
    /// A float parameter that multiplies the speed, if named.
    std::string speedParameter;
    int speedParameterIndex = -1;
};

/// The states of a layer play on the whole body, or, with a mask, on the named bones and everything below them. A
/// later layer lays its pose over the earlier ones by its weight.
struct AnimatorLayer {
    static void Describe(Fields<AnimatorLayer>& fields);

    int StateIndex(std::string_view stateName) const;

    std::string name;
    float weight = 1;
    std::vector<std::string> mask;
    /// By default the first state.
    std::string defaultState;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    int defaultIndex = 0;
};

/// The states, transitions and parameters that an Animator plays. Controllers live in content/animations.
class AnimatorController : public Asset {
public:
    static constexpr std::string_view folder = "animations";
    static void Describe(Fields<AnimatorController>& fields);

    const std::vector<AnimatorParameter>& Parameters() const { return parameters; }
    const std::vector<AnimatorLayer>& Layers() const { return layers; }
    /// -1 when there is none of that name.
    int ParameterIndex(std::string_view parameterName) const;

    /// For controllers made in code: takes them and checks them as loading would.
    void Set(std::vector<AnimatorParameter> newParameters, std::vector<AnimatorLayer> newLayers);

private:
    void OnEnable() override;
    void Resolve(AnimatorLayer& layer) const;

    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;
};

} // namespace topfloor
