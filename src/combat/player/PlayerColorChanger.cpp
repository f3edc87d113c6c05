/*
 * Chooses one tint from the side effect in force and the agent's health, and writes it to the
 * shared material. Health changes and side effects repaint it at once, Update repaints it while
 * low health pulses, and a hit lays a short flash over it. The flash and the pulse write the same
 * property, so pulsatingBlocked keeps them apart.
 */
#include "combat/player/PlayerColorChanger.h"

#include <cmath>

#include "combat/player/PlayerStatsHandler.h"
#include "engine/render/Material.h"
#include "framework/Helper.h"

namespace topfloor {
namespace {

/// The overlay is drawn blended, so its colour is the tint's colour.
constexpr std::string_view tintProperty = "_TintColor";
/// Above this much health there is no tint; at or below the lower one it pulses.
constexpr float healthyPower = 6;
constexpr float lowPower = 3;
constexpr float flashDelay = 0.05f;
constexpr float flashTime = 0.2f;

} // namespace

void PlayerColorChanger::Describe(Fields<PlayerColorChanger>& fields) {
    fields.Require("healthMaterial", &PlayerColorChanger::healthMaterial);
    fields.Add("healthColors", &PlayerColorChanger::healthColors);
    fields.Add("typeColors", &PlayerColorChanger::typeColors);
}

void PlayerColorChanger::Awake() {
    SetColor(Color(0, 0, 0, 0));
    statsHandler = GetComponent<PlayerStatsHandler>();
    if (!statsHandler) return;
    statsHandler->EventDamage += {this, &PlayerColorChanger::OnDamage};
    statsHandler->EventDeath += {this, &PlayerColorChanger::OnDeath};
    statsHandler->EventHealthChange += {this, &PlayerColorChanger::UpdatePlayerColor};
}

void PlayerColorChanger::SetColor(Color color) {
    if (healthMaterial) healthMaterial->SetColor(tintProperty, color);
}

float PlayerColorChanger::CurrentHealth() const {
    // Without a stats handler health counts as zero, which falls in the lowest band.
    return statsHandler ? statsHandler->Health() : 0;
}

void PlayerColorChanger::ChangeSideColor(PlayerSideColorType type, float power) {
    colorType = type;
    // For Default the stored power does not last: the repaint below replaces it with the current
    // health.
    powerByType[type] = power;
    UpdatePlayerColor();
}

void PlayerColorChanger::UpdatePlayerColor() {
    SetColor(GetPlayerColor(0));
}

void PlayerColorChanger::UpdatePowerData() {
    SetPower(PlayerSideColorType::Default, CurrentHealth());
}

float PlayerColorChanger::GetPower(PlayerSideColorType type) const {
    const auto found = powerByType.find(type);
    return found == powerByType.end() ? 0 : found->second;
}

Color PlayerColorChanger::GetPlayerColor(float pulsePercentage) {
    UpdatePowerData();
    const float power = GetPower(colorType);
    const auto pick = [](const std::vector<Color>& colors, std::size_t index) {
        // A colour missing from the lists becomes fully transparent, so a short list shows no tint
        // instead of reading out of bounds.
        return index < colors.size() ? colors[index] : Color(1, 1, 1, 0);
    };
    if (colorType != PlayerSideColorType::Default) {
        Color tint = pick(typeColors, static_cast<std::size_t>(colorType));
        // A side effect's strength scales only the opacity: an alpha of 0.8 at power 0.5 is drawn
        // at 0.4.
        tint.a *= power;
        return tint;
    }
    // Health 7 gives no tint, 5 gives the first health colour, and 2 gives a blend of the second
    // and third.
    if (power > healthyPower) return Color(1, 1, 1, 0);
    if (power > lowPower) return pick(healthColors, 0);
    return Lerp(pick(healthColors, 1), pick(healthColors, 2), pulsePercentage);
}

bool PlayerColorChanger::ShouldPulse() const {
    return CurrentHealth() < lowPower && colorType == PlayerSideColorType::Default;
}

void PlayerColorChanger::Update() {
    if (!ShouldPulse() || pulsatingBlocked) return;
    pulseTimer += Time::Delta();
    // Only the part within the current second is used: a timer at 2.3 gives 0.3.
    const float fraction = pulseTimer - std::floor(pulseTimer);
    // The wave restarts from its top every second.
    const float pulse = Helper::WaveCos(fraction, 0, pulseAmplitude, pulseFrequency) + pulseAverage;
    SetColor(GetPlayerColor(pulse));
}

void PlayerColorChanger::OnHit(bool direct) {
    if (!direct || !healthMaterial) return;
    // The colour to return to is worked out from the health and side effect at the moment of the
    // hit.
    const Color settled = GetPlayerColor(0);
    CompleteTweens(*healthMaterial);
    SetColor(colors::white);
    // Set after the earlier tweens are completed, so that a completion callback run there cannot
    // lift this new block. Without the block, Update would paint the pulse over the flash.
    pulsatingBlocked = true;
    // White holds for 0.05 seconds and fades over 0.2, so the pulse may resume after about a
    // quarter of a second.
    healthMaterial->TweenColor(tintProperty, settled, flashTime).SetDelay(flashDelay).OnComplete({this, [this] {
                                                                                                      pulsatingBlocked =
                                                                                                          false;
                                                                                                  }});
}

} // namespace topfloor
