#include "TouchPlayer.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include <fmt/ranges.h>

#include "ai/EnemyCollection.h"
#include "ai/EnemyFSM.h"
#include "ai/bosses/BossBaseFSM.h"
#include "ai/hostages/HostageAI.h"
#include "ai/senses/ConeTargetingFSM.h"
#include "combat/Damageable.h"
#include "combat/player/AttackerModule.h"
#include "combat/player/Character.h"
#include "combat/player/FloatingJoystick.h"
#include "combat/player/KeyOnCharacter.h"
#include "combat/player/PlayerControls2.h"
#include "combat/player/PlayerStatsHandler.h"
#include "combat/weapons/WeaponGameplay.h"
#include "engine/core/Log.h"
#include "engine/core/Names.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "flow/bosses/BossFightController.h"
#include "flow/camera/CameraController2.h"
#include "flow/exits/HelicopterAnim.h"
#include "flow/exits/LevelEndNode.h"
#include "flow/levels/GameConnector.h"
#include "flow/levels/LevelEndFunctions.h"
#include "flow/levels/LevelManager.h"
#include "flow/levels/LevelStart.h"
#include "flow/modes/GameModeController.h"
#include "flow/props/DoorScript.h"
#include "flow/props/KeyPickup.h"
#include "ui/hud/UIConnector.h"
#include "ui/hud/UIController.h"
#include "ui/shop/UIProposalScreen.h"

