/*
 * Sorts what touched a prop by layer first and by component second, then asks the prop whether it
 * accepts that reason to break. A living body is recognised by the component on the object it hit
 * with, a corpse by a disabled component further up from the bone.
 */
#include "combat/props/BodyContact.h"

#include "ai/EnemyFSM.h"
#include "combat/player/Character.h"
#include "combat/props/Breakable.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Layers.h"

namespace topfloor::BodyContact {

bool IsLivingBody(const Collision& collision) {
    const SceneObject& other = collision.GetObject();
    return other.GetComponent<Character>().IsSet() || other.GetComponent<EnemyFSM>().IsSet();
}

// Ragdoll bones sit below the object that carries the component, hence the search through the
// parents. An enabled agent does not settle the matter; the enemy test still follows.
bool IsCorpse(const Rigidbody& body) {
    const Ref<Character> agent = body.GetComponentInParent<Character>();
    if (agent.IsSet() && !agent->IsEnabled()) return true;
    const Ref<EnemyFSM> enemy = body.GetComponentInParent<EnemyFSM>();
    return enemy.IsSet() && !enemy->IsEnabled();
}

// The first matching case wins, and a verdict left untouched means no break. A barrel touched by a
// living agent refuses both collision reasons, then fails the bones layer test, so nothing
// happens. A prop that accepts the agent but is movable comes back with breaks false.
Verdict Test(Breakable& prop, const Collision& collision, bool movable, bool withNoise) {
    Verdict verdict;
    if (!collision.rigidbody.IsSet()) return verdict;
    const SceneObject& other = collision.GetObject();
    if (other.Layer() == Layers::Index("Character")) {
        if (prop.ShouldBreak(BreakSource::FromCharacterCollision) && other.GetComponent<Character>().IsSet()) {
            verdict.noise = withNoise;
            verdict.breaks = !movable;
            return verdict;
        }
        if (prop.ShouldBreak(BreakSource::FromEnemyCollision) && other.GetComponent<EnemyFSM>().IsSet()) {
            verdict.breaks = !movable;
            return verdict;
        }
    }
    if (!prop.ShouldBreak(BreakSource::FromCorpseFalling) || other.Layer() != Layers::Index("CharacterBones"))
        return verdict;
    verdict.noise = withNoise;
    verdict.breaks = IsCorpse(*collision.rigidbody);
    return verdict;
}

} // namespace topfloor::BodyContact
