#pragma once

#include <memory>

#include "economy/PlayerItem.h"
#include "engine/math/Color.h"
#include "framework/SingletonTimer.h"

namespace topfloor {

class EnemyFSM;
class OverheadText;
class ParticleSystem;
class SkinnedMeshRenderer;
class UITimer;

/// After a kill the agent puts on the victim's outfit for a while, and the guards hold their fire longer. A new kill
/// swaps the outfit; any hit takes it off. The seconds left count down over the agent's head.
class DisguisePerk : public PlayerPerk {
public:
    static void Describe(Fields<DisguisePerk>& fields);

    /// A kill other than a boss's: the old outfit comes off, and the victim's goes on after `redressDelay`.
    void OnKill(EnemyFSM& killed);
    /// Wears the victim's outfit and leaves the victim undressed.
    void Disguise(const Ref<EnemyFSM>& killed);
    /// Takes the outfit off; the agent's own returns shortly after.
    void Undisguise();

    bool Disguised() const { return disguised; }
    float SecondsLeft() const { return disguisedTimer; }

    float redressDelay = 0.5f;
    float disguiseLifeTime = 10;
    Ref<ParticleSystem> cloudOnPlayer;
    Ref<ParticleSystem> cloudOnEnemy;
    Ref<SceneObject> nakedRendererTemplate;
    Color timerColor{1, 1, 1, 1};
    Color timerBarColor{1, 1, 1, 1};

protected:
    void Start() override;
    void Update() override;

private:
    void OnDamage(bool) { Undisguise(); }
    void Redress();
    void PlayCloud(const Ref<ParticleSystem>& cloud, Transform& on);

    Ref<OverheadText> timerText;
    bool disguised = false;
    float disguisedTimer = 0;
    Ref<UITimer> uiTimer;
    Ref<SkinnedMeshRenderer> nakedRenderer;
};

} // namespace topfloor
