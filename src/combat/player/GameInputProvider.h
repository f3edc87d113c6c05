#pragma once

#include "engine/scene/Behaviour.h"
#include "framework/ValueReferences.h"

namespace topfloor {

/// Watches the movement stick and tells when the agent starts and stops moving. The first one to wake is kept across
/// scene loads and answers `Instance()`; later copies are left unregistered.
class GameInputProvider : public Behaviour {
public:
    enum class InputState { NoInput = 0, InputMoveBegin = 1 };

    static void Describe(Fields<GameInputProvider>& fields);

    /// The provider registered first, or none.
    static const Ref<GameInputProvider>& Instance() { return instance; }

    Event<> EventInputMoveBegin;
    Event<> EventInputMoveEnd;

    InputState State() const { return inputState; }
    bool InputActive() const { return inputActive; }

private:
    void Awake() override;
    void Update() override;

    static inline Ref<GameInputProvider> instance;

    Vector2Reference inputMovement;
    InputState inputState = InputState::NoInput;
    bool inputActive = false;
};

} // namespace topfloor