namespace topfloor {
namespace {

/// The steering finger, and the one that taps; they are never down together.
constexpr int steeringFinger = 0;
constexpr int tappingFinger = 1;
/// How far the finger drags, in screen widths: past the stick's full-speed radius.
constexpr float fullDrag = 0.17f;
/// Where the steering finger goes down, as a share of the screen: low in the middle, clear of the buttons.
constexpr Vec2 steeringSpot{0.5f, 0.28f};
/// How long a button must have been on screen before it is tapped: a person reads before tapping, and screens that
/// slide in take a moment to settle.
constexpr float readingTime = 0.9f;
constexpr int tapLength = 3;
/// Re-plans the way this often, and whenever the goal moves this far.
constexpr float replanEvery = 0.25f;
constexpr float replanDistance = 0.75f;
/// A corner counts as reached this near.
constexpr float cornerReach = 0.35f;
/// A guard nearer than the weapon's reach by this much is shot before it can aim.
constexpr float safeShotMargin = 0.5f;
/// How long a careful player waits for a cone to turn before going anyway.
constexpr float patience = 6;
/// A reckless player heads this far in front of a guard while it is further off than `frontApproach`.
constexpr float frontDistance = 2;
constexpr float frontApproach = 3.5f;
/// How long a careful player goes on regardless once its patience has run out.
constexpr float boldness = 3;
/// How long a guard is chased before the player turns to other things.
constexpr float chaseLimit = 15;
/// Progress less than this in `stuckTime` counts as being stuck, which a short push in another direction cures.
constexpr float stuckDistance = 0.25f;
constexpr float stuckTime = 1.5f;
constexpr float nudgeTime = 0.5f;
/// Short of the exit by this much, the agent lets its followers catch up before going in: the exit walks them in on a
/// straight line from wherever they are, through walls if they are in another room.
constexpr float gatherDistance = 3.2f;
/// A follower counts as caught up within this of the agent, and this much more per place further back in the queue.
constexpr float followerReach = 1.6f;
constexpr float followerSpacing = 0.9f;
/// Where walking takes the agent into an exit: the middle of its trigger, on the floor. An elevator's cabin lies behind
/// doors that were shut when the walkable mesh was baked, so a way planned into the cabin itself is never complete: it
/// ends wherever the search came nearest, which may be a room away from the doors.
Vec3 EntryPoint(const LevelEndNode& exit) {
    const Transform& transform = exit.GetTransform();
    for (const Ref<BoxCollider>& trigger : exit.GetObject().GetComponents<BoxCollider>()) {
        if (!trigger->IsTrigger()) continue;
        Vec3 entry = transform.TransformPoint(trigger->Center());
        entry.y = transform.Position().y;
        return entry;
    }
    return transform.Position();
}

/// The saved count of the soft currency.
constexpr std::string_view moneyKey = "G_Money";
/// The longest the agent waits for its followers.
constexpr float gatherPatience = 8;

/// Words in a button's name, best first, that say what a player who wants to go on taps; an offer's card is taken
/// once per offer.
constexpr std::array preferred = {"continue", "revive", "claim", "collect", "take", "next", "play",    "start",
                                  "close",    "later",  "no",    "skip",    "ok",   "tap",  "restart", "again"};
/// What is never tapped: by the button's name, the store page of the rating, shops, outfits and an offer's reroll; by
/// the panel that it lies on, settings, the pause, the developer's panel, and an advert, which is watched to its end.
constexpr std::array avoidedNames = {"rate",      "shop",    "outfit", "custom", "sound",
                                     "vibration", "setting", "pause",  "reroll"};
constexpr std::array avoidedPanels = {"setting", "pause", "debug", "advert"};
/// A button named just so pays with an advert: an offer's further take.
constexpr std::string_view advertButton = "ad";
/// The offer's free take.
constexpr std::string_view takeWord = "take";
/// What pays with money, which a buying player taps first.
constexpr std::string_view buyWord = "buy";

bool Says(const std::string& text, std::string_view word) {
    return text.find(word) != std::string::npos;
}

std::string Lower(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

Vec2 Flat(Vec3 v) {
    return {v.x, v.z};
}

/// A direction laid flat on the floor, at its full length.
Vec3 Flat3(Vec3 v) {
    const Vec2 flat = Flat(v);
    return Length(flat) < 1e-4f ? Vec3(0) : Vec3(flat.x, 0, flat.y) / Length(flat);
}

/// The middle of a button on the screen, when a tap there would reach it and nothing above it.
std::optional<Vec2> TapPoint(const Button& button) {
    const auto* rect = dynamic_cast<const RectTransform*>(&button.GetTransform());
    if (!rect) return std::nullopt;
    const std::array<Vec3, 4> corners = rect->WorldCorners();
    const Vec2 middle = (Vec2(corners[0]) + Vec2(corners[2])) * 0.5f;
    if (middle.x < 0 || middle.y < 0 || middle.x > Screen::Width() || middle.y > Screen::Height()) return std::nullopt;
    const std::optional<UiHit> hit = Use<Canvases>().Raycast(middle);
    if (!hit || !hit->graphic) return std::nullopt;
    const Transform& caught = hit->graphic->GetTransform();
    if (&caught != &button.GetTransform() && !caught.IsChildOf(button.GetTransform())) return std::nullopt;
    return middle;
}

} // namespace

TouchPlayer::TouchPlayer(Options options) : options(options) {}

bool TouchPlayer::InPlay() const {
    if (!GameConnector::instance || !LevelStart::instance || !LevelEndFunctions::instance) return false;
    if (!LevelStart::instance->GameStarted() || LevelEndFunctions::instance->GameplayEnded()) return false;
    const Ref<PlayerStatsHandler>& stats = GameConnector::PlayerStats();
    const Ref<Character>& body = GameConnector::Player();
    if (!stats || !body || stats->Dead() || !body->IsEnabled()) return false;
    // A stick that is gone or held, as during a boss's introduction, takes no steering: a person lets go and waits.
    const Ref<FloatingJoystick> stick = UIController::instance ? UIController::instance->Joystick() : nullptr;
    if (stick && (!stick->GetObject().IsActive() || stick->blockInput)) return false;
    const Ref<PlayerControls2>& controls = GameConnector::PlayerControls();
    return !controls || controls->IsEnabled();
}

void TouchPlayer::NoteOutcomes() {
    const Ref<LevelEndFunctions> ends = LevelEndFunctions::instance;
    if (!ends) return;
    if (ends.Get() != levelEnd) {
        // A new level: forget the last one's plans.
        levelEnd = ends.Get();
        counted = false;
        flownOff = false;
        gathering = 0;
        offerSeen = false;
        triedBuying.clear();
        wasDead = false;
        corners.clear();
        givenUp.clear();
        chased.clear();
        chosenGuard = nullptr;
        chosenCage = nullptr;
        goal = Goal::None;
        modeName = LevelManager::instance ? std::string(EnumName(LevelManager::instance->GetGameModeType())) : "";
        const int contract = LevelManager::instance ? LevelManager::instance->CurrentPack() : 0;
        if (contracts.empty() || contracts.back().contract != contract) contracts.push_back({.contract = contract});
    }
    const Ref<PlayerStatsHandler>& stats = GameConnector::instance ? GameConnector::PlayerStats() : nullptr;
    const bool dead = stats && stats->Dead();
    if (stats && !contracts.empty()) {
        float& lowest = contracts.back().lowestHealth;
        lowest = std::min(lowest, dead ? 0.f : stats->Health() + stats->Armor());
    }
    if (dead && !wasDead) {
        ++deaths;
        if (!contracts.empty()) ++contracts.back().deaths;
        Log::Info("playtest: the agent died in {}", Scenes::Active()->Path());
    }
    wasDead = dead;
    // A shop room has no play: it is got through once its offer has come and gone.
    bool offerDone = false;
    if (modeName == EnumName(GameModeType::Shop) && UIConnector::instance) {
        const Ref<UIProposalScreen> offer = UIConnector::GetProposalScreen();
        const bool showing = offer && offer->GetObject().IsActive();
        offerDone = offerSeen && !showing;
        offerSeen = offerSeen || showing;
    }
    if (!counted && (ends->GameplayEnded() || offerDone) && !dead) {
        counted = true;
        ++levelsWon;
        if (!contracts.empty()) {
            ++contracts.back().levelsWon;
            contracts.back().money = Prefs::GetInt(moneyKey, 0);
        }
        continuedIn.clear();
        // The rules that the level ran under, which a boss's arena gets from what it holds.
        std::string mode = modeName.empty() ? "Default" : modeName;
        const Ref<GameModeController>& rules = GameModeController::instance;
        if (rules && rules->Active()) mode = std::string(EnumName(rules->GetActiveModeType()));
        ++modes[mode];
        const Ref<BossBaseFSM> boss =
            BossFightController::instance ? BossFightController::instance->GetBoss() : nullptr;
        if (boss && boss->GetDamageable() && boss->GetDamageable()->Died()) ++bosses[boss->ID()];
        // The freed hostages that went in with the agent: the exit has switched each one's own following off.
        int walkedIn = 0;
        for (const Ref<HostageAI>& hostage : FindComponents<HostageAI>()) {
            if (!hostage->IsEnabled() && !hostage->Died() && hostage->State() == HostageAI::HostageState::Free)
                ++walkedIn;
        }
        hostagesOut += walkedIn;
        // Where the level lies in the campaign, so that a reader of the log knows what the save must hold from now.
        const Ref<LevelManager>& levels = LevelManager::instance;
        Log::Info("playtest: won {} with {} hostages after {:.1f} s, floor {} of contract {}", Scenes::Active()->Path(),
                  walkedIn, Time::SinceSceneLoad(), levels ? levels->CurrentLevel() : 0,
                  levels ? levels->CurrentPack() : 0);
    }
    if (counted && !flownOff) {
        const Ref<HelicopterAnim> helicopter = FindComponent<HelicopterAnim>();
        if (helicopter && !helicopter->Idle()) {
            flownOff = true;
            ++helicopterFlights;
            Log::Info("playtest: the helicopter flew off from {}", Scenes::Active()->Path());
        }
    }
}

void TouchPlayer::Frame(float deltaTime) {
    NoteOutcomes();
    if (tapFrames > 0) {
        if (--tapFrames == 0) Input::ReleaseFinger(tappingFinger);
        return;
    }
    if (InPlay()) {
        // Back in play after a death: the last choice made on the death screen was the way out.
        if (!wayOut.empty()) waysOut.push_back(std::exchange(wayOut, {}));
        screenCalm = 0;
        Steer(deltaTime);
    } else {
        Lift();
        TapScreens(deltaTime);
    }
}

std::string TouchPlayer::Doing() const {
    constexpr std::array names = {"the key", "a door", "a guard", "a hostage", "the exit", "nothing"};
    std::string doing =
        fmt::format("last heading for {} at ({:.1f}, {:.1f}) from ({:.1f}, {:.1f})", names[static_cast<int>(goal)],
                    lastTarget.x, lastTarget.z, lastAgent.x, lastAgent.z);
    if (InPlay()) return doing;
    // Out of play: what a person would see to tap.
    std::vector<std::string> buttons;
    for (const Ref<Button>& button : FindComponents<Button>()) {
        if (button->IsEnabled() && button->IsInteractable() && TapPoint(*button))
            buttons.push_back(button->GetObject().Path());
    }
    return fmt::format("{}, out of play with {} on the screen", doing,
                       buttons.empty() ? std::string("no button") : fmt::format("{}", fmt::join(buttons, ", ")));
}

void TouchPlayer::Lift() {
    if (fingerDown) Input::ReleaseFinger(steeringFinger);
    fingerDown = false;
}

void TouchPlayer::Hold(Vec2 drag) {
    const Vec2 screen = Screen::Size();
    if (!fingerDown) {
        fingerOrigin = screen * steeringSpot;
        Input::PressFinger(steeringFinger, fingerOrigin);
        fingerDown = true;
        return;
    }
    Input::MoveFinger(steeringFinger, fingerOrigin + drag * screen.x);
}

void TouchPlayer::TapScreens(float deltaTime) {
    struct Candidate {
        Vec2 point;
        std::string name;
        std::string path;
        int rank;
    };
    // A level continued once is restarted at its next death, so that a level too hard to live through still ends.
    const bool continuedHere = !continuedIn.empty() && continuedIn == Scenes::Active()->Path();
    std::optional<Candidate> best;
    bool offerShown = false;
    for (const Ref<Button>& button : FindComponents<Button>()) {
        if (!button->IsEnabled() || !button->IsInteractable()) continue;
        const std::string name = Lower(button->GetObject().Name());
        const std::string path = Lower(button->GetObject().Path());
        if (name == advertButton) continue;
        if (Says(name, takeWord)) {
            offerShown = true;
            if (tookOffer) continue;
        }
        const bool buys = options.buying && Says(name, buyWord);
        if (buys && triedBuying.contains(path)) continue;
        if ((!buys && std::ranges::any_of(avoidedNames, [&](const char* word) { return Says(name, word); })) ||
            std::ranges::any_of(avoidedPanels, [&](const char* word) { return Says(path, word); }))
            continue;
        const std::optional<Vec2> point = TapPoint(*button);
        if (!point) continue;
        int rank = static_cast<int>(preferred.size());
        for (int i = 0; i < static_cast<int>(preferred.size()); ++i) {
            if (Says(name, preferred[static_cast<std::size_t>(i)])) {
                rank = i;
                break;
            }
        }
        if (buys) rank = -1;
        // Once a level has been continued, the next death takes the other way out.
        if (continuedHere && (Says(name, "continue") || Says(name, "revive")))
            rank = static_cast<int>(preferred.size()) + 1;
        if (!best || rank < best->rank) best = Candidate{*point, name, path, rank};
    }
    // A new offer may be taken from once its cards are gone.
    if (!offerShown) tookOffer = false;
    if (!best) {
        screenCalm = 0;
        return;
    }
    screenCalm += deltaTime;
    if (screenCalm < readingTime) return;
    screenCalm = 0;
    if (wasDead) {
        const bool continuing = Says(best->name, "continue") || Says(best->name, "revive");
        if (continuing) continuedIn = Scenes::Active()->Path();
        if (continuing) wayOut = "continue";
        if (Says(best->name, "restart") || Says(best->name, "again") || Says(best->name, "lose")) wayOut = "restart";
    }
    if (Says(best->name, takeWord)) tookOffer = true;
    if (best->rank < 0) triedBuying.insert(best->path);
    Log::Info("playtest: tapping {}", best->path);
    Input::PressFinger(tappingFinger, best->point);
    tapFrames = tapLength;
}

TouchPlayer::Goal TouchPlayer::Choose(Vec3 agent, Vec3& target) {
    const Ref<KeyOnCharacter>& carrier = GameConnector::PlayerKeyOnChar();
    const bool hasKey = carrier && carrier->hasKey;
    std::vector<Ref<DoorScript>> closed;
    for (const Ref<DoorScript>& door : FindComponents<DoorScript>()) {
        if (!door->Opened()) closed.push_back(door);
    }
    if (!closed.empty() && !hasKey) {
        for (const Ref<KeyPickup>& key : FindComponents<KeyPickup>()) {
            if (carrier && carrier->Key().Get() == &key->GetObject()) continue;
            target = key->GetTransform().Position();
            return Goal::Key;
        }
    }
    if (!closed.empty() && hasKey) {
        const auto nearest = std::ranges::min_element(
            closed, {}, [&](const Ref<DoorScript>& door) { return Length(door->GetTransform().Position() - agent); });
        target = (*nearest)->GetTransform().Position();
        return Goal::Door;
    }
    // The guards first, nearest by the way there; the ones that could not be reached are left.
    if (EnemyCollection::instance) {
        float nearest = 1e9f;
        const EnemyFSM* found = nullptr;
        for (const Ref<EnemyFSM>& enemy : EnemyCollection::AllEnemies()) {
            if (!enemy || !enemy->GetObject().IsActive() || enemy->GetDamageable()->Died()) continue;
            if (std::ranges::find(givenUp, enemy.Get()) != givenUp.end()) continue;
            const float distance = Length(Flat(enemy->GetTransform().Position() - agent));
            if (distance < nearest) nearest = distance, found = enemy.Get();
        }
        if (found) {
            chosenGuard = found;
            chosenBoss = dynamic_cast<const BossBaseFSM*>(found) != nullptr;
            const Transform& guard = found->GetTransform();
            target = guard.Position();
            // A reckless player comes at a guard from where it looks, not round its back.
            if (options.reckless && nearest > frontApproach) target += Flat3(guard.Forward()) * frontDistance;
            return Goal::Guard;
        }
    }
    chosenGuard = nullptr;
    // Then the caged hostages, nearest first, so that the floor's exit opens and the freed come along; the ones that
    // could not be reached are left.
    float nearestCage = 1e9f;
    const HostageAI* cage = nullptr;
    for (const Ref<HostageAI>& hostage : FindComponents<HostageAI>()) {
        if (!hostage->IsEnabled() || hostage->Died() || hostage->State() != HostageAI::HostageState::Locked) continue;
        if (std::ranges::find(givenUp, hostage.Get()) != givenUp.end()) continue;
        const Vec3 at = hostage->GetTransform().Position();
        const float distance = Length(Flat(at - agent));
        if (distance < nearestCage) nearestCage = distance, target = at, cage = hostage.Get();
    }
    if (cage) {
        chosenCage = cage;
        return Goal::Hostage;
    }
    chosenCage = nullptr;
    for (const Ref<LevelEndNode>& exit : FindComponents<LevelEndNode>()) {
        target = exit->GetTransform().Position();
        exitEntry = EntryPoint(*exit);
        return Goal::Exit;
    }
    return Goal::None;
}

Vec3 TouchPlayer::NextWaypoint(Vec3 agent, Vec3 target) {
    replanIn -= 1.f / 60;
    if (replanIn <= 0 || Length(target - plannedFor) > replanDistance || corners.empty()) {
        replanIn = replanEvery;
        plannedFor = target;
        corners.clear();
        NavMeshPath path;
        NavMesh& mesh = Use<NavMesh>();
        if (mesh.HasData()) {
            const NavMeshHit from = mesh.SamplePosition(agent, 1.5f);
            const NavMeshHit to = mesh.SamplePosition(target, 2.5f);
            if (from.hit && mesh.CalculatePath(from.position, to.hit ? to.position : target, NavMesh::allAreas, path))
                corners = path.corners;
        }
        // Past the end of a way that stops short, such as at a door that has opened since the floor was baked.
        corners.push_back(target);
    }
    while (corners.size() > 1 && Length(Flat(corners.front() - agent)) < cornerReach) corners.erase(corners.begin());
    return corners.front();
}

bool TouchPlayer::FollowersBehind(Vec3 agent) const {
    for (const Ref<HostageAI>& hostage : FindComponents<HostageAI>()) {
        if (!hostage->IsEnabled() || hostage->Died() || hostage->State() != HostageAI::HostageState::Free) continue;
        const float reach = followerReach + followerSpacing * static_cast<float>(hostage->GetIndex() + 1);
        if (Length(Flat(hostage->GetTransform().Position() - agent)) > reach) return true;
    }
    return false;
}

bool TouchPlayer::Watched(Vec3 point) const {
    if (!EnemyCollection::instance) return false;
    const Ref<AttackerModule>& attacker = GameConnector::PlayerAttacker();
    const float safeShotDistance =
        attacker && attacker->Weapon() ? attacker->Weapon()->AttackDistance() - safeShotMargin : 0.f;
    for (const Ref<EnemyFSM>& enemy : EnemyCollection::AllEnemies()) {
        if (!enemy || !enemy->GetObject().IsActive() || enemy->GetDamageable()->Died()) continue;
        const Ref<ConeTargetingFSM> cone = enemy->GetObject().GetComponent<ConeTargetingFSM>();
        if (!cone || !cone->IsEnabled()) continue;
        if (Length(Flat(enemy->GetTransform().Position() - point)) < safeShotDistance) continue;
        if (cone->InShootRange(point + Vec3(0, 1, 0))) return true;
    }
    return false;
}

void TouchPlayer::Steer(float deltaTime) {
    const Vec3 agent = GameConnector::Player()->GetTransform().Position();
    Vec3 target{};
    const Goal chosen = Choose(agent, target);
    lastAgent = agent;
    lastTarget = target;
    if (chosen != goal) corners.clear();
    goal = chosen;
    if (goal == Goal::None) {
        Lift();
        return;
    }
    // A boss is never left: its death is the only way off its floor, however long the fight and the way to it take.
    if (goal == Goal::Guard && !chosenBoss && (chased[chosenGuard] += deltaTime) > chaseLimit) {
        Log::Info("playtest: leaving a guard that could not be reached");
        givenUp.push_back(chosenGuard);
        chosenGuard = nullptr;
        return;
    }
    if (goal == Goal::Hostage && (chased[chosenCage] += deltaTime) > chaseLimit) {
        Log::Info("playtest: leaving a hostage that could not be reached");
        givenUp.push_back(chosenCage);
        chosenCage = nullptr;
        return;
    }

    // Near the exit, the freed hostages are let catch up first.
    if (goal == Goal::Exit && Length(Flat(target - agent)) < gatherDistance && FollowersBehind(agent) &&
        gathering < gatherPatience) {
        gathering += deltaTime;
        Lift();
        return;
    }
    if (goal != Goal::Exit) gathering = 0;

    const Vec3 waypoint = NextWaypoint(agent, goal == Goal::Exit ? exitEntry : target);
    Vec2 direction = Flat(waypoint - agent);
    if (Length(direction) < 1e-3f) direction = Flat(target - agent);
    direction = Normalized(direction);

    // Stuck against something that the way does not know: push sideways for a moment.
    if (nudgeFor > 0) {
        nudgeFor -= deltaTime;
        direction = nudge;
    } else if (Length(Flat(agent - lastProgressAt)) > stuckDistance) {
        lastProgressAt = agent;
        stuckFor = 0;
    } else if (fingerDown && (stuckFor += deltaTime) > stuckTime) {
        stuckFor = 0;
        nudgeFor = nudgeTime;
        nudge = Vec2(-direction.y, direction.x) * ((levelsWon + deaths) % 2 == 0 ? 1.f : -1.f);
    }

    if (!options.reckless && (bold -= deltaTime) <= 0) {
        // A careful player lets a cone sweep past before stepping into it, unless already seen; one that has waited
        // its patience out goes on for a while without stopping again.
        const Vec3 ahead = agent + Vec3(direction.x, 0, direction.y) * 1.2f;
        if (!Watched(agent) && Watched(ahead)) {
            if ((waiting += deltaTime) < patience) {
                Lift();
                return;
            }
            bold = boldness;
        }
    }
    waiting = 0;

    // The stick turns the drag by the camera's yaw; the drag is turned back the other way.
    const float yaw = CameraController2::instance ? CameraController2::instance->angX : 0;
    const float radians = glm::radians(yaw);
    const Vec2 forward(std::sin(radians), std::cos(radians));
    const Vec2 right(std::cos(radians), -std::sin(radians));
    Hold(Vec2(glm::dot(direction, right), glm::dot(direction, forward)) * fullDrag);
}

} // namespace topfloor
