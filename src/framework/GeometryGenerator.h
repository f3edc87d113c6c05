#pragma once

#include "framework/MeshGenerator.h"
#include "framework/ValueReferences.h"

namespace topfloor {

/// Flat circles, rings and their sectors in the object's x-y plane, for use inside ConstructMesh. Angles are degrees
/// from +x, anticlockwise; a shape needs at least 2 sides.
class GeometryGenerator : public MeshGenerator {
protected:
    /// A fan of `sidesN` rim points, the last on the first.
    void GenerateCircle(float R, int sidesN);
    void GenerateCircleSector(float R, float angStart, float angEnd, int sidesN);
    /// `sidesN` quads, the first on the last.
    void GenerateRing(float R0, float R1, int sidesN);
    /// `sidesN` quads, the first of no width.
    void GenerateRingSector(float R0, float R1, float angStart, float angEnd, int sidesN);
    /// The same, mapped so that `R0` lies at the texture's centre and `R1` on the circle round it.
    void GenerateRingSectorUV(float R0, float R1, float angStart, float angEnd, int sidesN);

private:
    void RingSector(float R0, float R1, float angStart, float angEnd, int sidesN, bool uv);
};

/// A ring that fills anticlockwise up to 0 degrees as `value` goes from 0 to 1, rebuilt when the value has moved.
class ProgressBarMesh : public GeometryGenerator {
public:
    static void Describe(Fields<ProgressBarMesh>& fields);

    float R0 = 0;
    float R1 = 0;
    FloatReference value;

protected:
    void ConstructMesh() override;

private:
    void LateUpdate() override;

    float valueOld = 0;
};

} // namespace topfloor
