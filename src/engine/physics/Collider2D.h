#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace topfloor {

class Rigidbody2D;
struct Collider2DLink;
struct Body2DLink;

/// A shape in the plane z = 0 of the world, for 2D physics. Without a Rigidbody2D on its object or above, it is
/// static. Sizes are in the object's space.
class Collider2D : public Component {
public:
    static void Describe(Fields<Collider2D>& fields);

    Collider2D();
    ~Collider2D() override;

    bool IsTrigger() const { return isTrigger; }
    void SetTrigger(bool trigger);
    Vec2 Offset() const { return offset; }
    /// The nearest Rigidbody2D on this object or above.
    Ref<Rigidbody2D> AttachedRigidbody() const;

protected:
    /// Tells the 2D world that the shape has changed.
    void Reshape();

    Vec2 offset;

private:
    friend class Physics2D;
    friend struct World2D;

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;
    void OnHierarchyChanged() override;
    void OnLayerChanged() override;

    bool isTrigger = false;
    std::unique_ptr<Collider2DLink> link;
};

class BoxCollider2D : public Collider2D {
public:
    static void Describe(Fields<BoxCollider2D>& fields);

    Vec2 Size() const { return size; }
    void SetSize(Vec2 newSize);

private:
    Vec2 size{1};
};

class CircleCollider2D : public Collider2D {
public:
    static void Describe(Fields<CircleCollider2D>& fields);

    float Radius() const { return radius; }
    void SetRadius(float newRadius);

private:
    float radius = 0.5f;
};

enum class ForceMode2D { Force, Impulse };

/// Makes its object move by 2D physics, in the plane z = 0, turning about z.
class Rigidbody2D : public Component {
public:
    static void Describe(Fields<Rigidbody2D>& fields);

    Rigidbody2D();
    ~Rigidbody2D() override;

    float Mass() const { return mass; }
    void SetMass(float newMass);
    float GravityScale() const { return gravityScale; }
    void SetGravityScale(float scale);
    bool IsKinematic() const { return isKinematic; }
    void SetKinematic(bool on);

    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    /// Degrees a second, anticlockwise seen from -z.
    float AngularVelocity() const;
    void SetAngularVelocity(float degrees);
    void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);

private:
    friend class Physics2D;
    friend struct World2D;

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;

    float mass = 1;
    float gravityScale = 1;
    bool isKinematic = false;
    std::unique_ptr<Body2DLink> link;
};

} // namespace topfloor
