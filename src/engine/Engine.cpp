#include "engine/Engine.h"

#include <malloc.h>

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

/// Blocks up to this size come from the heap rather than a mapping of their own.
constexpr int mallocKeptBlock = 32 << 20;
/// How much free memory the top of the heap may keep before it is handed back.
constexpr int mallocKeptTop = 64 << 20;

constexpr int framesBetweenCollections = 30;

} // namespace

Engine::Engine(const LaunchSettings& settings) {
    // The software driver allocates and frees large blocks every frame. By default each is mapped and unmapped anew,
    // and the freed top of the heap is handed back at once, so every frame pays for fresh pages; kept, they are reused.
    mallopt(M_MMAP_THRESHOLD, mallocKeptBlock);
    mallopt(M_TRIM_THRESHOLD, mallocKeptTop);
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
