#pragma once

#include "engine/core/Event.h"
#include "engine/core/Time.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Transform.h"

namespace topfloor {

class Collider;
class Collider2D;
struct Collision;
struct Collision2D;

/// The base of the game's components: it takes part in the frame, and runs routines.
class Behaviour : public Component {
public:
    /// Runs the routine's first step at once. It stops when this object is deactivated or this component destroyed,
    /// and goes on while the component is merely disabled. On an inactive object it does not start.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

private:
    friend class Lifecycle;
    friend class ContactReports;

    // Private, so that no override can call them: reaching one tells the engine that it need not call again.

    /// Runs once, before the first update, and only when enabled.
    virtual void Start() {}
    virtual void FixedUpdate() { wantsFixedUpdate = false; }
    virtual void Update() { wantsUpdate = false; }
    virtual void LateUpdate() { wantsLateUpdate = false; }

    // Contacts, reported after the physics step in which they began, went on or ended. They reach disabled
    // components too. A collision names the other side; a trigger's hook gets the other collider.
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter2D(const Collision2D&) {}
    virtual void OnCollisionStay2D(const Collision2D&) {}
    virtual void OnCollisionExit2D(const Collision2D&) {}
    virtual void OnTriggerEnter2D(Collider2D&) {}
    virtual void OnTriggerStay2D(Collider2D&) {}
    virtual void OnTriggerExit2D(Collider2D&) {}

    bool wantsFixedUpdate = true;
    bool wantsUpdate = true;
    bool wantsLateUpdate = true;
    bool started = false;
    /// Whether it is in one of Lifecycle's lists.
    bool listed = false;
    bool hasRoutines = false;
};

} // namespace topfloor
