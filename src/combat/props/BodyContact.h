#pragma once

namespace topfloor {

class Breakable;
class Rigidbody;
struct Collision;

/// How props tell, from a collision, a living agent or enemy from a falling corpse.
namespace BodyContact {

/// The other collider's object carries the agent's body or an enemy: somebody alive walked into it.
bool IsLivingBody(const Collision& collision);

/// The body belongs to an agent or an enemy whose component is off: a dead body's ragdoll.
bool IsCorpse(const Rigidbody& body);

/// What a knock against a prop comes to.
struct Verdict {
    bool breaks = false;
    /// Whether the prop should make a noise when it breaks.
    bool noise = false;
};

/// The test of furniture, balloons and barrels. `movable` props are pushed, not broken, by a living body; only
/// furniture (`withNoise`) makes a noise.
Verdict Test(Breakable& prop, const Collision& collision, bool movable, bool withNoise);

} // namespace BodyContact

} // namespace topfloor
