/*
 * Keeps a row of pips in step with the player's shots. Init decides whether the counter is of use,
 * picks the row, sets its length, paints it and then listens for changes of ammunition. From there
 * UpdateAmmo compares each new count with prevAmmo to tell spent pips from refilled ones, and a
 * count of zero starts the row's retirement.
 */
#include "ui/hud/AmmoCounterNode.h"

#include "combat/player/AttackerModule.h"
#include "combat/player/PlayerStatsHandler.h"
#include "combat/weapons/ThrowableSkin.h"
#include "combat/weapons/WeaponGameplay.h"
#include "economy/PlayerItem.h"
#include "economy/RemoteConfigInitter.h"
#include "economy/outfits/CharacterCustomization.h"
#include "engine/ui/Image.h"
#include "flow/levels/GameConnector.h"

namespace topfloor {

namespace {

constexpr float popTime = 0.2f;
constexpr float popScale = 1.5f;
/// An empty row stays this long before it shrinks away.
constexpr float retireDelay = 1.5f;
constexpr float retireScale = 0.5f;
constexpr float retireTime = 0.35f;

} // namespace

void AmmoCounterNode::Describe(Fields<AmmoCounterNode>& fields) {
    fields.Add("ammoColor", &AmmoCounterNode::ammoColor);
    fields.Add("noammoColor", &AmmoCounterNode::noammoColor);
    fields.Add("bulletsPack", &AmmoCounterNode::bulletsPack);
    fields.Add("shurikenPack", &AmmoCounterNode::shurikenPack);
    fields.Add("bulletImages", &AmmoCounterNode::bulletImages);
    fields.Add("shurikenImages", &AmmoCounterNode::shurikenImages);
}

void AmmoCounterNode::Init() {
    const Ref<AttackerModule> attacker = GameConnector::instance ? GameConnector::PlayerAttacker() : nullptr;
    const Ref<WeaponGameplay> weapon = attacker ? attacker->Weapon() : nullptr;
    if (!RemoteConfigInitter::FiniteAmmo() || RemoteConfigInitter::HasButton() || !weapon || weapon->InfiniteAmmo()) {
        GetObject().SetActive(false);
        return;
    }
    const Ref<CharacterCustomization> customization = GameConnector::PlayerCustomization();
    // The skin in use decides the row: a throwable one takes the shuriken images, anything else,
    // or no customization, the bullets.
    const bool thrown = customization && customization->WeaponSkin().As<ThrowableSkin>();
    currentPack = thrown ? shurikenPack : bulletsPack;
    currentAmmo = thrown ? shurikenImages : bulletImages;
    if (currentPack) currentPack->SetActive(true);
    const Ref<PlayerStatsHandler> stats = GameConnector::PlayerStats();
    const int max = customization && customization->WeaponItem() ? customization->WeaponItem()->GetMaxAmmo() : 0;
    const int current = stats ? stats->Ammo() : 0;
    // The larger number wins, so 8 shots with a maximum of 6 still show 8 pips, and a missing
    // weapon item, which counts as 0, does not hide the shots held.
    InitAmmo(std::max(current, max));
    // The first paint happens with prevAmmo at -1, so the pips take their colours without any of
    // them popping.
    UpdateAmmo(current);
    if (stats) stats->EventAmmoChange += {this, &AmmoCounterNode::UpdateAmmo};
}

Ref<Image> AmmoCounterNode::Pip(int k) const {
    const int count = static_cast<int>(currentAmmo.size());
    // With five images, pip 0 is the last and pip 4 the first, so shots are used up from the front
    // of the list. A k past the end gives null.
    return k < count ? currentAmmo[count - 1 - k] : nullptr;
}

void AmmoCounterNode::InitAmmo(int max) {
    for (int k = 0; k < static_cast<int>(currentAmmo.size()); ++k) {
        if (const Ref<Image> pip = Pip(k)) pip->GetObject().SetActive(k < max);
    }
}

void AmmoCounterNode::UpdateAmmo(std::int32_t current) {
    for (int k = 0; k < static_cast<int>(currentAmmo.size()); ++k) {
        const Ref<Image> pip = Pip(k);
        if (!pip) continue;
        if (prevAmmo < 0) {
            pip->SetColor(k < current ? ammoColor : noammoColor);
        } else if (k < prevAmmo && k >= current) {
            PipSpent(pip);
        } else if (k < current) {
            // Loaded, and also what a refill brings back: a pip still popping from an earlier shot is put right.
            if (k >= prevAmmo) {
                // The fade runs on the image and the growth on its transform, so both are stopped.
                // A growth left running would grey the refilled pip when it completes.
                KillTweens(*pip);
                KillTweens(pip->GetTransform());
                pip->GetTransform().SetLocalScale(Vec3(1));
            }
            pip->SetColor(ammoColor);
        } else {
            pip->SetColor(noammoColor);
        }
    }
    prevAmmo = current;
    // This holds for the first paint too, so a weapon that starts empty also loses its row.
    if (current <= 0) StartRoutine(Retire());
}

void AmmoCounterNode::PipSpent(const Ref<Image>& pip) {
    Transform& place = pip->GetTransform();
    KillTweens(place);
    // The pip fades out as it grows; on completion the spent colour, which carries its own alpha,
    // replaces the faded one and the size returns to 1.
    pip->TweenAlpha(0, popTime).SetEase(Ease::InCirc);
    place.TweenScale(popScale, popTime).SetEase(Ease::InCirc).OnComplete({pip, [pip, this] {
                                                                              pip->SetColor(noammoColor);
                                                                              pip->GetTransform().SetLocalScale(
                                                                                  Vec3(1));
                                                                          }});
}

Routine AmmoCounterNode::Retire() {
    co_await Seconds(retireDelay);
    // A refill in the meantime keeps the row.
    if (prevAmmo > 0 || !currentPack) co_return;
    // The pack alone shrinks, but it is the counter's own object that is switched off at the end.
    currentPack->GetTransform()
        .TweenScale(retireScale, retireTime)
        .SetEase(Ease::OutCirc)
        .OnComplete({this, [this] { GetObject().SetActive(false); }});
}

} // namespace topfloor
