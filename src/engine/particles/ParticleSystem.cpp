/*
 * Runs a particle effect from start to end. Advance is the one step: it ages and moves the live
 * particles, lets out new ones while the system plays, then checks whether the effect is over. The
 * state tells playing, paused and stopped apart, while emitting tells whether more particles may
 * come, so a stopped system still lives out its last ones. Restart resets the clock, the fraction
 * owed and the burst counts, which LetOut and FireBursts then carry through each cycle.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleWorld.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace topfloor {
namespace {

constexpr Vec3 gravity{0, -9.81f, 0};
/// Keeps a cycle, and the repeats of a burst, from taking no time at all.
constexpr float shortestCycle = 0.01f;
constexpr float shortestInterval = 0.001f;

} // namespace

void ParticleSystem::Describe(Fields<ParticleSystem>& fields) {
    fields.Add("duration", &ParticleSystem::duration);
    fields.Add("looping", &ParticleSystem::looping);
    fields.Add("playOnAwake", &ParticleSystem::playOnAwake);
    fields.Add("startDelay", &ParticleSystem::startDelay);
    fields.Add("startLifetime", &ParticleSystem::startLifetime);
    fields.Add("startSpeed", &ParticleSystem::startSpeed);
    fields.Add("startSize", &ParticleSystem::startSize);
    fields.Add("startRotation", &ParticleSystem::startRotation);
    fields.Add("startColor", &ParticleSystem::startColor);
    fields.Add("gravityModifier", &ParticleSystem::gravityModifier);
    fields.Add("simulationSpace", &ParticleSystem::simulationSpace);
    fields.Add("simulationSpeed", &ParticleSystem::simulationSpeed);
    fields.Add("useUnscaledTime", &ParticleSystem::useUnscaledTime);
    fields.Add("maxParticles", &ParticleSystem::maxParticles);
    fields.Add("stopAction", &ParticleSystem::stopAction);
    fields.Add("emission", &ParticleSystem::emission);
    fields.Add("shape", &ParticleSystem::shape);
    fields.Add("colorOverLifetime", &ParticleSystem::colorOverLifetime);
    fields.Add("sizeOverLifetime", &ParticleSystem::sizeOverLifetime);
    fields.Add("velocityOverLifetime", &ParticleSystem::velocityOverLifetime);
    fields.Add("angularVelocity", &ParticleSystem::angularVelocity);
    fields.Add("drag", &ParticleSystem::drag);
    fields.Add("material", &ParticleSystem::material);
}

void ParticleSystem::Awake() {
    // A source of its own: effects then leave the game's random numbers alone, drawn or not.
    random = Random::NewSource();
}

void ParticleSystem::OnEnable() {
    registered = true;
    Use<ParticleWorld>().Add(*this);
    if (playOnAwake && !IsPlaying()) Play(false);
}

void ParticleSystem::OnDisable() {
    registered = false;
    Use<ParticleWorld>().Remove(*this);
}

template <class Action>
void ParticleSystem::ForEachSystem(bool withChildren, Action action) {
    if (!withChildren) {
        action(*this);
        return;
    }
    for (const Ref<ParticleSystem>& system : GetComponentsInChildren<ParticleSystem>(Search::All)) action(*system);
}

// A paused system goes on with its clock as it was, a stopped one restarts, and a playing one is
// left alone.
void ParticleSystem::Play(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& system) {
        if (system.state == State::Paused) {
            system.state = State::Playing;
        } else if (system.state == State::Stopped) {
            system.Restart();
        }
    });
}

// Particles still alive from an earlier run are kept; only the clock and the counters start over.
// endPending arms the stop action for one more use.
void ParticleSystem::Restart() {
    state = State::Playing;
    emitting = true;
    endPending = true;
    time = 0;
    owed = 0;
    delayLeft = startDelay;
    burstsFired.assign(emission.bursts.size(), 0);
}

// The stop action does not run here: EndIfDone runs it in a later Advance, once the last particles
// have died or been cleared.
void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
    ForEachSystem(withChildren, [behavior](ParticleSystem& system) {
        system.state = State::Stopped;
        system.emitting = false;
        if (behavior == ParticleStopBehavior::StopEmittingAndClear) system.particles.clear();
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& system) { system.state = State::Paused; });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& system) { system.particles.clear(); });
}

// Goes through Advance, so simulationSpeed scales the seconds and a paused system does not move.
void ParticleSystem::Simulate(float seconds, bool withChildren) {
    ForEachSystem(withChildren, [seconds](ParticleSystem& system) { system.Advance(seconds); });
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (emitting || !particles.empty()) return true;
    if (!withChildren) return false;
    const auto children = GetComponentsInChildren<ParticleSystem>(Search::All);
    return std::any_of(children.begin(), children.end(), [](const Ref<ParticleSystem>& system) {
        return system->emitting || !system->particles.empty();
    });
}

// Copies as many as fit: with 5 live particles and room for 3, it copies the first 3 and returns
// 3.
int ParticleSystem::GetParticles(std::span<Particle> into) const {
    const std::size_t count = std::min(into.size(), particles.size());
    std::copy_n(particles.begin(), count, into.begin());
    return static_cast<int>(count);
}

// Local particles pass through the current transform and so follow the object as it moves; world
// ones were converted once, in Emit.
Vec3 ParticleSystem::WorldPosition(const Particle& particle) const {
    return simulationSpace == ParticleSpace::World ? particle.position
                                                   : GetTransform().TransformPoint(particle.position);
}

// LetOut spends a step cycle by cycle, so a length of 0 would keep its loop going for ever in a
// looping system.
float ParticleSystem::CycleLength() const {
    return std::max(duration, shortestCycle);
}

float ParticleSystem::FrameSeconds() const {
    return useUnscaledTime ? Time::UnscaledDelta() : Time::Delta();
}

// What does not fit under maxParticles is dropped, not owed: with a limit of 100 and 98 alive, a
// count of 5 starts 2.
void ParticleSystem::Emit(int count) {
    const Transform& transform = GetTransform();
    const bool world = simulationSpace == ParticleSpace::World;
    for (int i = 0; i < count && static_cast<int>(particles.size()) < maxParticles; ++i) {
        const ParticleShape::Start start = shape.Pick(random);
        Particle particle;
        const float speed = startSpeed.Pick(random);
        particle.position = world ? transform.TransformPoint(start.position) : start.position;
        particle.velocity = (world ? transform.TransformDirection(start.direction) : start.direction) * speed;
        particle.rotation = startRotation.Pick(random);
        particle.angularVelocity = angularVelocity.Pick(random);
        particle.startSize = particle.size = startSize.Pick(random);
        particle.startColor = particle.color = startColor;
        particle.startLifetime = particle.remainingLifetime = startLifetime.Pick(random);
        particles.push_back(particle);
    }
}

// Moving comes first, so particles let out in this step are not aged or moved until the next. The
// end is checked last, so a system that has just let some out is not taken for finished.
void ParticleSystem::Advance(float seconds) {
    if (state == State::Paused) return;
    seconds *= simulationSpeed;
    MoveParticles(seconds);
    if (state == State::Playing && emitting) LetOut(seconds);
    EndIfDone();
}

void ParticleSystem::MoveParticles(float seconds) {
    std::erase_if(particles, [seconds](Particle& particle) {
        particle.remainingLifetime -= seconds;
        return particle.remainingLifetime <= 0;
    });
    // Gravity pulls down in the world, whichever space the particles live in.
    const Vec3 fall = simulationSpace == ParticleSpace::World
                          ? gravity * gravityModifier
                          : GetTransform().InverseTransformDirection(gravity * gravityModifier);
    // A drag of 2 over 0.1 s keeps 0.8 of the velocity; without the floor at 0, a long step would
    // turn it around.
    const float keep = std::max(0.f, 1 - drag * seconds);
    for (Particle& particle : particles) {
        particle.velocity = (particle.velocity + fall * seconds) * keep;
        // velocityOverLifetime shifts the position only, so it neither builds up nor suffers drag.
        particle.position += (particle.velocity + velocityOverLifetime) * seconds;
        particle.rotation += particle.angularVelocity * seconds;
        const float age = particle.Age();
        // Worked out from the start values each time, so that the curve's factors do not compound
        // from step to step.
        particle.size =
            sizeOverLifetime.Keys().empty() ? particle.startSize : particle.startSize * sizeOverLifetime.Evaluate(age);
        particle.color = colorOverLifetime.stops.empty() ? particle.startColor
                                                         : particle.startColor * colorOverLifetime.Evaluate(age);
    }
}

// Spends the step in pieces that end at cycle borders. For a looping system with a cycle of 1 s,
// 2.5 s from time 0 make pieces of 1, 1 and 0.5, and time ends at 0.5.
void ParticleSystem::LetOut(float seconds) {
    if (delayLeft > 0) {
        delayLeft -= seconds;
        if (delayLeft > 0) return;
        // What the step has left after the delay goes into emission: a delay of 0.1 s and a step
        // of 0.25 leave 0.15.
        seconds = -delayLeft;
        delayLeft = 0;
    }
    // A long step may cross the end of several cycles; each one's bursts still go off.
    while (seconds > 0 || time == 0) {
        const float step = std::min(seconds, CycleLength() - time);
        time += step;
        seconds -= step;
        if (emission.enabled) {
            // The fraction is carried over: a rate of 10 over 0.25 s owes 2.5, starts 2 and keeps
            // 0.5.
            owed += emission.rate * step;
            const int due = static_cast<int>(std::floor(owed));
            owed -= static_cast<float>(due);
            Emit(due);
            FireBursts(time);
        }
        if (time < CycleLength()) break;
        if (!looping) {
            emitting = false;
            return;
        }
        time = 0;
        burstsFired.assign(emission.bursts.size(), 0);
        // Without this, time == 0 would send the loop round again with nothing left to spend.
        if (seconds <= 0) break;
    }
}

// Fires the repeats that have come due up to this time and have not fired in this cycle. With a
// cycle of 1 s, a burst at 0 with 3 cycles and an interval of 0.5 is due at 0, 0.5 and 1; the last
// falls on the cycle's end and is left out. The resize gives bursts added since the last reset a
// count of 0.
void ParticleSystem::FireBursts(float to) {
    burstsFired.resize(emission.bursts.size(), 0);
    for (std::size_t i = 0; i < emission.bursts.size(); ++i) {
        const ParticleBurst& burst = emission.bursts[i];
        int& fired = burstsFired[i];
        while (burst.cycles == 0 || fired < burst.cycles) {
            const float due = burst.time + static_cast<float>(fired) * std::max(burst.interval, shortestInterval);
            if (due > to || due >= CycleLength()) break;
            // Counted before the chance is drawn, so a repeat that fails is not tried again.
            ++fired;
            if (burst.probability >= 1 || random.Value() < burst.probability) {
                Emit(static_cast<int>(std::lround(burst.count.Pick(random))));
            }
        }
    }
}

bool ParticleSystem::BelowStillGoing() const {
    // A system below that loops would go on for ever, so it is not waited for.
    const auto below = GetComponentsInChildren<ParticleSystem>(Search::All);
    return std::any_of(below.begin(), below.end(), [this](const Ref<ParticleSystem>& system) {
        return &*system != this && (!system->particles.empty() || (system->emitting && !system->looping));
    });
}

void ParticleSystem::EndIfDone() {
    // A run that ends by itself becomes stopped here, and then shares the path below with one
    // ended by Stop.
    if (state == State::Playing && !emitting && particles.empty()) state = State::Stopped;
    if (!endPending || state != State::Stopped || !particles.empty() || BelowStillGoing()) return;
    // Cleared before the action runs: if the callback plays the system again, Restart sets it
    // anew, and clearing it afterwards would lose that.
    endPending = false;
    switch (stopAction) {
        case ParticleStopAction::None: break;
        case ParticleStopAction::Disable: GetObject().SetActive(false); break;
        case ParticleStopAction::Destroy: Destroy(Ref<SceneObject>(&GetObject())); break;
        case ParticleStopAction::Callback: EventStopped(); break;
    }
}

} // namespace topfloor
