#pragma once

#include <map>

#include "engine/core/Service.h"
#include "engine/routine/Routine.h"

namespace topfloor {

/// Runs the routines that were started, oldest first. Only the engine has business with it.
class Routines : public Service {
public:
    RoutineHandle Start(Object& owner, Routine routine);
    bool IsRunning(RoutineHandle handle) const;
    void Stop(RoutineHandle handle);
    void StopAllOf(const Object& owner);

    void AdvanceAfterUpdate() { AdvanceAll(false); }
    void AdvanceAtEndOfFrame();
    /// Frees the routines that are over. None may be on the stack.
    void Sweep();

    int NextFrameToEnd() const { return lastFrameEnded + 1; }
    /// Whether the routine that is being advanced was stopped on the way.
    bool IsCurrentStopped() const { return current && current->stopped; }

private:
    struct Entry {
        bool IsOver() const { return stopped || !owner || routine.IsDone(); }

        Ref<Object> owner;
        Routine routine;
        bool stopped = false;
    };

    void AdvanceAll(bool endOfFrame);
    template <class Work>
    void Run(Entry& entry, Work work);

    /// By id. A map, because a routine may start another while it is being advanced.
    std::map<std::uint64_t, Entry> entries;
    const Entry* current = nullptr;
    std::uint64_t lastId = 0;
    int lastFrameEnded = 0;
};

} // namespace topfloor
