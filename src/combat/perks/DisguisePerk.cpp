/*
 * Carries a disguise through kill, dressing, countdown and undressing, with timers passing control
 * between the steps. A kill ends the current disguise and schedules the next; the `disguised` flag
 * gates both the countdown in Update and the taking off in Undisguise. Redress then brings back
 * the agent's own outfit, timed to come before the new disguise goes on.
 */
#include "combat/perks/DisguisePerk.h"

#include <cmath>
#include <string>

#include "ai/EnemyCollection.h"
#include "ai/EnemyFSM.h"
#include "ai/bosses/BossBaseFSM.h"
#include "combat/player/Character.h"
#include "combat/player/PlayerStatsHandler.h"
#include "economy/outfits/BodySkin.h"
#include "economy/outfits/CharacterCustomization.h"
#include "economy/outfits/OutfitsManager.h"
#include "economy/outfits/PlayerSkin.h"
#include "economy/outfits/SkinTransferer.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "flow/levels/GameConnector.h"
#include "ui/hud/OverheadText.h"
#include "ui/hud/UITimer.h"

namespace topfloor {
namespace {

/// How long a dressing cloud lasts.
constexpr float cloudLifetime = 2;
/// The countdown over the head outranks the usual remarks.
constexpr int timerTextPriority = 5;
/// The countdown text outlives each refresh a little, so that it never flickers out between two.
constexpr float timerTextGrace = 0.3f;
/// The agent's own outfit returns after this share of the redress delay.
constexpr float redressShare = 0.25f;

} // namespace

void DisguisePerk::Describe(Fields<DisguisePerk>& fields) {
    fields.Inherit<PlayerItem>();
    fields.Add("redressDelay", &DisguisePerk::redressDelay);
    fields.Add("disguiseLifeTime", &DisguisePerk::disguiseLifeTime);
    fields.Add("cloudOnPlayer", &DisguisePerk::cloudOnPlayer);
    fields.Add("cloudOnEnemy", &DisguisePerk::cloudOnEnemy);
    fields.Add("nakedRendererTemplate", &DisguisePerk::nakedRendererTemplate);
    fields.Add("timerColor", &DisguisePerk::timerColor);
    fields.Add("timerBarColor", &DisguisePerk::timerBarColor);
}

// The template is searched, not instantiated: its renderer serves as the undressed look for
// victims. Whatever is not found here stays empty, and the later steps skip it.
void DisguisePerk::Start() {
    if (nakedRendererTemplate) nakedRenderer = nakedRendererTemplate->GetComponentInChildren<SkinnedMeshRenderer>();
    if (GameConnector::instance) {
        if (const Ref<Character>& agent = GameConnector::Player()) {
            timerText = agent->GetComponentInChildren<OverheadText>();
        }
        if (const Ref<PlayerStatsHandler>& stats = GameConnector::PlayerStats()) {
            stats->EventDamage += {this, &DisguisePerk::OnDamage};
        }
    }
    if (EnemyCollection::instance) EnemyCollection::instance->EventEnemyKill += {this, &DisguisePerk::OnKill};
}

void DisguisePerk::OnKill(EnemyFSM& killed) {
    // The kill of any boss, whatever its kind, neither ends a disguise nor starts one.
    if (dynamic_cast<BossBaseFSM*>(&killed)) return;
    // Undressing is scheduled ahead of dressing. With the default delay of 0.5 s, Redress runs
    // after 0.5 * 0.25 = 0.125 s and Disguise after 0.5 s; the other way round, Redress would
    // strip the new disguise.
    Undisguise();
    // The callback runs after this call has returned, so it holds a Ref, which Disguise tests
    // before use, and not the bare reference.
    const Ref<EnemyFSM> victim(&killed);
    SingletonTimer::AddTimer(redressDelay, {this, [this, victim] { Disguise(victim); }});
}

// Sets the countdown to its full length instead of adding to it: a kill with 4 s left leads to 10
// s by default, not 14. With an empty `killed` the countdown still starts, but no outfit changes.
void DisguisePerk::Disguise(const Ref<EnemyFSM>& killed) {
    disguised = true;
    disguisedTimer = disguiseLifeTime;
    const Ref<Character> agent = GameConnector::instance ? GameConnector::Player() : nullptr;
    if (killed) {
        // The agent is dressed before the victim is undressed, because the outfit is read from
        // what the victim wears at that moment.
        if (const Ref<SkinTransferer> skin = killed->GetComponentInChildren<SkinTransferer>()) {
            if (CharacterCustomization::instance && skin->GetCurrentSkin()) {
                CharacterCustomization::instance->SetTemporarySkin(skin->GetCurrentSkin(), false);
            }
            if (nakedRenderer) skin->ApplySkin(nakedRenderer);
        }
        PlayCloud(cloudOnEnemy, killed->GetTransform());
    }
    if (!agent) return;
    PlayCloud(cloudOnPlayer, agent->GetTransform());
    // The bar of an earlier disguise goes first, so that two do not hang over the agent together.
    if (uiTimer) Destroy(Ref<SceneObject>(&uiTimer->GetObject()));
    // The timer does nothing when it runs out: it only paces the bar.
    const std::shared_ptr<SingletonTimer::Timer> pace = SingletonTimer::AddTimer(disguiseLifeTime, {this, [] {}});
    if (!UITimerManager::instance) return;
    Vec3 offset{0};
    // Places the bar at the text's icon, as an offset from the agent: an icon at height 2 over an
    // agent at height 0 gives 2. Without text or icon the offset stays zero.
    if (timerText) {
        if (const Ref<Transform> icon = timerText->GetIconTransform()) {
            offset = icon->Position() - agent->GetTransform().Position();
        }
    }
    uiTimer = UITimerManager::AddTimer(Ref<Transform>(&agent->GetTransform()), offset, pace);
    if (uiTimer) uiTimer->SetupVisual(true, false, true, timerBarColor);
}

void DisguisePerk::Update() {
    if (!disguised) return;
    disguisedTimer -= Time::Delta();
    if (disguisedTimer < 0) {
        Undisguise();
        return;
    }
    // Every second frame is enough, as each text outlasts the gap. Rounding is to the nearest
    // second: 9.6 left shows 10, 9.4 shows 9.
    if (timerText && Time::Frame() % 2 == 0) {
        timerText->SetText(timerTextPriority, std::to_string(static_cast<int>(std::lround(disguisedTimer))) + " ",
                           timerColor, disguisedTimer + timerTextGrace);
    }
}

// Hits, kills and the end of the countdown all come through here. The flag drops at once while the
// outfit follows later; the early return spares an undisguised agent a needless Redress and its
// cloud.
void DisguisePerk::Undisguise() {
    if (!disguised) return;
    disguised = false;
    SingletonTimer::AddTimer(redressDelay * redressShare, {this, &DisguisePerk::Redress});
}

void DisguisePerk::Redress() {
    if (CharacterCustomization::instance && OutfitsManager::instance) {
        if (const Ref<PlayerSkin> outfit = OutfitsManager::instance->GetSelectedSkin(); outfit && outfit->bodySkin) {
            CharacterCustomization::instance->SetTemporarySkin(
                outfit->bodySkin->GetComponentInChildren<SkinnedMeshRenderer>(), outfit->kosichka);
        }
    }
    if (GameConnector::instance && GameConnector::Player())
        PlayCloud(cloudOnPlayer, GameConnector::Player()->GetTransform());
    // After a hit the last text would otherwise stay up for as long as the disguise had left.
    if (timerText) timerText->Clear();
}

void DisguisePerk::PlayCloud(const Ref<ParticleSystem>& cloud, Transform& on) {
    if (!cloud) return;
    const Ref<ParticleSystem> copy = Instantiate(cloud, Placement{.parent = Ref<Transform>(&on)});
    if (!copy) return;
    copy->Play();
    Destroy(Ref<SceneObject>(&copy->GetObject()), cloudLifetime);
}

} // namespace topfloor
