/*
 * Keeps the started routines by id and runs their steps, with exceptions caught and reported in
 * Run. Stopping only marks an entry, because the routine may be on the stack at that moment; Sweep
 * erases the marked and finished ones later.
 */
#include "engine/routine/Routines.h"

#include "engine/core/Guarded.h"
#include "engine/core/Time.h"

namespace topfloor {

template <class Work>
void Routines::Run(Entry& entry, Work work) {
    // A routine may start another in the middle of its step, so the outer entry is put back
    // afterwards for IsCurrentStopped.
    const Entry* outer = std::exchange(current, &entry);
    try {
        work();
    } catch (const std::exception& exception) {
        entry.stopped = true;
        ReportException(entry.owner.Target(), exception);
    }
    current = outer;
}

RoutineHandle Routines::Start(Object& owner, Routine routine) {
    const RoutineHandle handle(++lastId);
    // The entry is in the map before its first step, so a StopAllOf during that step reaches it.
    Entry& entry = entries.emplace(handle.id, Entry{owner, std::move(routine)}).first->second;
    Run(entry, [&] { entry.routine.Resume(); });
    return handle;
}

bool Routines::IsRunning(RoutineHandle handle) const {
    const auto found = entries.find(handle.id);
    return found != entries.end() && !found->second.IsOver();
}

void Routines::Stop(RoutineHandle handle) {
    if (const auto found = entries.find(handle.id); found != entries.end()) found->second.stopped = true;
}

void Routines::StopAllOf(const Object& owner) {
    for (auto& [id, entry] : entries) entry.stopped |= entry.owner == &owner;
}

void Routines::AdvanceAtEndOfFrame() {
    // Set before advancing, so that an EndOfFrame awaited during this pass waits for the next
    // frame.
    lastFrameEnded = Time::Frame();
    AdvanceAll(true);
}

void Routines::AdvanceAll(bool endOfFrame) {
    for (auto& [id, entry] : entries) {
        if (!entry.IsOver()) Run(entry, [&routine = entry.routine, endOfFrame] { routine.Advance(endOfFrame); });
    }
}

void Routines::Sweep() {
    std::erase_if(entries, [](const auto& entry) { return entry.second.IsOver(); });
}

} // namespace topfloor
