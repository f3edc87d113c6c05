#pragma once

#include <array>
#include <bitset>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Service.h"
#include "engine/input/Fingers.h"
#include "engine/input/Key.h"
#include "engine/input/Touch.h"

union SDL_Event;

namespace topfloor {

/// What the player does with the screen, the mouse and the keyboard, as it stands in this frame.
///
/// It reads the platform's events once a frame, in Phase::Input: closing the window quits the game, and losing the
/// window or the device's attention takes the focus away. Positions are pixels from the bottom left corner.
/// Where the device has no touch screen, the left mouse button stands in for a finger, so the game plays with a mouse.
class Input : public Service {
public:
    static constexpr int mouseButtons = 3;

    Input();
    ~Input() override;

    static int TouchCount() { return static_cast<int>(Get().fingers.Touches().size()); }
    /// Throws for an index outside 0..TouchCount() - 1.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& Touches() { return Get().fingers.Touches(); }
    static bool MultiTouchEnabled() { return Get().fingers.multiTouch; }
    static void SetMultiTouchEnabled(bool enabled) { Get().fingers.multiTouch = enabled; }
    /// Whether the left mouse button also appears among the touches, as a finger. By default it does where there is no
    /// touch screen.
    static bool TouchesFromMouse() { return Get().touchesFromMouse.value_or(!Get().touchScreen); }
    static void SetTouchesFromMouse(bool enabled) { Get().touchesFromMouse = enabled; }
    /// Whether the device reports a touch screen; false until a window has opened, and always without one.
    static bool HasTouchScreen() { return Get().touchScreen; }

    /// 0 is the left button, 1 the right and 2 the middle one.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vec2 MousePosition() { return Get().mousePosition; }

    /// Held now.
    static bool GetKey(Key key) { return Get().keys.held[Index(key)]; }
    /// Went down this frame.
    static bool GetKeyDown(Key key) { return Get().keys.down[Index(key)]; }
    /// Went up this frame.
    static bool GetKeyUp(Key key) { return Get().keys.up[Index(key)]; }

    // A finger as a test or a tool would use it. Each takes effect at the next Phase::Input, in the order called.
    static void PressFinger(int fingerId, Vec2 position);
    static void MoveFinger(int fingerId, Vec2 position);
    static void ReleaseFinger(int fingerId);
    // A key as a test or a tool would strike it, at the next Phase::Input, in the order called.
    static void PressKey(Key key);
    static void ReleaseKey(Key key);

    void Step(Phase phase) override;

private:
    /// Held, went down this frame, went up this frame.
    template <std::size_t count>
    struct Buttons {
        std::bitset<count> held, down, up;

        void BeginFrame() {
            down.reset();
            up.reset();
        }
        void Set(std::size_t index, bool pressed) {
            if (held[index] == pressed) return;
            held[index] = pressed;
            (pressed ? down : up)[index] = true;
        }
        void ReleaseAll() {
            up |= held;
            held.reset();
        }
    };

    struct Injected {
        enum class Kind { Press, Move, Release } kind;
        int fingerId;
        Vec2 position;
    };

    static Input& Get() { return Use<Input>(); }
    static std::size_t Index(Key key) { return static_cast<std::size_t>(key); }
    static std::size_t MouseIndex(int button);

    void Handle(const SDL_Event& event, float now);
    void HandleWindow(const SDL_Event& event);
    void HandleMouseButton(const SDL_Event& event, float now);
    void ApplyInjected(float now);
    void LoseAttention();
    Vec2 FromWindow(int x, int y) const;
    static Vec2 FromScreen(float x, float y);

    Fingers fingers;
    std::vector<Injected> injected;
    std::vector<std::pair<Key, bool>> injectedKeys;
    Buttons<static_cast<std::size_t>(Key::Count)> keys;
    Buttons<mouseButtons> mouse;
    Vec2 mousePosition{};
    std::optional<bool> touchesFromMouse;
    bool touchScreen = false;
    bool screenKnown = false;
};

} // namespace topfloor
