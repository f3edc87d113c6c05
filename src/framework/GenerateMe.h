#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "framework/ValueReferences.h"

namespace topfloor {

/// Gives the copy of a template its own copies of the shared assets that its components are wired to, so that its
/// parts stay connected to each other but not to other copies. Only assets whose names begin with "_" are copied;
/// within one walk, every field that pointed to the same asset gets the same copy.
///
/// The walk meets each listed asset field of each component of this object and all below it, and of the objects of
/// `externalConnections`, and each reference (in a variable mode) through its slot.
class GenerateMe : public Behaviour {
public:
    static void Describe(Fields<GenerateMe>& fields);

    using TransformIGen = std::function<Ref<IGeneratable>(const Ref<IGeneratable>& igenIn)>;
    using TransformIGenSlot = std::function<void(IGeneratableSlot& igenSlotIn)>;

    void RunThroughAll();
    void RunThroughThis(Transform& t);
    void CheckComponents(Transform& t);
    /// Connects `gm` to this component, and gives its hierarchy this component's copies.
    void AddAsExternalConnection(const Ref<GenerateMe>& gm);
    /// The copy made of `igen`; none when it was not copied.
    Ref<IGeneratable> GetClone(const Ref<IGeneratable>& igen) const;
    /// Copies the constant of `igs` into every other slot in a variable mode that points to the same asset.
    void PropagateData(IGeneratableSlot& igs);
    /// The last other slot in walk order that points to the same asset as `igs`, or none.
    IGeneratableSlot* FindTrend(IGeneratableSlot& igs);

    /// This object's copy of an underscore-named asset, made on first asking; none for any other.
    Ref<IGeneratable> CloneIfNeeded(const Ref<IGeneratable>& igen, bool& needed);
    Ref<IGeneratable> CreateCloneForIGen(const Ref<IGeneratable>& igenIn);
    void CreateCloneForIGenSlot(IGeneratableSlot& igenSlotIn);
    void PropagateDataForIGenSlot(IGeneratableSlot& igenSlotIn);
    void FindTrendDataForIGenSlot(IGeneratableSlot& igenSlotIn);

    std::vector<Ref<GenerateMe>> externalConnections;
    /// Set on a component that another one's walk takes care of.
    bool external = false;

private:
    void Awake() override;
    void UseCloningWalk();
    bool SharesAssetWithMySlot(const IGeneratableSlot& slot) const;

    /// Only during a walk that compares slots.
    IGeneratableSlot* mySlot = nullptr;
    IGeneratableSlot* resSlot = nullptr;
    Ref<Transform> context;
    std::string addr0;
    std::vector<Ref<IGeneratable>> gens;
    std::vector<Ref<IGeneratable>> clones;
    TransformIGen transformIGen;
    TransformIGenSlot transformIGenSlot;
};

} // namespace topfloor
