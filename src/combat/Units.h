#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Vector.h"
#include "engine/scene/Transform.h"
#include "framework/SingletonMono.h"

namespace topfloor {

/// What a unit is to those who target it. Used as a bit mask: a role mask is a plain 32-bit integer of these bits.
/// `None` shares no bit with any mask.
enum class UnitRole : std::int32_t { None = 0, Hostage = 1, Terrorist = 2, Player = 4 };

/// Anything that enemies target, chase, shoot or count: the agent, the enemies and the hostages.
class IUnit {
public:
    virtual ~IUnit() = default;

    /// Raised with the unit when it dies.
    virtual Event<IUnit&>& EventDeath() = 0;
    virtual Vec3 Position() const = 0;
    virtual Vec3 Velocity() const = 0;
    virtual UnitRole Role() const = 0;
    /// The bone that aimed shots and effects aim at.
    virtual Ref<Transform> HitBone() const = 0;
    /// A factor on the distance at which the unit is noticed.
    virtual float VisionReducement() const = 0;
    /// Takes a hit; the impulse pushes the body if the hit kills.
    virtual void GetHit(float damage, Vec3 killImpulse) = 0;
};

/// Anything that the player's weapons can hit. Implementers are scene components; their position is their transform's.
class ITargetable {
public:
    virtual ~ITargetable() = default;
    /// `hitDirection` points from the target back toward whoever dealt the hit; `impulse` pushes the body if the hit
    /// kills.
    virtual void Hit(float damage, Vec3 hitDirection, Vec3 impulse) = 0;
};

/// A veto that hit points ask before each hit. Implementers sit on the same object as the hit points.
class ICheckDamageImmunity {
public:
    virtual ~ICheckDamageImmunity() = default;
    virtual bool CanBeHit(Vec3 hitDirection) = 0;
};

/// The level's living units, in the order in which they came. A unit leaves when it dies.
class UnitsManager : public SingletonMono<UnitsManager> {
public:
    static void Describe(Fields<UnitsManager>&) {}

    /// Registers the unit once, and follows its death.
    void AddUnit(IUnit& unit);
    void RemoveUnit(IUnit& unit);
    void OnUnitDie(IUnit& unit) { RemoveUnit(unit); }

    /// The units whose role is in the mask and that lie within sqrt(`sqrDist`) × their own vision factor of the
    /// point, in registry order.
    std::vector<Ref<IUnit>> GetUnitsByRoleAndSqrDistance(std::int32_t roleMask, Vec3 position, float sqrDist) const;
    bool Contains(const IUnit& unit) const;

    static bool HasRoleInMask(UnitRole targetRole, std::int32_t targetsMask) {
        return (static_cast<std::int32_t>(targetRole) & targetsMask) != 0;
    }

    std::vector<Ref<IUnit>> units;

private:
    void Awake() override;
    std::vector<Ref<IUnit>>::const_iterator Find(const IUnit& unit) const;
};

} // namespace topfloor
