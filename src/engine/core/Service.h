#pragma once

#include <memory>
#include <typeinfo>
#include <vector>

namespace topfloor {

/// The moments of a frame at which services work, in order. Engine::Tick shows where game code runs between them.
enum class Phase {
    Input,
    Interface,
    /// Once for each fixed step, so any number of times in a frame.
    Physics,
    Tweens,
    Navigation,
    Animation,
    Aiming,
    /// After LateUpdate, drawn or not: what follows the frame's final poses, such as particles, layout and sound.
    Effects,
    Drawing,
    Saving,
};

/// A part of the engine that exists once, such as the physics world. It outlives every scene object and asset.
class Service {
public:
    Service() = default;
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;
    virtual ~Service() = default;

    virtual void Step(Phase) {}
};

/// Owns the services of the running engine.
class Services {
public:
    Services();
    ~Services();

    /// Makes a service that needs arguments, before its first use.
    template <class T, class... Args>
    static T& Install(Args&&... args) {
        Services& services = Current();
        if (slot<T>) ThrowMisuse(typeid(T), "is installed already");
        auto service = std::make_unique<T>(std::forward<Args>(args)...);
        T& installed = *service;
        services.entries.push_back({std::move(service), &slot<T>});
        slot<T> = &installed;
        return installed;
    }

    /// The service, or null when nothing has used or installed it.
    template <class T>
    static T* Find() {
        return static_cast<T*>(slot<T>);
    }

    void Step(Phase phase);

private:
    template <class T>
    friend T& Use();

    struct Entry {
        std::unique_ptr<Service> service;
        Service** slot;
    };

    static Services& Current();
    [[noreturn]] static void ThrowMisuse(const std::type_info& service, const char* complaint);

    template <class T>
    static inline Service* slot = nullptr;
    std::vector<Entry> entries;
};

/// The running engine's service of that class, made on first use. Services end in the reverse order of their making,
/// so one whose destructor needs another uses it in its constructor.
template <class T>
T& Use() {
    if (T* service = Services::Find<T>()) return *service;
    if constexpr (std::is_default_constructible_v<T>) {
        return Services::Install<T>();
    } else {
        Services::ThrowMisuse(typeid(T), "has not been installed");
    }
}

} // namespace topfloor
