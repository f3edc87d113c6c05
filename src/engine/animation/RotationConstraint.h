#pragma once

#include "engine/scene/Transform.h"

namespace topfloor {

/// A transform whose rotation another follows, and how strongly.
struct ConstraintSource {
    static void Describe(Fields<ConstraintSource>& fields);

    Ref<Transform> sourceTransform;
    float weight = 1;
};

/// Turns this object as its sources are turned, blended by their weights, after the animators have posed it. With no
/// weight among the sources it holds its rotation at rest.
class RotationConstraint : public Component {
public:
    static void Describe(Fields<RotationConstraint>& fields);

    /// Answers the new source's index.
    int AddSource(const ConstraintSource& source);
    void RemoveSource(int index);
    const ConstraintSource& GetSource(int index) const { return sources.at(index); }
    void SetSource(int index, const ConstraintSource& source) { sources.at(index) = source; }
    int SourceCount() const { return static_cast<int>(sources.size()); }

    bool IsConstraintActive() const { return constraintActive; }
    void SetConstraintActive(bool on) { constraintActive = on; }
    float Weight() const { return weight; }
    void SetWeight(float newWeight) { weight = Clamp01(newWeight); }

    /// Turns the object. The engine calls it once a frame, after the animators.
    void Apply();

private:
    void OnEnable() override;
    void OnDisable() override;

    std::vector<ConstraintSource> sources;
    float weight = 1;
    bool constraintActive = true;
    /// Local Euler angles held when the sources carry no weight.
    Vec3 rotationAtRest{};
    /// Added to the sources' rotation, in this object's own axes.
    Vec3 rotationOffset{};
};

} // namespace topfloor
