#pragma once

#include <memory>
#include <vector>

#include "engine/math/Shapes.h"
#include "engine/scene/Component.h"

namespace topfloor {

class Mesh;
class Rigidbody;
struct ColliderLink;

/// A shape that bodies bump into, rays hit and triggers sense. Without a Rigidbody on its object or above, it is a
/// static part of the level, which may still be moved by its transform.
///
/// Sizes are in the object's space, so they grow with its scale.
class Collider : public Component {
public:
    enum class Kind { Box, Sphere, Capsule, Mesh };

    static void Describe(Fields<Collider>& fields);

    Collider();
    ~Collider() override;

    virtual Kind GetKind() const = 0;

    /// A trigger senses what enters it and stops nothing.
    bool IsTrigger() const { return isTrigger; }
    void SetTrigger(bool trigger);

    /// The nearest Rigidbody on this object or above, that this collider moves with. Empty for a static collider.
    Ref<Rigidbody> AttachedRigidbody() const;
    /// The box along the world's axes that holds the shape.
    topfloor::Bounds Bounds() const;
    /// Whether a point of the world lies inside the shape. A mesh has no inside.
    virtual bool ContainsPoint(Vec3 point) const = 0;
    /// Adds the shape's surface in world space, as triangles wound clockwise seen from outside.
    void AppendTriangles(std::vector<Vec3>& vertices, std::vector<int>& indices) const;

    /// From the shape's own space, centred on it, to the world's; without scale, which the sizes take in.
    Mat4 ShapeMatrix() const;
    /// The object's scale in the world, which multiplies the sizes.
    Vec3 ShapeScale() const;

protected:
    /// Adds the surface in the shape's space, scaled, without the centre's offset.
    virtual void AppendLocalTriangles(std::vector<Vec3>& vertices, std::vector<int>& indices) const = 0;
    /// Tells the physics world that the shape's sizes have changed.
    void Reshape();

    Vec3 center;

private:
    friend class Physics;
    friend class PhysicsScene;
    friend struct PhysicsWorld;

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;
    void OnHierarchyChanged() override;
    void OnSceneChanged() override;
    void OnLayerChanged() override;

    bool isTrigger = false;
    /// What the physics world keeps for this collider while it runs.
    std::unique_ptr<ColliderLink> link;
};

/// A box round its centre.
class BoxCollider : public Collider {
public:
    static void Describe(Fields<BoxCollider>& fields);

    Kind GetKind() const override { return Kind::Box; }
    Vec3 Center() const { return center; }
    void SetCenter(Vec3 newCenter);
    Vec3 Size() const { return size; }
    void SetSize(Vec3 newSize);
    bool ContainsPoint(Vec3 point) const override;
    /// Half the size, scaled.
    Vec3 HalfExtents() const;

private:
    void AppendLocalTriangles(std::vector<Vec3>& vertices, std::vector<int>& indices) const override;

    Vec3 size{1};
};

/// A ball round its centre. An uneven scale takes its largest part.
class SphereCollider : public Collider {
public:
    static void Describe(Fields<SphereCollider>& fields);

    Kind GetKind() const override { return Kind::Sphere; }
    Vec3 Center() const { return center; }
    void SetCenter(Vec3 newCenter);
    float Radius() const { return radius; }
    void SetRadius(float newRadius);
    bool ContainsPoint(Vec3 point) const override;
    float ScaledRadius() const;

private:
    void AppendLocalTriangles(std::vector<Vec3>& vertices, std::vector<int>& indices) const override;

    float radius = 0.5f;
};

/// A cylinder with round ends along one of the object's axes. The height counts the ends and is never less than
/// twice the radius.
class CapsuleCollider : public Collider {
public:
    static void Describe(Fields<CapsuleCollider>& fields);

    Kind GetKind() const override { return Kind::Capsule; }
    Vec3 Center() const { return center; }
    void SetCenter(Vec3 newCenter);
    float Radius() const { return radius; }
    void SetRadius(float newRadius);
    float Height() const { return height; }
    void SetHeight(float newHeight);
    /// 0 along x, 1 along y, 2 along z.
    int Direction() const { return direction; }
    void SetDirection(int axis);
    bool ContainsPoint(Vec3 point) const override;

    /// The scaled radius, and half the length of the straight part between the ends.
    float ScaledRadius() const;
    float ScaledHalfLength() const;

private:
    void OnLoad() override;
    void AppendLocalTriangles(std::vector<Vec3>& vertices, std::vector<int>& indices) const override;

    float radius = 0.5f;
    float height = 2;
    int direction = 1;
};

/// A surface of triangles in the object's space. It stops what comes from either side, and rays hit only its
/// front faces. It belongs on static level geometry: on a moving body it collides as its bounding box would not, so
/// use primitives there.
class MeshCollider : public Collider {
public:
    static void Describe(Fields<MeshCollider>& fields);

    Kind GetKind() const override { return Kind::Mesh; }
    /// Takes the surface from all the triangles of a mesh.
    void SetMesh(const Ref<Mesh>& newMesh);
    /// Replaces the surface, in place of a mesh's. Indices come in threes, wound clockwise seen from the front.
    void SetTriangles(std::vector<Vec3> newVertices, std::vector<int> newIndices);
    const std::vector<Vec3>& Vertices() const { return vertices; }
    const std::vector<int>& Indices() const { return indices; }
    bool ContainsPoint(Vec3) const override { return false; }

private:
    void AppendLocalTriangles(std::vector<Vec3>& vertices, std::vector<int>& indices) const override;

    /// Read when the collider is placed, since models are made on first use.
    Ref<Mesh> mesh;
    std::vector<Vec3> vertices;
    std::vector<int> indices;
};

} // namespace topfloor
