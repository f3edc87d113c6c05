#include "combat/player/AttackerModule.h"

#include "combat/player/Character.h"
#include "combat/player/PlayerStatsHandler.h"
#include "engine/animation/AimSolver.h"
#include "engine/animation/Animator.h"

namespace topfloor {

void AttackerModule::Describe(Fields<AttackerModule>& fields) {
    fields.Add("crawlRange", &AttackerModule::crawlRange);
    fields.Add("animator", &AttackerModule::animator);
    fields.Add("magnetic", &AttackerModule::magnetic);
    fields.Add("aimer", &AttackerModule::aimer);
    fields.Add("charMask", &AttackerModule::charMask);
    fields.Add("wallsMask", &AttackerModule::wallsMask);
    fields.Add("glassMask", &AttackerModule::glassMask);
    fields.Add("targetsRole", &AttackerModule::targetsRole);
    fields.Add("Crawling", &AttackerModule::Crawling);
}

void AttackerModule::Awake() {
    _character = GetComponent<Character>();
    _stats = GetComponent<PlayerStatsHandler>();
}

void AttackerModule::Start() {}

void AttackerModule::Update() {
    attackTimer += Time::Delta();
    magnetic.SetValue(Vec2(0));
}

void AttackerModule::CancelTimers() {
    for (std::shared_ptr<SingletonTimer::Timer>* pending : {&aimerTimer, &hitTimer}) {
        if (*pending && SingletonTimer::FindTimer(*pending)) (*pending)->enabled = false;
        pending->reset();
    }
}

void AttackerModule::SetWeapon(const Ref<WeaponGameplay>& newWeapon, const Ref<WeaponSkinX>& newWeaponSkin) {
    CancelTimers();
    if (aimer) {
        aimer->SetAimTransform(nullptr);
        aimer->SetEnabled(false);
    }
    weaponSkin = newWeaponSkin;
    weapon = newWeapon;
}

bool AttackerModule::HasUpgradableWeapon() const {
    return false;
}

bool AttackerModule::isReady() const {
    return false;
}

} // namespace topfloor
