#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/input/Touch.h"

namespace topfloor {

/// Turns the presses, moves and releases of fingers, from whatever source, into each frame's touches.
class Fingers {
public:
    enum class Origin { Screen, Mouse, Injected };

    /// What reports a finger: a touch device and its own finger number, the mouse, or a test.
    struct Source {
        Origin origin = Origin::Injected;
        std::int64_t device = 0;
        std::int64_t finger = 0;
        bool operator==(const Source&) const = default;
    };

    /// Forgets the touches whose end was reported last frame.
    void BeginFrame();
    /// `fingerId` is taken as given when set; otherwise the finger gets the lowest free id.
    void Press(Source source, Vec2 position, float now, std::optional<int> fingerId = {});
    void Move(Source source, Vec2 position);
    void Release(Source source, Vec2 position, float now);
    void Release(Source source, float now);
    /// Every finger ends as cancelled, as when the game loses the player's attention.
    void CancelAll();
    /// Makes this frame's touches from what happened since BeginFrame.
    void EndFrame();

    const std::vector<Touch>& Touches() const { return touches; }
    bool AnyDown() const { return !contacts.empty(); }

    /// With it off, a finger that lands while another is down is ignored until it lifts.
    bool multiTouch = true;

private:
    struct Contact {
        Source source;
        Touch touch;
        /// Where the finger is now. In the frame that it lands the touch shows where it landed, so that a drag is
        /// measured from there, and any move it makes in that frame shows in the next.
        Vec2 latest{};
        Vec2 reported{};
        float pressedAt = 0;
        bool began = true;
        bool released = false;
        bool canceled = false;
        /// Its Ended or Canceled phase has been reported.
        bool finished = false;

        bool Down() const { return !released && !canceled; }
    };

    struct Tap {
        float time = -1e9f;
        Vec2 position{};
        int count = 0;
    };

    Contact* Find(Source source);
    int FreeId() const;
    int TapCount(Vec2 position, float now) const;

    std::vector<Contact> contacts;
    std::vector<Touch> touches;
    Tap lastTap;
};

} // namespace topfloor
