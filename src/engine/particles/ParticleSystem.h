#pragma once

#include <span>

#include "engine/core/Event.h"
#include "engine/math/Curve.h"
#include "engine/particles/Particle.h"
#include "engine/particles/ParticleModules.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace topfloor {

enum class ParticleSpace {
    /// Particles move with the system's object, as a flame on a torch does.
    Local,
    /// Particles stay where they were let out, as smoke behind a moving car does.
    World,
};

/// What happens to the object when the system has stopped and its last particle has died, and those below it have
/// finished too (all but any that loop).
enum class ParticleStopAction { None, Disable, Destroy, Callback };

enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };

/// A spray of small sprites: sparks, smoke, shards, coins. It lets particles out from a shape, moves them and lets
/// them die, on its own random numbers, in Phase::Effects, whether or not anything is drawn.
///
/// Play, Stop and Clear act on the systems below it too unless told otherwise, so an effect made of several
/// systems is handled through its top one.
class ParticleSystem : public Component {
public:
    static void Describe(Fields<ParticleSystem>& fields);

    /// Starts from the beginning of a cycle, or resumes after Pause. It does nothing while playing.
    void Play(bool withChildren = true);
    /// Ends the letting out. Live particles go on to die, unless they are cleared too.
    void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    /// Freezes the particles where they are, until Play.
    void Pause(bool withChildren = true);
    /// Removes every live particle.
    void Clear(bool withChildren = true);
    /// Lets out `count` particles now, playing or not.
    void Emit(int count);
    /// Moves the system on by that many seconds at once, as if that time had passed.
    void Simulate(float seconds, bool withChildren = true);

    /// Playing: from Play until it is stopped, or until a cycle that does not loop has ended and its last particle
    /// has died.
    bool IsPlaying() const { return state == State::Playing; }
    bool IsPaused() const { return state == State::Paused; }
    bool IsStopped() const { return state == State::Stopped; }
    bool IsEmitting() const { return emitting; }
    /// Whether it, or one below it, is letting out particles or has any alive.
    bool IsAlive(bool withChildren = true) const;
    int ParticleCount() const { return static_cast<int>(particles.size()); }
    /// The live particles, oldest first.
    std::span<const Particle> Particles() const { return particles; }
    /// Copies up to `into.size()` live particles, oldest first, and answers how many it copied.
    int GetParticles(std::span<Particle> into) const;
    /// Where a particle is in the world, whatever the simulation space.
    Vec3 WorldPosition(const Particle& particle) const;
    /// Seconds into the current cycle.
    float PlaybackTime() const { return time; }

    /// Raised once the system has stopped and its last particle has died, when the stop action is Callback.
    Event<> EventStopped;

    // What content sets, and the game may change while it plays. The start values hold for particles let out later.
    float duration = 5;
    bool looping = true;
    bool playOnAwake = true;
    /// Seconds from Play to the first particle.
    float startDelay = 0;
    Between startLifetime{5, 5};
    /// Along the shape's direction, in units a second.
    Between startSpeed{5, 5};
    Between startSize{1, 1};
    /// In degrees.
    Between startRotation{0, 0};
    Color startColor{1, 1, 1, 1};
    /// 1 falls as a stone does, 0 floats.
    float gravityModifier = 0;
    ParticleSpace simulationSpace = ParticleSpace::Local;
    float simulationSpeed = 1;
    /// Plays on through a pause of the game, as effects on menus do.
    bool useUnscaledTime = false;
    int maxParticles = 1000;
    ParticleStopAction stopAction = ParticleStopAction::None;
    ParticleEmission emission;
    ParticleShape shape;
    /// Multiplies the start colour over each particle's life, from 0 to 1. Without stops it changes nothing.
    Gradient colorOverLifetime;
    /// Multiplies the start size over each particle's life. Without keys it changes nothing.
    Curve sizeOverLifetime;
    /// Added to each particle's own velocity, in the simulation space.
    Vec3 velocityOverLifetime{};
    /// Degrees a second.
    Between angularVelocity{0, 0};
    /// The share of its speed that a particle loses each second.
    float drag = 0;
    /// How the squares are drawn; by default see-through in their particles' colours.
    Ref<Material> material;

private:
    friend class ParticleWorld;
    enum class State { Stopped, Playing, Paused };

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    template <class Action>
    void ForEachSystem(bool withChildren, Action action);
    void Restart();
    void Advance(float seconds);
    void MoveParticles(float seconds);
    void LetOut(float seconds);
    /// Lets out the bursts that are due by `to` seconds into the cycle.
    void FireBursts(float to);
    /// Runs the stop action once this system and those below it are done.
    void EndIfDone();
    bool BelowStillGoing() const;
    float FrameSeconds() const;
    float CycleLength() const;

    std::vector<Particle> particles;
    std::vector<int> burstsFired;
    RandomSource random;
    State state = State::Stopped;
    float time = 0;
    float delayLeft = 0;
    float owed = 0;
    bool emitting = false;
    /// The stop action waits for the end of a playing that has begun.
    bool endPending = false;
    bool registered = false;
};

} // namespace topfloor
