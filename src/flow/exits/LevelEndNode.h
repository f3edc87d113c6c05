#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "combat/IEnterEndNode.h"
#include "framework/SingletonTimer.h"

namespace topfloor {

class Material;
class MeshRenderer;

class EnemyFSM;

/// The level's one exit, through which the agent, and whatever follows it, leaves. It decides when the agent may go
/// in, walks every unit it takes along its waypoints to its place, and tells the game when the agent has gone inside
/// (`eventEnter`) and when the exit leaves (`eventRise`).
///
/// On entry, the listeners of `eventEnter` run first (they take their units inside and may set ManualRise), and then
/// the concrete exit's SetupAfterEnterEvent, which thus sees every unit and the final hold.
class LevelEndNode : public SingletonMono<LevelEndNode> {
public:
    static void Describe(Fields<LevelEndNode>& fields);

    static constexpr float longDistance = 20;
    static constexpr float setupFailedTime = 5;

    struct EndNodeUser {
        Ref<IEnterEndNode> unit;
        float delay = 0;
    };

    /// The agent asks to go in.
    void GoInside();
    /// Opens or closes the exit to the agent; `problem` is what a closed one tells it.
    void Activate(bool isActivated, const std::string& problem);
    /// Registers the unit and walks it to the node's position plus `destinationLocalPos`, facing `destinationEulerY`.
    virtual void TakeUnitInside(IEnterEndNode& unit, Vec3 destinationLocalPos, float destinationEulerY,
                                bool additionalPoint, float speedUp, float delay);
    void LevelEnding();
    /// Lets a held exit leave.
    virtual void RiseManually() = 0;

    bool Activated() const { return activated; }
    bool Gone() const { return gone; }
    bool Hitting() const { return hitting; }
    const std::vector<EndNodeUser>& Users() const { return users; }

    Event<> eventEnter;
    Event<> eventRise;
    /// Set at entry, it keeps the exit open with its units inside until RiseManually.
    bool ManualRise = false;

protected:
    void Start() override;
    void Update() override;
    /// With the developer's tools on, marks the two waypoints that the agent walks through on the way in.
    void LateUpdate() override;

    virtual void SetupAfterEnterEvent() = 0;
    /// The agent was turned away: by default the display flies up what the exit told it.
    virtual void SetupOnFailedEnter(const std::string& problem);
    virtual void UpdateActivity() = 0;

    /// Turns the floor arrows up, in `open`, while the exit takes the agent, and down, in `closed`, while it does not.
    void PointArrows(const std::vector<Ref<MeshRenderer>>& arrows, const Ref<Material>& open,
                     const Ref<Material>& closed) const;
    /// The units inside, by their delays: the first to go in and the last.
    std::pair<Ref<IEnterEndNode>, Ref<IEnterEndNode>> FirstAndLastInside() const;

    bool activated = true;
    std::vector<EndNodeUser> users;

private:
    void OnTriggerEnter(Collider& other) override { OnContact(other); }
    void OnTriggerStay(Collider& other) override { OnContact(other); }
    void OnContact(Collider& other);
    void OnPreHit(EnemyFSM& target);
    void OnKill(EnemyFSM& killed);
    void StopHitting();

    static constexpr float waypointMarkSize = 0.5f;

    float charPos0Speed = 1;
    float charPos1Speed = 1;
    Vec3 relativeCharPos0{0};
    Vec3 relativeCharPos1{0};
    bool gone = false;
    bool hitting = false;
    float setupFailedTimer = 0;
    std::string deactivatedText;
    std::shared_ptr<SingletonTimer::Timer> hittingDisableTimer;
};

} // namespace topfloor
