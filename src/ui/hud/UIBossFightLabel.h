#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "engine/scene/Behaviour.h"

namespace topfloor {

class Text;

/// The boss's name as it pops up during the fight's introduction, in the style of its kind of boss.
class UIBossFightLabel : public Behaviour {
public:
    enum class BossType { Normal = 0, Toxic = 1, Ice = 2, GemHoarder = 3 };

    static void Describe(Fields<UIBossFightLabel>& fields);

    /// How long the pop in and the shrink away take.
    static constexpr float popTime = 0.5f;
    static constexpr float elasticAmplitude = 1.5f;
    static constexpr float elasticPeriod = 0.3f;

    /// Picks the style for `type` and writes `bossName` on it; a type outside the four changes nothing and throws.
    void Init(BossType type, const std::string& bossName);
    /// Pops the chosen style in, then calls `onComplete` if given.
    void Appear(Callback<> onComplete = {});
    /// Shrinks the label away and hides it; it needs a style chosen by `Init`.
    void Fade();

    const Ref<Text>& Label() const { return label; }

private:
    void Hide();

    Ref<Text> textToxic;
    Ref<Text> textIce;
    Ref<Text> textBoss;
    Ref<Text> textGemHoarder;
    Ref<Text> label;
};

} // namespace topfloor
