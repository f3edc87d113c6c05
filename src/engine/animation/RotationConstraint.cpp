/*
 * Turns an object to follow a weighted blend of other transforms. While enabled it stands in the
 * list of the Animators service, which calls Apply after the animators. Apply works in world space
 * and replaces the animated rotation: a weight below 1 leans towards the rest rotation, not
 * towards the animated one.
 */
#include "engine/animation/RotationConstraint.h"

#include "engine/animation/Animators.h"

namespace topfloor {

void ConstraintSource::Describe(Fields<ConstraintSource>& fields) {
    fields.Require("sourceTransform", &ConstraintSource::sourceTransform);
    fields.Add("weight", &ConstraintSource::weight);
}

void RotationConstraint::Describe(Fields<RotationConstraint>& fields) {
    fields.Add("sources", &RotationConstraint::sources);
    fields.Add("weight", &RotationConstraint::weight);
    fields.Add("constraintActive", &RotationConstraint::constraintActive);
    fields.Add("rotationAtRest", &RotationConstraint::rotationAtRest);
    fields.Add("rotationOffset", &RotationConstraint::rotationOffset);
}

int RotationConstraint::AddSource(const ConstraintSource& source) {
    sources.push_back(source);
    return SourceCount() - 1;
}

void RotationConstraint::RemoveSource(int index) {
    // Called for its range check: it throws on a bad index, where erase would have undefined
    // behaviour.
    sources.at(index);
    sources.erase(sources.begin() + index);
}

void RotationConstraint::OnEnable() {
    Use<Animators>().constraints.push_back(this);
}

void RotationConstraint::OnDisable() {
    std::erase(Use<Animators>().constraints, this);
}

void RotationConstraint::Apply() {
    // Switched off or without weight, it leaves the rotation as the animators set it and does not
    // go to rest.
    if (!constraintActive || weight <= 0) return;
    Transform& self = GetTransform();
    const Ref<Transform> parent = self.Parent();
    const Quat rest = (parent ? parent->Rotation() : Quat{}) * Euler(rotationAtRest);
    Quat followed = rest;
    float total = 0;
    // With weights 1, 1 and 2 the sources are blended in by 1, 1/2 and 1/2, which leaves them
    // shares of about 1/4, 1/4 and 1/2. Unset sources and those without weight do not count
    // towards the total.
    for (const ConstraintSource& source : sources) {
        if (!source.sourceTransform || source.weight <= 0) continue;
        total += source.weight;
        // A running blend: each source pulls by its share of the weight met so far.
        followed = total == source.weight ? source.sourceTransform->Rotation()
                                          : Slerp(followed, source.sourceTransform->Rotation(), source.weight / total);
    }
    if (total > 0) followed = followed * Euler(rotationOffset);
    self.SetRotation(Slerp(rest, followed, weight));
}

} // namespace topfloor
