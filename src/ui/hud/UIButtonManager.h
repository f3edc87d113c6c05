#pragma once

#include "engine/scene/Behaviour.h"

namespace topfloor {

/// Names the kinds of button sound. Buttons make no sound themselves: the screens' click handlers play theirs, so
/// `PlaySound` stays silent and the kind a button carries is only a label for its designer.
class UIButtonManager : public Behaviour {
public:
    enum class UIButtonSoundType { None = 0, Normal = 1, BuySpend = 2, PlayButton = 3 };

    static void Describe(Fields<UIButtonManager>& fields);

    /// Does nothing; kept for the buttons that name a sound kind.
    void PlaySound(UIButtonSoundType type);

    /// The first manager that woke while none was alive.
    static inline Ref<UIButtonManager> instance;

private:
    void Awake() override;
};

} // namespace topfloor
