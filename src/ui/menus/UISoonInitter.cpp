/*
 * Spawns a copy of an effect object as a child of this one, lines it up with its parent and
 * schedules its removal after three seconds.
 */
#include "ui/menus/UISoonInitter.h"

#include "engine/scene/Objects.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/menus/MenuFx.h"

namespace topfloor {

namespace {
constexpr float effectLife = 3;

} // namespace

void UISoonInitter::Describe(Fields<UISoonInitter>& fields) {
    fields.Add("soonShift", &UISoonInitter::soonShift);
    fields.Require("animationComingSoon", &UISoonInitter::animationComingSoon);
    fields.AddHandler("ComingSoonUpdate", &UISoonInitter::ComingSoonUpdate);
}

void UISoonInitter::ComingSoonUpdate() {
    Transform& own = GetTransform();
    const Ref<SceneObject> effect = Instantiate(
        animationComingSoon, {.position = own.Position() + soonShift, .rotation = Quat(1, 0, 0, 0), .parent = &own});
    // The spawn rotation was the identity, so the copy is turned here to match the button.
    effect->GetTransform().SetRotation(own.Rotation());
    // Just a copy whose transform is a RectTransform gets this second placement.
    if (auto* element = dynamic_cast<RectTransform*>(&effect->GetTransform())) {
        PlaceAt(*element, own.Position() + soonShift);
    }
    Destroy(effect, effectLife);
}

} // namespace topfloor
