#pragma once

#include "engine/scene/Behaviour.h"

namespace topfloor {

/// The base of a scene singleton: the component of type T that was enabled last is reachable as T::instance.
///
/// The slot is never cleared. When its object is destroyed, `if (T::instance)` turns false, and once its scene has
/// unloaded, using it throws. Several objects of one type may exist; the one enabled last wins.
template <class T>
class SingletonMono : public Behaviour {
public:
    /// The T enabled last, or none.
    static inline Ref<T> instance;

protected:
    /// A class that overrides this calls it first.
    void OnEnable() override { instance = static_cast<T*>(this); }
};

} // namespace topfloor
