#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace topfloor {

class Material;
class SpriteRenderer;

/// The agent's health and armour bars, hung in the world above it. Each has a trailing strip that follows the bar
/// down slowly, so that a hit shows as the strip of the old value shrinking. The bars face the camera and fade when
/// the agent's health handler says so.
class HealthBarUI : public Behaviour {
public:
    /// One strip, whose material receives its fill as "_Fill".
    struct FillBar {
        static void Describe(Fields<FillBar>& fields);

        /// Fills the strip to `f` of the full-bar scale `sc0`.
        void SetBar(Vec3 sc0, float f);
        /// Gives the strip a material of its own.
        void Instantiate();
        void InitAlpha();

        Ref<Material> mat;
        Ref<SpriteRenderer> bar;
        float fill = 1;
    };

    /// The order of `bars`.
    enum BarIndex { health = 0, healthTrail = 1, armor = 2, armorTrail = 3 };

    static void Describe(Fields<HealthBarUI>& fields);

    /// Fractions of the maximum, 0..1. The trailing strips follow by themselves.
    void UpdateHealth(float h, float a);
    /// Shows every strip at once, if faded.
    void AppearHealth();
    /// Fades every strip out in 0.3 s, if shown.
    void FadeHealth();
    /// Hides the bars for the rest of the level, or brings them back.
    void HideForever(bool hide);
    /// Places one strip, of fill `f`, facing the way of `eulerAng`.
    void SetBar(SpriteRenderer& bar, float f, Vec3 eulerAng);

    const std::vector<FillBar>& Bars() const { return bars; }
    bool Faded() const { return faded; }

private:
    void Awake() override;
    void LateUpdate() override;
    void Trail(int main, int trail);
    /// The opacity of the background and of every strip.
    void SetAlpha(float a);

    Ref<SpriteRenderer> barBack;
    std::vector<FillBar> bars;
    Vec3 barSc0{1};
    Vec3 barLocPos0{0};
    bool faded = false;
    float alpha = 1;
};

} // namespace topfloor
