/*
 * Owns destroyed objects and run-time assets until nothing outside the graveyard leads to them.
 * Bury and KeepWhileUsed add graves; Collect finds which graves can still be reached through
 * handles and frees the rest, so graves that hold only each other go too. Clear and ClearAll free
 * without asking who still points there. All three end in FreeAllBut, which expires the handles
 * before the memory goes.
 */
#include "engine/scene/Graveyard.h"

#include <algorithm>
#include <cstdint>

#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

namespace topfloor {
namespace {

/// Tells which grave an address lies in.
class GraveMap {
public:
    void Add(const void* start, std::size_t size, std::size_t grave) {
        const auto address = reinterpret_cast<std::uintptr_t>(start);
        plots.push_back({address, address + size, grave});
    }

    /// Call it between adding and finding. A plot inside another adds nothing, and would hide it from the search.
    void Finish() {
        std::ranges::sort(plots, {}, &Plot::start);
        std::uintptr_t covered = 0;
        // Sorted plots 100 to 200, 120 to 140 and 300 to 310: the second ends before the 200
        // already covered and is dropped, the third stays.
        std::erase_if(
            plots, [&](const Plot& plot) { return plot.end <= std::exchange(covered, std::max(covered, plot.end)); });
    }

    std::optional<std::size_t> Find(const void* pointer) const {
        const auto address = reinterpret_cast<std::uintptr_t>(pointer);
        // Only the last plot that starts at or before the address can hold it. For 250, that is
        // the plot from 100 to 200, which ends too early, so there is none.
        const auto after = std::ranges::upper_bound(plots, address, {}, &Plot::start);
        if (after == plots.begin() || address >= std::prev(after)->end) return std::nullopt;
        return std::prev(after)->grave;
    }

private:
    struct Plot {
        std::uintptr_t start;
        std::uintptr_t end;
        std::size_t grave;
    };

    std::vector<Plot> plots;
};

} // namespace

Ref<Asset> AdoptAsset(std::unique_ptr<Asset> asset) {
    // The graveyard owns the asset before OnEnable runs, and this Ref on the stack counts as a use
    // from outside meanwhile.
    const Ref<Asset> adopted = *asset;
    Use<Graveyard>().KeepWhileUsed(std::move(asset));
    adopted->OnEnable();
    return adopted;
}

// A scene object brings all objects below it and their components; anything else stands alone.
std::vector<Object*> Graveyard::MembersOf(Object& remains) {
    const auto* root = dynamic_cast<SceneObject*>(&remains);
    if (!root) return {&remains};

    std::vector<Object*> members;
    root->ForEachObject(Search::All, [&](SceneObject& object) {
        members.push_back(&object);
        for (const auto& component : object.components) members.push_back(component.get());
    });
    return members;
}

void Graveyard::MarkDestroyed(Object& object) {
    for (Object* member : MembersOf(object)) member->alive = false;
}

void Graveyard::Expire(Object& object) {
    for (Object* member : MembersOf(object)) member->ExpireHandles();
}

void Graveyard::Bury(std::unique_ptr<Object> remains) {
    MarkDestroyed(*remains);
    const auto* component = dynamic_cast<Component*>(remains.get());
    // The host lets Clear tell which scene a component buried by itself came from.
    graves.push_back({std::move(remains), component ? &component->GetObject() : nullptr});
}

// Unlike Bury, this leaves the asset alive; FindReachable tells the two apart by that.
void Graveyard::KeepWhileUsed(std::unique_ptr<Object> asset) {
    graves.push_back({std::move(asset), nullptr});
}

void Graveyard::Collect() {
    if (!graves.empty()) FreeAllBut(FindReachable());
}

std::vector<bool> Graveyard::FindReachable() const {
    std::vector<std::vector<Object*>> members;
    GraveMap map;
    for (std::size_t grave = 0; grave < graves.size(); ++grave) {
        // The record is mapped too, so that its own host Ref counts as held by this grave and not
        // as a use from outside.
        map.Add(&graves[grave], sizeof(Grave), grave);
        for (Object* member : members.emplace_back(MembersOf(*graves[grave].remains))) {
            map.Add(WholeObject(*member), member->Class().size, grave);
            // A Ref in a field can lie outside the object's own block; for one inside it, Finish
            // drops the extra plot.
            ForEachRef(*member, [&](const RefField& field) { map.Add(&field.handle, sizeof(Handle), grave); });
        }
    }
    map.Finish();

    std::vector<std::size_t> toVisit;
    std::vector<std::vector<std::size_t>> heldBy(graves.size());
    for (std::size_t grave = 0; grave < graves.size(); ++grave) {
        for (const Object* member : members[grave]) {
            for (const Handle* handle = member->handles; handle; handle = handle->next) {
                // An asset that only listens is of no use to anyone, and the event may well last for ever.
                if (handle->event && member->IsAlive()) continue;
                // A handle outside every grave makes its target a starting point. One inside a
                // grave counts only if that grave is reached: if grave 0 holds a Ref to grave 1,
                // heldBy[0] contains 1.
                const auto holder = map.Find(handle->event ? handle->event : handle);
                (holder ? heldBy[*holder] : toVisit).push_back(grave);
            }
        }
    }

    std::vector<bool> reachable(graves.size());
    while (!toVisit.empty()) {
        const std::size_t grave = toVisit.back();
        toVisit.pop_back();
        // A grave can be on the list several times, and graves may hold each other; this check
        // ends the walk.
        if (reachable[grave]) continue;
        reachable[grave] = true;
        toVisit.insert(toVisit.end(), heldBy[grave].begin(), heldBy[grave].end());
    }
    return reachable;
}

void Graveyard::Clear(const Scene& scene) {
    std::vector<bool> spared;
    for (const Grave& grave : graves) {
        // A component is judged by its host and a scene object by itself. An asset has neither and
        // is spared.
        const auto* object = grave.host.IsSet() ? &*grave.host : dynamic_cast<SceneObject*>(grave.remains.get());
        spared.push_back(!object || object->GetScene() != &scene);
    }
    FreeAllBut(spared);
}

void Graveyard::ClearAll() {
    FreeAllBut(std::vector<bool>(graves.size(), false));
}

void Graveyard::FreeAllBut(const std::vector<bool>& spared) {
    // The list is emptied first, so that anything buried while these are destroyed lands in the
    // new one. The graves not spared are destroyed when this vector goes out of scope, after all
    // their handles have been expired.
    std::vector<Grave> freed = std::exchange(graves, {});
    for (std::size_t grave = 0; grave < freed.size(); ++grave) {
        if (spared[grave]) {
            graves.push_back(std::move(freed[grave]));
        } else {
            Expire(*freed[grave].remains);
        }
    }
}

} // namespace topfloor
