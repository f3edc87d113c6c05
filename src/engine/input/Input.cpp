/*
 * Turns the platform's SDL events, and the actions queued by tests or tools, into the state of
 * keys, mouse buttons and fingers for one frame. Step does this in Phase::Input: it clears the
 * last frame's down and up flags, drains the SDL queue through Handle, applies the queued actions
 * and then closes the frame for the fingers. The static queries read the shared service, so key
 * and mouse answers stay the same until the next Step. The left mouse button can feed both the
 * mouse state and the fingers. Positions are turned into pixels from the bottom left before they
 * are stored or passed on.
 */
#include "engine/input/Input.h"

#include <stdexcept>

#include <SDL.h>
#include <fmt/format.h>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/platform/Window.h"

namespace topfloor {
namespace {

// One constant identity, so that the press, moves and release of the mouse all speak of the same
// finger.
const Fingers::Source mouseFinger{.origin = Fingers::Origin::Mouse};

// The origin is part of the identity, which keeps an injected finger distinct from a screen finger
// with the same number.
Fingers::Source InjectedFinger(int fingerId) {
    return {.origin = Fingers::Origin::Injected, .finger = fingerId};
}

// Letters, digits and function keys are mapped by offset: SDLK_c lies 2 past SDLK_a, so it becomes
// Key::A + 2, which is Key::C. This holds only while those runs in Key stay unbroken and in SDL's
// order. A code without a match becomes Key::None, which Handle drops.
Key KeyFromCode(SDL_Keycode code) {
    if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
    if (code >= SDLK_0 && code <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Alpha0) + (code - SDLK_0));
    if (code >= SDLK_F1 && code <= SDLK_F12) return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDLK_F1));
    switch (code) {
        case SDLK_SPACE: return Key::Space;
        case SDLK_RETURN: return Key::Return;
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_TAB: return Key::Tab;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LSHIFT: return Key::LeftShift;
        case SDLK_RSHIFT: return Key::RightShift;
        case SDLK_LCTRL: return Key::LeftControl;
        case SDLK_RCTRL: return Key::RightControl;
        case SDLK_LALT: return Key::LeftAlt;
        case SDLK_RALT: return Key::RightAlt;
        case SDLK_UP: return Key::UpArrow;
        case SDLK_DOWN: return Key::DownArrow;
        case SDLK_LEFT: return Key::LeftArrow;
        case SDLK_RIGHT: return Key::RightArrow;
        default: return Key::None;
    }
}

// SDL counts left, middle, right from 1, while the queries here use 0 left, 1 right, 2 middle, so
// the numbers cannot be passed through. Further buttons give nullopt.
std::optional<int> MouseButtonFromCode(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return std::nullopt;
    }
}

} // namespace

Input::Input() {
    // Touches and the mouse are told apart here, so the platform must not dress one up as the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0)
        Log::Warning("The platform's input events are missing: {}", SDL_GetError());
}

Input::~Input() {
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

Touch Input::GetTouch(int index) {
    const std::vector<Touch>& touches = Touches();
    // The size is cast to int so that the comparison stays signed.
    if (index < 0 || index >= static_cast<int>(touches.size())) {
        throw std::out_of_range(fmt::format("There is no touch {} among {}", index, touches.size()));
    }
    return touches[static_cast<std::size_t>(index)];
}

// The bitsets do not check an index given to [], so the three mouse queries pass through here
// first.
std::size_t Input::MouseIndex(int button) {
    if (button < 0 || button >= mouseButtons)
        throw std::out_of_range(fmt::format("There is no mouse button {}", button));
    return static_cast<std::size_t>(button);
}

bool Input::GetMouseButton(int button) {
    return Get().mouse.held[MouseIndex(button)];
}
bool Input::GetMouseButtonDown(int button) {
    return Get().mouse.down[MouseIndex(button)];
}
bool Input::GetMouseButtonUp(int button) {
    return Get().mouse.up[MouseIndex(button)];
}

// Finger actions are queued rather than applied at once, so that they land between the fingers'
// BeginFrame and EndFrame, as real events do.
void Input::PressFinger(int fingerId, Vec2 position) {
    Get().injected.push_back({Injected::Kind::Press, fingerId, position});
}
void Input::MoveFinger(int fingerId, Vec2 position) {
    Get().injected.push_back({Injected::Kind::Move, fingerId, position});
}
void Input::ReleaseFinger(int fingerId) {
    // The position is a filler; ApplyInjected does not read it for a release.
    Get().injected.push_back({Injected::Kind::Release, fingerId, {}});
}

// Pressing and releasing an idle key before the same Step leaves it not held, yet both down and up
// are true for that frame.
void Input::PressKey(Key key) {
    Get().injectedKeys.emplace_back(key, true);
}
void Input::ReleaseKey(Key key) {
    Get().injectedKeys.emplace_back(key, false);
}

void Input::Step(Phase phase) {
    if (phase != Phase::Input) return;
    // Runs once, in the first input phase that finds a window. Until then touchScreen is false.
    // The size must be set before events are handled, because FromWindow and FromScreen scale by
    // it; later changes arrive through HandleWindow.
    if (!screenKnown && Services::Find<Window>()) {
        // Touch devices are known once the window is open; a mouse stands in only where there is none.
        screenKnown = true;
        touchScreen = SDL_GetNumTouchDevices() > 0;
        const glm::ivec2 size = Window::Size();
        Screen::SetSize(size.x, size.y);
    }
    // Only the down and up flags are cleared here; held carries over. Doing this after polling
    // would wipe out the presses of this very frame.
    keys.BeginFrame();
    mouse.BeginFrame();
    fingers.BeginFrame();
    const float now = Time::Unscaled();
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event, now);
    // Injected actions come after the real events, so they have the last word on a key, even when
    // attention was lost in this frame.
    ApplyInjected(now);
    fingers.EndFrame();
}

