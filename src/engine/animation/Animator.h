#pragma once

#include <map>

#include "engine/animation/AnimatorController.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace topfloor {

/// Plays a controller on this object and the objects below it, in the animation phase of each frame. Game code steers
/// it through parameters, or plays a state outright.
class Animator : public Component {
public:
    static void Describe(Fields<Animator>& fields);

    // Parameters. A name that the controller lacks is reported and changes nothing.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;

    /// Starts a state at once, on the given layer or, with -1, on the first layer that has it.
    void Play(std::string_view state, int layer = -1, float normalizedTime = 0);
    /// Fades into a state over `duration` seconds.
    void CrossFade(std::string_view state, float duration, int layer = -1);
    bool IsInState(std::string_view state, int layer = 0) const;
    bool IsInTransition(int layer = 0) const;
    /// How far through its current state a layer is; 1 is one pass of the clip.
    float NormalizedTime(int layer = 0) const;

    /// Multiplies the speed of every state.
    float Speed() const { return speed; }
    void SetSpeed(float newSpeed) { speed = newSpeed; }
    /// Whether the clips' motion of the animated object itself moves it through the world.
    bool ApplyRootMotion() const { return applyRootMotion; }
    void SetApplyRootMotion(bool on) { applyRootMotion = on; }
    void SetLayerWeight(int layer, float weight);
    /// -1 when there is none of that name.
    int LayerIndex(std::string_view name) const;

    const Ref<AnimatorController>& Controller() const { return controller; }
    /// Starts the new controller from its default states.
    void SetController(Ref<AnimatorController> newController);

    /// Whether it plays on real time, as interface animations do while the game is paused.
    bool UsesUnscaledTime() const { return unscaledTime; }
    void SetUnscaledTime(bool on) { unscaledTime = on; }

    /// Moves time on by `delta` seconds and poses the objects. The engine calls it once a frame.
    void Advance(float delta);

private:
    enum class Kind { Position, Rotation, Scale, Active, Enabled, Float, Vector2, Vector3, Colour, Switch, Whole };

    /// One animated property, and its value when nothing animates it.
    struct Binding {
        Ref<Transform> bone;
        Ref<Component> component;
        void* field = nullptr;
        Kind kind = Kind::Position;
        Vec4 rest{};
        Quat restRotation{};
    };

    struct Pose {
        void Reset(std::size_t size);

        std::vector<Vec4> values;
        std::vector<Quat> rotations;
        std::vector<char> touched;
    };

    struct Playing {
        int state = -1;
        /// Seconds since the state began, times its speed; it runs on past the end of a looping clip.
        float time = 0;
        bool fresh = true;
    };

    struct LayerPlay {
        Playing current;
        Playing previous;
        float fade = 0;
        float fadeDuration = 0;
        float weight = 1;
    };

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Bind();
    void EnsureBound() const;
    int FindParameter(std::string_view name, ParameterType type) const;
    void Start(LayerPlay& layer, int state, float duration, float normalizedTime);
    void TakeTransitions(int layerIndex);
    bool ConditionsHold(const AnimatorTransition& transition) const;
    float StateSpeed(const AnimatorState& state) const;
    void Move(int layerIndex, Playing& playing, float delta, bool raiseEvents, float rootWeight);
    void RaiseEvents(const AnimationClip& clip, float from, float to, bool fresh);
    void ApplyRoot(const AnimationClip& clip, float from, float to, float weight);
    void Sample(const AnimationClip& clip, float time, int layerIndex, Pose& pose) const;
    void WritePose();
    const AnimatorState* StateOf(int layer, const Playing& playing) const;

    Ref<AnimatorController> controller;
    float speed = 1;
    bool applyRootMotion = false;
    bool unscaledTime = false;

    mutable bool bound = false;
    mutable std::vector<float> values;
    mutable std::vector<LayerPlay> layers;
    std::vector<Binding> bindings;
    /// For each clip, the binding of each of its tracks, or -1 for root motion and what could not be found.
    std::map<const AnimationClip*, std::vector<int>> trackBindings;
    /// For each layer, whether each binding lies inside its mask.
    std::vector<std::vector<bool>> masks;
    Pose pose, current, previous;
    mutable std::vector<std::string> reported;
    bool enabledBefore = false;
};

} // namespace topfloor
