#pragma once

#include <unordered_map>

#include "engine/scene/Behaviour.h"

namespace topfloor {

/// Classes that wake and start before, or after, everything else that wakes or starts with them. A class stands for
/// those derived from it too. The rest go in hierarchy order, and the engine's own components before all.
struct WakeOrder {
    std::vector<const ClassInfo*> first{};
    std::vector<const ClassInfo*> last{};
};

/// Takes components from waking to destruction, and calls their hooks. Only the engine has business with it.
class Lifecycle : public Service {
public:
    void SetWakeOrder(WakeOrder newOrder);

    /// Brings a hierarchy's active flags up to date, then wakes, enables or disables what that changed.
    static void Refresh(SceneObject& root);
    /// The same for whole scenes at once.
    static void Refresh(const std::vector<Ref<SceneObject>>& roots);
    /// Calls whichever of Awake, OnEnable and OnDisable is due.
    static void Sync(Component& component);
    static Ref<SceneObject> Instantiate(const SceneObject& original, const Placement& placement,
                                        const std::function<void(SceneObject&)>& setUp);
    /// Tells every component of a root that another scene has taken it over, then refreshes it there.
    static void MovedToScene(SceneObject& root);

    // Each starts what is new, then updates in the order of starting.
    void StartNew();
    void FixedUpdate() { UpdateAll(&Behaviour::FixedUpdate, &Behaviour::wantsFixedUpdate); }
    void Update() { UpdateAll(&Behaviour::Update, &Behaviour::wantsUpdate); }
    void LateUpdate() { UpdateAll(&Behaviour::LateUpdate, &Behaviour::wantsLateUpdate); }

    /// Notes that `victim`, which is `owner` or one of its components, is to be destroyed.
    void Doom(Object& victim, const SceneObject& owner, float delay);
    void DestroyDue();
    /// Disables everything in the hierarchies, then calls OnDestroy.
    static void Retire(const std::vector<Ref<SceneObject>>& roots);

private:
    using Copies = std::unordered_map<const Object*, Object*>;

    struct Doomed {
        Ref<Object> victim;
        double time;
    };

    static void UpdateFlags(SceneObject& object, std::vector<Component*>& changed);
    static void SyncAll(std::vector<Component*>& changed);
    static void Retire(Component& component);
    static std::unique_ptr<SceneObject> Copy(const SceneObject& original, Copies& copies);
    static void DestroyNow(SceneObject& object);
    static void DestroyNow(Component& component);

    int Rank(const Component& component);
    template <class Pointer>
    void SortByRank(std::vector<Pointer>& components);
    void Enlist(Behaviour& behaviour);
    void UpdateAll(void (Behaviour::*hook)(), bool Behaviour::*wanted);

    WakeOrder order;
    std::unordered_map<const std::type_info*, int> ranks;
    std::vector<Ref<Behaviour>> starting;
    std::vector<Ref<Behaviour>> updating;
    std::vector<Doomed> doomed;
};

} // namespace topfloor
