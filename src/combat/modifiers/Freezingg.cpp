/*
 * Adds a silhouette material to the player's body and starts a routine that plays the effect and
 * marks the look as appeared. Without a customization or its renderer the material is skipped, but
 * the routine still starts.
 */
#include "combat/modifiers/Freezingg.h"

#include "combat/player/Character.h"
#include "economy/outfits/CharacterCustomization.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "flow/levels/GameConnector.h"

namespace topfloor {

void Freezingg::Describe(Fields<Freezingg>& fields) {
    fields.Require("bluesilhuette", &Freezingg::bluesilhuette);
    fields.Add("effect", &Freezingg::effect);
    fields.AddHandler("Activate", &Freezingg::Activate);
}

void Freezingg::Activate() {
    if (const Ref<CharacterCustomization>& dress = GameConnector::PlayerCustomization();
        dress && dress->CharRenderer()) {
        // Works on its own list and appends at the end, so the body's materials keep their slots.
        std::vector<Ref<Material>> materials = dress->CharRenderer()->SharedMaterials();
        materials.push_back(bluesilhuette);
        dress->CharRenderer()->SetSharedMaterials(std::move(materials));
    }
    StartRoutine(Appear());
}

Routine Freezingg::Appear() {
    if (effect) effect->Play();
    appeared = true;
    shift = 0;
    co_await NextFrame{};
}

} // namespace topfloor
