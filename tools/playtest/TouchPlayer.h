#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/SceneObject.h"

namespace topfloor {

/// A player who acts only by touching the screen: one finger steers the agent, taps press the buttons of the screens
/// that come up. It looks at the world to plan, as a person looks at the screen: where the agent, the guards and
/// their cones, the key, the doors and the exit are, and the walkable floor between them.
class TouchPlayer {
public:
    struct Options {
        /// Straight at the guards, never waiting for a cone to turn away.
        bool reckless = false;
        /// Taps first whatever is bought with money, outfits too; the game refuses what the money does not cover.
        bool buying = false;
    };

    /// One contract as it was played.
    struct ContractPlay {
        /// Its number in the campaign: 0 is the tutorial's.
        int contract = 0;
        int levelsWon = 0;
        int deaths = 0;
        /// The least health and armour the agent had left in it.
        float lowestHealth = 1e9f;
        /// The gold held when its last level was won.
        int money = 0;
    };

    explicit TouchPlayer(Options options);

    /// Looks, decides and moves the finger for the frame about to be played.
    void Frame(float deltaTime);
    /// Lifts whatever finger is down.
    void Lift();

    int LevelsWon() const { return levelsWon; }
    int Deaths() const { return deaths; }
    /// Levels won, by the name of the mode that they were played under.
    const std::map<std::string, int>& Modes() const { return modes; }
    /// Bosses that lay dead when their level was won, by table id.
    const std::map<std::string, int>& Bosses() const { return bosses; }
    /// Freed hostages that went into an exit with the agent, over all the levels won.
    int HostagesOut() const { return hostagesOut; }
    /// Levels left by helicopter: it flew off with the agent and the freed.
    int HelicopterFlights() const { return helicopterFlights; }
    /// How the player got back into play after each death: "continue" or "restart".
    const std::vector<std::string>& WaysOut() const { return waysOut; }
    /// What the player was last doing in play, in words: what it headed for, where, and from where.
    std::string Doing() const;
    /// The contracts played, in order.
    const std::vector<ContractPlay>& Contracts() const { return contracts; }

private:
    enum class Goal { Key, Door, Guard, Hostage, Exit, None };

    /// The steering finger, and the one that taps; they are never down together.
    static constexpr int steeringFinger = 0;
    static constexpr int tappingFinger = 1;

    /// True while the agent can be steered.
    bool InPlay() const;
    void NoteOutcomes();
    void Steer(float deltaTime);
    /// Taps the best button on screen, if one has been on screen long enough to be meant.
    void TapScreens(float deltaTime);
    /// Where the agent should head now, and what for.
    Goal Choose(Vec3 agent, Vec3& target);
    /// The point to run at on the way to `target`: the next corner of the walkable way there, or the target itself
    /// beyond the end of the way when a door that the mesh does not know of stands open.
    Vec3 NextWaypoint(Vec3 agent, Vec3 target);
    /// Whether a freed hostage still trails too far behind to be walked in with the agent.
    bool FollowersBehind(Vec3 agent) const;
    /// Whether standing at `point` would put the agent in the sight of a guard too far off to be shot first.
    bool Watched(Vec3 point) const;
    void Hold(Vec2 drag);

    Options options;
    bool fingerDown = false;
    Vec2 fingerOrigin{};
    /// A tap in progress: frames left until the finger lifts.
    int tapFrames = 0;
    float screenCalm = 0;
    /// A card of the offer on screen has been taken; the others cost an advert.
    bool tookOffer = false;
    /// The buy buttons tapped on this level, each once: one that the money did not cover stays there.
    std::set<std::string> triedBuying;
    /// The choice taken on the death screen, until play resumes.
    std::string wayOut;

    // What the level looked like last frame.
    const void* levelEnd = nullptr;
    bool counted = false;
    /// The helicopter of the present level has been seen to leave.
    bool flownOff = false;
    /// The offer of the present shop room has been on screen.
    bool offerSeen = false;
    bool wasDead = false;
    /// The level last continued after a death, until it is won.
    std::string continuedIn;
    std::string modeName;

    // Planning.
    std::vector<Vec3> corners;
    float replanIn = 0;
    Vec3 plannedFor{1e9f};
    Goal goal = Goal::None;
    Vec3 lastAgent{0};
    Vec3 lastTarget{0};
    /// Where the chosen exit takes the agent in.
    Vec3 exitEntry{0};
    const void* chosenGuard = nullptr;
    bool chosenBoss = false;
    const void* chosenCage = nullptr;
    /// How long each guard or cage of the level has been gone for, over all the times it was chosen.
    std::map<const void*, float> chased;
    std::vector<const void*> givenUp;
    float waiting = 0;
    /// While above zero, the careful player does not stop for cones.
    float bold = 0;
    /// How long the agent has stood short of the exit for its followers.
    float gathering = 0;
    Vec3 lastProgressAt{0};
    float stuckFor = 0;
    float nudgeFor = 0;
    Vec2 nudge{};

    int levelsWon = 0;
    int hostagesOut = 0;
    int helicopterFlights = 0;
    int deaths = 0;
    std::map<std::string, int> modes;
    std::map<std::string, int> bosses;
    std::vector<std::string> waysOut;
    std::vector<ContractPlay> contracts;
};

} // namespace topfloor
