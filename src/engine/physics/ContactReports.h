#pragma once

#include <map>

#include "engine/physics/Collision2D.h"
#include "engine/physics/PhysicsWorld.h"

namespace topfloor {

class Behaviour;

/// Two 2D colliders that touched in a step, told from the side with the lower serial number.
struct Touch2D {
    Ref<Collider2D> a;
    Ref<Collider2D> b;
    bool trigger = false;
    std::vector<ContactPoint2D> points;
    Vec2 relativeVelocity;
};

/// Tells the components on both sides of each contact that it began, went on or ended.
class ContactReports {
public:
    /// Compares this step's touches with the last step's, keeps this step's, and then reports.
    static void Deliver(std::map<PairKey, Touch>& touching, std::map<PairKey, Touch> found);
    static void Deliver2D(std::map<PairKey, Touch2D>& touching, std::map<PairKey, Touch2D> found);

private:
    enum class Moment { Enter, Stay, Exit };

    template <class Contact>
    struct Report {
        const Contact* touch;
        Moment moment;
    };
    /// This step's touches against the last step's, as reports of beginnings, continuations and ends.
    template <class Contact>
    static std::vector<Report<Contact>> Compare(const std::map<PairKey, Contact>& before,
                                                const std::map<PairKey, Contact>& found);
    template <class Contact>
    static void DeliverAll(std::map<PairKey, Contact>& touching, std::map<PairKey, Contact> found);

    /// Tells side `a` of the touch; the other side is told with `mirrored`.
    static void Tell(const Touch& touch, Moment moment, bool mirrored);
    static void Tell(const Touch2D& touch, Moment moment, bool mirrored);
    static void Call(Behaviour& behaviour, Moment moment, const Collision2D& collision);
    static void Call(Behaviour& behaviour, Moment moment, Collider2D& other);
    static void Call(Behaviour& behaviour, Moment moment, const Collision& collision);
    static void Call(Behaviour& behaviour, Moment moment, Collider& other);
};

} // namespace topfloor
