#pragma once

#include <string>
#include <vector>

#include "ai/EnemyFSM.h"
#include "ai/senses/HearAlertMarkerModFSM.h"
#include "ai/senses/TargetingModFSM.h"
#include "combat/Units.h"

namespace topfloor {

/// A movement module that writes what its master does to it.
class DiaryMovement : public MovementModFSM {
public:
    void Act(float) override { diary.push_back("act"); }
    void Interrupt() override { diary.push_back("interrupt"); }
    bool isFinished() override { return false; }
    void Disable() override { diary.push_back("disable"); }
    float GetPrevAng() override { return 0; }

    std::vector<std::string> diary;
};

/// A hearing module that writes down the alarms and noises that reach it.
class DiaryHearing : public HearAlertMarkerModFSM {
public:
    void Act(float) override {}
    void Interrupt() override { diary.push_back("interrupt"); }
    bool isFinished() override { return false; }
    void Disable() override { diary.push_back("disable"); }
    bool CanHear(Vec3) override { return true; }
    void Hear(Vec3) override { diary.push_back("hear"); }
    void Alert(Vec3 position, bool retranslation) override {
        diary.push_back(retranslation ? "alert passed on" : "alert");
        alertedAt = position;
    }
    bool IsAlerted() override { return false; }

    std::vector<std::string> diary;
    Vec3 alertedAt{};
};

/// A shooting module that only counts its interruptions.
class DiaryShooting : public ShootingModFSM {
public:
    void Act(float) override {}
    void Interrupt() override { ++interrupts; }
    bool isFinished() override { return false; }
    void Disable() override {}
    void ResetFieldOfView() override {}

    int interrupts = 0;
};

/// The plainest enemy: its transition table only counts its frames.
class CountingEnemy : public EnemyFSM {
public:
    int cycles = 0;

protected:
    void Cycle(float) override { ++cycles; }
};

/// An enemy that only fights: its shooting module acts while it is current.
class Fighter : public EnemyFSM {
protected:
    void Cycle(float delta) override {
        if (current == shooting) shooting->Act(delta);
    }
};

/// Sees whatever unit it is told to.
class ToldTargeting : public TargetingModFSM {
public:
    void Setup(const std::shared_ptr<IDataProvider>&) override {}
    float GetDistance() override { return 10; }
    void Show(const Ref<IUnit>& unit) { currentTarget = unit; }
};

/// A unit of any role and vision factor, that dies when told.
class PlainUnit : public Behaviour, public IUnit {
public:
    static void Describe(Fields<PlainUnit>& fields) {
        fields.Add("role", &PlainUnit::role);
        fields.Add("factor", &PlainUnit::factor);
        fields.Add("velocity", &PlainUnit::velocity);
    }

    Event<IUnit&>& EventDeath() override { return eventDeath; }
    Vec3 Position() const override { return GetTransform().Position(); }
    Vec3 Velocity() const override { return velocity; }
    UnitRole Role() const override { return role; }
    Ref<Transform> HitBone() const override { return &GetTransform(); }
    float VisionReducement() const override { return factor; }
    void GetHit(float, Vec3) override { eventDeath(*this); }

    UnitRole role = UnitRole::Player;
    float factor = 1;
    Vec3 velocity{0};

private:
    Event<IUnit&> eventDeath;
};

} // namespace topfloor
