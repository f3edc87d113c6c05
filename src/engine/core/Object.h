#pragma once

#include <string>

namespace topfloor {

class ClassInfo;
class Handle;

/// The root of every class that content can name: components, assets and polymorphic plain objects.
class Described {
public:
    virtual ~Described() = default;

    /// The name and the field list of this object's own class.
    const ClassInfo& Class() const;
};

/// Anything that a Ref can point to. The engine owns it and decides when its memory goes.
///
/// An object is alive, then destroyed, then freed. While it is only destroyed it can still be called.
class Object : public Described {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object() override { ExpireHandles(); }

    bool IsAlive() const { return alive; }
    /// Says where this object is, for the log.
    virtual std::string Path() const = 0;

private:
    friend class Handle;
    friend class Graveyard;

    void ExpireHandles();

    /// Every handle to this object, as a linked list.
    Handle* handles = nullptr;
    bool alive = true;
};

} // namespace topfloor
