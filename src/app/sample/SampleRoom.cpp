/*
 * Sets the scene's ambient light and fog and bakes its navigation mesh on waking, then waits for
 * the KnockOver handler. KnockOver makes the walker fall and plays the burst and the thud where
 * its body is at that moment.
 */
#include "app/sample/SampleRoom.h"

#include "app/sample/Patrol.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/RenderSettings.h"

namespace topfloor {

void SampleRoom::Describe(Fields<SampleRoom>& fields) {
    fields.Require("walker", &SampleRoom::walker);
    fields.Require("burstAt", &SampleRoom::burstAt);
    fields.Require("burst", &SampleRoom::burst);
    fields.Require("thud", &SampleRoom::thud);
    fields.Add("skyColor", &SampleRoom::skyColor);
    fields.Add("equatorColor", &SampleRoom::equatorColor);
    fields.Add("groundColor", &SampleRoom::groundColor);
    fields.Add("fogColor", &SampleRoom::fogColor);
    fields.Add("fogStart", &SampleRoom::fogStart);
    fields.Add("fogEnd", &SampleRoom::fogEnd);
    fields.AddHandler("KnockOver", &SampleRoom::KnockOver);
}

void SampleRoom::Awake() {
    RenderSettings::SetAmbientSkyColor(skyColor);
    RenderSettings::SetAmbientEquatorColor(equatorColor);
    RenderSettings::SetAmbientGroundColor(groundColor);
    RenderSettings::SetFog(true);
    RenderSettings::SetFogMode(FogMode::Linear);
    RenderSettings::SetFogColor(fogColor);
    // Linear fog grows evenly between the two distances: with 14 and 40, it is half thick at 27.
    RenderSettings::SetFogStartDistance(fogStart);
    RenderSettings::SetFogEndDistance(fogEnd);

    NavMeshBuilder builder;
    builder.AddStaticMeshes(*GetObject().GetScene());
    // A failed bake is only logged; the room still opens.
    if (!builder.Bake()) Log::Error("the sample room has nowhere to walk");
}

void SampleRoom::KnockOver() {
    // The walker's own state is the guard, so a fall started elsewhere also makes this call do
    // nothing.
    if (walker->HasFallen()) return;
    walker->Fall();
    burst->GetTransform().SetPosition(burstAt->Position());
    burst->Play();
    thud->GetTransform().SetPosition(burstAt->Position());
    thud->Play();
    Log::Info("the walker in the sample room fell");
}

} // namespace topfloor
