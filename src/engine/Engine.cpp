#include "engine/Engine.h"

#include "engine/Register.h"
#include "engine/content/AssetLibrary.h"
#include "engine/core/FramePacer.h"
#include "engine/core/Random.h"
#include "engine/routine/Routines.h"
#include "engine/scene/Graveyard.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scenes.h"

namespace topfloor {
namespace {

constexpr int framesBetweenCollections = 30;

} // namespace

Engine::Engine(const LaunchSettings& settings) {
    Services::Install<Application>(settings);
    Services::Install<Random>(settings.seed);
    RegisterEngine(Use<ClassRegistry>());
}

Engine::~Engine() {
    Use<Scenes>().UnloadAll();
    Use<Routines>().Sweep();
    Use<AssetLibrary>().Clear();
    Use<Graveyard>().ClearAll();
}

void Engine::Tick(float seconds) {
    Time& time = Use<Time>();
    Lifecycle& lifecycle = Use<Lifecycle>();

    time.BeginFrame(seconds);
    services.Step(Phase::Input);
    services.Step(Phase::Interface);
    lifecycle.StartNew();
    while (time.NextFixedStep()) {
        lifecycle.FixedUpdate();
        services.Step(Phase::Physics);
    }
    lifecycle.Update();
    Use<Routines>().AdvanceAfterUpdate();
    services.Step(Phase::Tweens);
    services.Step(Phase::Navigation);
    services.Step(Phase::Animation);
    services.Step(Phase::Aiming);
    lifecycle.LateUpdate();
    services.Step(Phase::Effects);
    services.Step(Phase::Drawing);
    EndFrame();
}

void Engine::EndFrame() {
    Use<Routines>().AdvanceAtEndOfFrame();
    Use<Lifecycle>().DestroyDue();
    ApplySceneRequests();
    Use<Routines>().Sweep();
    if (Time::Frame() % framesBetweenCollections == 0) Use<Graveyard>().Collect();
    services.Step(Phase::Saving);
}

void Engine::ApplySceneRequests() {
    Use<Scenes>().ApplyRequests();
}

void Engine::Run(Clock& clock) {
    FramePacer pacer(clock);
    while (!Application::IsQuitting()) {
        Tick(pacer.BeginFrame());
        pacer.EndFrame();
    }
}

} // namespace topfloor
