/*
 * Attaches modifications to a weapon so that they act on its hits and launches. UpgradeWith stores
 * a list and passes each entry to ApplyModification, which on its own attaches one without making
 * the weapon count as upgraded.
 */
#include "combat/weapons/WeaponGameplay.h"

#include "combat/modifiers/IWeaponModification.h"

namespace topfloor {

void WeaponGameplay::Describe(Fields<WeaponGameplay>& fields) {
    fields.Add("infiniteAmmo", &WeaponGameplay::infiniteAmmo);
    fields.Add("upgradable", &WeaponGameplay::upgradable);
    fields.Add("attackCD", &WeaponGameplay::attackCD);
    fields.Add("attackDelay", &WeaponGameplay::attackDelay);
    fields.Add("attackDistance", &WeaponGameplay::attackDistance);
    fields.Add("magneticK", &WeaponGameplay::magneticK);
    fields.Add("magneticMaxDist", &WeaponGameplay::magneticMaxDist);
}

void WeaponGameplay::UpgradeWith(const std::vector<Ref<IWeaponModification>>& newUpgrades) {
    upgrades = newUpgrades;
    for (const Ref<IWeaponModification>& modification : newUpgrades) ApplyModification(modification);
}

void WeaponGameplay::ApplyModification(const Ref<IWeaponModification>& modification) {
    // An empty reference attaches nothing, though in a list given to UpgradeWith it still counts
    // towards Upgraded().
    if (!modification.IsSet()) return;
    // Runs before the subscriptions, so the modification has seen the weapon before it hears an
    // event from it.
    modification->OnUpgradeApply(*this);
    EventOnHit += {modification, &IWeaponModification::OnHit};
    EventOnProjectileLaunch += {modification, &IWeaponModification::OnProjectileLaunch};
}

} // namespace topfloor
