#include "combat/trails/ArmorGlowScript.h"

#include "combat/player/Character.h"
#include "economy/outfits/CharacterCustomization.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Objects.h"
#include "flow/levels/GameConnector.h"

namespace topfloor {
namespace {

/// How fast the band climbs: the whole body in half a second.
constexpr float sweepSpeed = 2;
/// Where the band goes once it has passed, so that nothing of it shows.
constexpr Vec4 farAway(10000, 10000, 10000, 0);

} // namespace

void ArmorGlowScript::Describe(Fields<ArmorGlowScript>& fields) {
    fields.Require("armsilhuette", &ArmorGlowScript::armsilhuette);
    fields.Add("effect", &ArmorGlowScript::effect);
    fields.Add("appeared", &ArmorGlowScript::appeared);
    fields.Add("shift", &ArmorGlowScript::shift);
}

void ArmorGlowScript::Activate() {
    // The material stays on the body after the sweep: a second pickup lays a second one over it.
    if (const Ref<CharacterCustomization>& dress = GameConnector::PlayerCustomization();
        dress && dress->CharRenderer()) {
        std::vector<Ref<Material>> materials = dress->CharRenderer()->SharedMaterials();
        materials.push_back(armsilhuette);
        dress->CharRenderer()->SetSharedMaterials(std::move(materials));
    }
    StartRoutine(Appear());
}

Routine ArmorGlowScript::Appear() {
    if (effect) effect->Play();
    appeared = true;
    shift = 0;
    co_await NextFrame{};
}

void ArmorGlowScript::Update() {
    if (const Ref<Character>& agent = GameConnector::Player())
        armsilhuette->SetVector("_Position", Vec4(agent->GetTransform().Position(), 0));
    if (!appeared) return;
    shift += sweepSpeed * Time::Delta();
    armsilhuette->SetFloat("_Shift", shift);
    if (shift > 1) {
        armsilhuette->SetVector("_Position", farAway);
        SetEnabled(false);
        Destroy(Ref<SceneObject>(&GetObject()));
    }
}

} // namespace topfloor
