/*
 * Walks a hierarchy and the hierarchies connected to it, and offers what it meets to two stored
 * operations, so that cloning, propagating data and finding a slot share one walk. Plain asset
 * fields go to transformIGen and slots to transformIGenSlot; an empty operation skips its kind.
 * Whoever starts a walk must set both first, since they keep their last values between walks.
 * Cloning stores originals in gens and copies in clones at matching indexes, and both lists
 * outlast the walk.
 */
#include "framework/GenerateMe.h"

#include "framework/DLog.h"
#include "framework/Helper.h"

namespace topfloor {

namespace {

/// Meets the asset fields and the slots of one component, and lets the walk's operations replace the assets.
class SlotVisitor final : public FieldVisitor {
public:
    SlotVisitor(const GenerateMe::TransformIGen& onAsset, const GenerateMe::TransformIGenSlot& onSlot)
        : onAsset(onAsset), onSlot(onSlot) {}

    void OnRef(const RefField& field) override {
        if (!onAsset) return;
        const Ref<IGeneratable> asset = dynamic_cast<IGeneratable*>(field.handle.Target());
        if (!asset.IsSet()) return;
        // An unset answer keeps the present asset, which is how names without the underscore stay
        // shared.
        if (const Ref<IGeneratable> replacement = onAsset(asset); replacement.IsSet()) {
            field.PointTo(replacement.Target());
        }
    }

    bool OnRecord(Described& record) override {
        auto* slot = dynamic_cast<IGeneratableSlot*>(&record);
        if (!slot) return true;
        if (onSlot) onSlot(*slot);
        // A slot's own asset is the slot's business: in constant mode it stays shared.
        return false;
    }

private:
    // Held by reference: the visitor lives inside one CheckComponents call, and the members it is
    // given outlive it.
    const GenerateMe::TransformIGen& onAsset;
    const GenerateMe::TransformIGenSlot& onSlot;
};

} // namespace

void GenerateMe::Describe(Fields<GenerateMe>& fields) {
    fields.Add("externalConnections", &GenerateMe::externalConnections);
    fields.Add("external", &GenerateMe::external);
}

void GenerateMe::Awake() {
    DLog::Log("GenerateMe started for " + Name(), DLog::Level::Normal, LogContext(this));
    if (external) return;
    UseCloningWalk();
    RunThroughAll();
}

void GenerateMe::UseCloningWalk() {
    transformIGen = [this](const Ref<IGeneratable>& igen) { return CreateCloneForIGen(igen); };
    transformIGenSlot = [this](IGeneratableSlot& slot) { CreateCloneForIGenSlot(slot); };
}

void GenerateMe::RunThroughAll() {
    RunThroughThis(GetTransform());
    // The loop runs over a copy of the list, so a callback may add connections during it.
    // Connections of connections are not followed, so mutual links cannot loop.
    for (const Ref<GenerateMe>& connection : std::vector(externalConnections)) {
        if (connection.IsSet()) RunThroughThis(connection->GetTransform());
    }
}

void GenerateMe::RunThroughThis(Transform& t) {
    CheckComponents(t);
    Helper::RunActionToAllChildren(t, [this](Transform& child) { CheckComponents(child); });
}

void GenerateMe::CheckComponents(Transform& t) {
    DLog::Log("Entering the " + Name() + "." + t.Name(), DLog::Level::Normal, LogContext(this));
    context = &t;
    SlotVisitor visitor(transformIGen, transformIGenSlot);
    for (const Ref<Component>& component : t.GetComponents<Component>()) {
        addr0 = Name() + "." + t.Name() + "." + component->Class().name;
        VisitFields(*component, visitor);
    }
}

Ref<IGeneratable> GenerateMe::CloneIfNeeded(const Ref<IGeneratable>& igen, bool& needed) {
    needed = false;
    if (!igen.IsSet()) return nullptr;
    const auto* asset = dynamic_cast<const Asset*>(igen.Target());
    // GetClone of a GeneratableAsset keeps the underscore: "_Hp" becomes "_Hp [Door]". A second
    // cloning walk over the same fields would therefore copy the copies.
    if (!asset || asset->Name().empty() || asset->Name().front() != '_') return nullptr;
    Ref<IGeneratable> copy;
    if (const int index = FrameworkExtensions::IndexOf(gens, igen); index >= 0) {
        copy = clones[index];
        DLog::Log(addr0 + " gets existing clone reference", DLog::Level::Normal, LogContext(this));
    } else {
        copy = igen->GetClone(Name());
        clones.push_back(copy);
        gens.push_back(igen);
        DLog::Log(addr0 + " gets new clone!", DLog::Level::Normal, LogContext(this));
    }
    needed = true;
    return copy;
}

Ref<IGeneratable> GenerateMe::CreateCloneForIGen(const Ref<IGeneratable>& igenIn) {
    bool needed = false;
    Ref<IGeneratable> copy = CloneIfNeeded(igenIn, needed);
    return needed ? copy : nullptr;
}

void GenerateMe::CreateCloneForIGenSlot(IGeneratableSlot& igenSlotIn) {
    if (!igenSlotIn.UsesRef()) return;
    bool needed = false;
    const Ref<IGeneratable> copy = CloneIfNeeded(igenSlotIn.GetRef(), needed);
    if (needed) igenSlotIn.SetRef(copy);
}

void GenerateMe::AddAsExternalConnection(const Ref<GenerateMe>& gm) {
    externalConnections.push_back(gm);
    gm->externalConnections.push_back(this);
    // Awake reads `external`, so the flag holds `gm` back from a walk of its own only when it is
    // set before `gm` wakes.
    gm->external = true;
    // An earlier PropagateData or FindTrend may have left its own operations in place.
    UseCloningWalk();
    RunThroughThis(gm->GetTransform());
    // The lists are copied, so GetClone on `gm` finds the copies made so far but none made here
    // later.
    gm->clones = clones;
    gm->gens = gens;
}

Ref<IGeneratable> GenerateMe::GetClone(const Ref<IGeneratable>& igen) const {
    const int index = FrameworkExtensions::IndexOf(gens, igen);
    return index >= 0 ? clones[index] : nullptr;
}

bool GenerateMe::SharesAssetWithMySlot(const IGeneratableSlot& slot) const {
    return &slot != mySlot && slot.UsesRef() && slot.GetRef().Target() == mySlot->GetRef().Target();
}

void GenerateMe::PropagateDataForIGenSlot(IGeneratableSlot& igenSlotIn) {
    if (SharesAssetWithMySlot(igenSlotIn)) igenSlotIn.SetData(*mySlot);
}

void GenerateMe::FindTrendDataForIGenSlot(IGeneratableSlot& igenSlotIn) {
    if (SharesAssetWithMySlot(igenSlotIn)) resSlot = &igenSlotIn;
}

void GenerateMe::PropagateData(IGeneratableSlot& igs) {
    // Empty, so that asset fields are not cloned while slots are compared.
    transformIGen = nullptr;
    mySlot = &igs;
    transformIGenSlot = [this](IGeneratableSlot& slot) { PropagateDataForIGenSlot(slot); };
    RunThroughAll();
}

IGeneratableSlot* GenerateMe::FindTrend(IGeneratableSlot& igs) {
    mySlot = &igs;
    // Cleared so that a search without a match does not return an earlier one's slot.
    resSlot = nullptr;
    transformIGen = nullptr;
    transformIGenSlot = [this](IGeneratableSlot& slot) { FindTrendDataForIGenSlot(slot); };
    RunThroughAll();
    return resSlot;
}

} // namespace topfloor
