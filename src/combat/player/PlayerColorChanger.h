#pragma once

#include <map>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"

namespace topfloor {

class Material;
class PlayerStatsHandler;

/// Tints the agent through one material laid over its body: a warning that deepens and pulses as health runs low,
/// the colour of a freeze or a poison while one lasts, and a white flash on every direct hit.
class PlayerColorChanger : public Behaviour {
public:
    enum class PlayerSideColorType { Default = 0, Freezed = 1, Poisoned = 2 };

    static constexpr float pulseAmplitude = 0.25f;
    static constexpr float pulseAverage = 0.5f;
    static constexpr float pulseFrequency = 1.5f;

    static void Describe(Fields<PlayerColorChanger>& fields);

    /// A status effect begins (with its strength) or, with `Default`, ends.
    void ChangeSideColor(PlayerSideColorType type, float power);
    void UpdatePlayerColor();
    /// The tint for a pulse value between the two ends of the low-health pulse.
    Color GetPlayerColor(float pulsePercentage);
    /// Flashes white on a direct hit.
    void OnHit(bool direct);
    bool ShouldPulse() const;
    float GetPower(PlayerSideColorType type) const;
    void SetPower(PlayerSideColorType type, float power) { powerByType[type] = power; }
    void UpdatePowerData();

    PlayerSideColorType ColorType() const { return colorType; }
    bool PulsatingBlocked() const { return pulsatingBlocked; }

private:
    void Awake() override;
    void Update() override;
    void OnDamage(bool direct) { OnHit(direct); }
    void OnDeath() { OnHit(true); }
    void SetColor(Color color);
    float CurrentHealth() const;

    Ref<Material> healthMaterial;
    std::vector<Color> healthColors;
    std::vector<Color> typeColors;
    std::map<PlayerSideColorType, float> powerByType;
    Ref<PlayerStatsHandler> statsHandler;
    PlayerSideColorType colorType = PlayerSideColorType::Default;
    float pulseTimer = 0;
    bool pulsatingBlocked = false;
};

} // namespace topfloor
