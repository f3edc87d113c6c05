#pragma once

#include <memory>
#include <vector>

#include "engine/core/Service.h"
#include "engine/scene/SceneObject.h"

namespace topfloor {

/// Keeps destroyed objects callable for as long as something can reach them, and then frees them. Assets made at run
/// time lie here from the start, since they go by the same rule.
///
/// A Ref keeps its object unless it is itself held by something unreachable: as a member, in a listed field, or as the
/// owner of a listener to a member event. Any other Ref counts as reachable. So a class that is made by the thousand
/// and keeps Refs to its own parts in an unlisted container or a closure should drop them in OnDestroy.
class Graveyard : public Service {
public:
    /// Marks an object destroyed, with its components and descendants if it has any.
    static void MarkDestroyed(Object& object);
    /// Empties every Ref to the same. No destructor may then reach one that is half gone.
    static void Expire(Object& object);

    /// Takes a hierarchy that has left its scene, or a component that has left its object.
    void Bury(std::unique_ptr<Object> remains);
    void KeepWhileUsed(std::unique_ptr<Object> asset);

    /// Frees what nothing can reach. No game code may be on the stack.
    void Collect();
    /// Frees all that was destroyed in a scene, reachable or not.
    void Clear(const Scene& scene);
    void ClearAll();

    /// How many hierarchies, components and assets are kept.
    std::size_t Size() const { return graves.size(); }

private:
    struct Grave {
        std::unique_ptr<Object> remains;
        /// A lone component needs the object that it was on.
        Ref<SceneObject> host;
    };

    static std::vector<Object*> MembersOf(Object& remains);
    std::vector<bool> FindReachable() const;
    void FreeAllBut(const std::vector<bool>& spared);

    std::vector<Grave> graves;
};

} // namespace topfloor