void Input::ApplyInjected(float now) {
    // The exchange empties the queue before the loop, so nothing is replayed in the next frame.
    // All keys go before all fingers: the order of calls is kept within each queue, not between
    // the two.
    for (const auto& [key, pressed] : std::exchange(injectedKeys, {})) {
        // Count is the size of the bitset, so its index would fall one past the end.
        if (key != Key::None && key != Key::Count) keys.Set(Index(key), pressed);
    }
    for (const Injected& action : std::exchange(injected, {})) {
        const Fingers::Source source = InjectedFinger(action.fingerId);
        switch (action.kind) {
            case Injected::Kind::Press: fingers.Press(source, action.position, now, action.fingerId); break;
            case Injected::Kind::Move: fingers.Move(source, action.position); break;
            case Injected::Kind::Release: fingers.Release(source, now); break;
        }
    }
}

void Input::Handle(const SDL_Event& event, float now) {
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING: Application::Quit(); break;
        case SDL_APP_WILLENTERBACKGROUND: LoseAttention(); break;
        case SDL_APP_DIDENTERFOREGROUND: Application::SetFocus(true); break;
        case SDL_WINDOWEVENT: HandleWindow(event); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Repeats are skipped because a key that LoseAttention has released may still be
            // physically down, and a repeat would press it again.
            if (const Key key = KeyFromCode(event.key.keysym.sym); key != Key::None && !event.key.repeat) {
                keys.Set(Index(key), event.type == SDL_KEYDOWN);
            }
            break;
        case SDL_MOUSEMOTION:
            mousePosition = FromWindow(event.motion.x, event.motion.y);
            // Motion is passed on whether or not the button is down.
            if (TouchesFromMouse()) fingers.Move(mouseFinger, mousePosition);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: HandleMouseButton(event, now); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // The touch device is part of the identity, since finger ids from two devices could be
            // equal.
            const Fingers::Source source{Fingers::Origin::Screen, event.tfinger.touchId, event.tfinger.fingerId};
            const Vec2 position = FromScreen(event.tfinger.x, event.tfinger.y);
            if (event.type == SDL_FINGERDOWN) fingers.Press(source, position, now);
            if (event.type == SDL_FINGERMOTION) fingers.Move(source, position);
            if (event.type == SDL_FINGERUP) fingers.Release(source, position, now);
            break;
        }
        default: break;
    }
}

void Input::HandleWindow(const SDL_Event& event) {
    const Window* window = Services::Find<Window>();
    // Events of other windows are ignored, so their focus and size do not affect the game.
    if (!window || event.window.windowID != window->Id()) return;
    switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED: LoseAttention(); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: Application::SetFocus(true); break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: {
            // The size is asked of Window, as in Step, because the event carries it in window
            // points.
            const glm::ivec2 size = Window::Size();
            Screen::SetSize(size.x, size.y);
            break;
        }
        default: break;
    }
}

void Input::HandleMouseButton(const SDL_Event& event, float now) {
    const bool pressed = event.type == SDL_MOUSEBUTTONDOWN;
    mousePosition = FromWindow(event.button.x, event.button.y);
    const std::optional<int> button = MouseButtonFromCode(event.button.button);
    // Any button updates the pointer's position above, but only the three known ones go further.
    if (!button) return;
    mouse.Set(static_cast<std::size_t>(*button), pressed);
    if (*button != 0 || !TouchesFromMouse()) return;
    if (pressed) {
        fingers.Press(mouseFinger, mousePosition, now);
    } else {
        fingers.Release(mouseFinger, mousePosition, now);
    }
}

void Input::LoseAttention() {
    // What was held when the player looked away will not be seen to lift, so it ends now.
    Application::SetFocus(false);
    fingers.CancelAll();
    // ReleaseAll marks what was held as up in this frame, so code waiting for GetKeyUp still sees
    // an end. If the real release arrives later, Set finds the key not held and does nothing.
    keys.ReleaseAll();
    mouse.ReleaseAll();
}

// In a window of 400 by 300 points drawn at 800 by 600 pixels the scale is 2, so the point (100,
// 50) becomes (200, 600 - 100) = (200, 500).
Vec2 Input::FromWindow(int x, int y) const {
    // The window counts in points from the top, the drawing in pixels from the bottom; on a dense display they differ.
    Vec2 scale{1, 1};
    if (const Window* window = Services::Find<Window>()) {
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(SDL_GetWindowFromID(window->Id()), &width, &height);
        // A window with no width or height keeps the scale of 1 instead of dividing by zero.
        if (width > 0 && height > 0) scale = Screen::Size() / Vec2(width, height);
    }
    return {static_cast<float>(x) * scale.x, static_cast<float>(Screen::Height()) - static_cast<float>(y) * scale.y};
}

// SDL gives fingers as fractions of the window from the top left, so y is flipped before scaling:
// 0.25 on a height of 800 becomes 600.
Vec2 Input::FromScreen(float x, float y) {
    return Screen::Size() * Vec2(x, 1 - y);
}

} // namespace topfloor
