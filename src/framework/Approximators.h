#pragma once

#include "engine/math/Curve.h"
#include "framework/ValueReferences.h"

namespace topfloor {

/// A value asset whose value is a blend from `a` to `b`, by the curve `ac` at the driving value `t`. It is worked out
/// again whenever `t` is written, as a constant or through its variable; a change of `a` or `b` alone shows at the
/// next change of `t`.
template <class Base, class Blended, class BlendedReference>
class Approximator : public Base {
public:
    static void Describe(Fields<Approximator>& fields) {
        fields.template Inherit<Base>();
        fields.Add("a", &Approximator::a);
        fields.Add("b", &Approximator::b);
        fields.Add("t", &Approximator::t);
        fields.Add("ac", &Approximator::ac);
    }

    void UpdateApproximator() {
        const float k = Clamp01(ac.Evaluate(t.Value()));
        const Blended from = a.Value();
        const Blended to = b.Value();
        this->SetValue(from + (to - from) * k);
    }

    BlendedReference a;
    BlendedReference b;
    FloatReference t;
    Curve ac;

protected:
    void Enabling() override {
        const Callback<> update{this, &Approximator::UpdateApproximator};
        // Enabling again must not leave a second subscription.
        t.onChange -= update;
        t.onChange += update;
        if (t.variable) {
            t.variable->onChange -= update;
            t.variable->onChange += update;
        }
    }
};

class ApproximatorFloat : public Approximator<FloatVariable, float, FloatReference> {};
class ApproximatorColor : public Approximator<ColorVariable, Color, ColorReference> {};
class ApproximatorVector3 : public Approximator<Vector3Variable, Vec3, Vector3Reference> {};

} // namespace topfloor
