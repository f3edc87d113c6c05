#include "framework/InputHelper.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/input/Input.h"
#include "framework/DLog.h"

namespace topfloor {
namespace {

/// Where the mouse is, as the engine's finger for it shows it where there is one: in the frame that the button goes
/// down, that is where it went down, even if a quick drag has moved it since. When the button went up and down again
/// in one frame, the finger that lifted comes first and the new one last.
Vec2 MousePoint() {
    std::optional<Vec2> point;
    for (const Touch& touch : Input::Touches()) {
        if (touch.fromMouse) point = touch.position;
    }
    return point.value_or(Input::MousePosition());
}

} // namespace

std::vector<Touch> InputHelper::ScreenTouches() {
    std::vector<Touch> touches = Input::Touches();
    // Where the engine lets the mouse stand in for a finger, that finger is left out here, so that the mouse is only
    // ever made into a touch below.
    std::erase_if(touches, [](const Touch& touch) { return touch.fromMouse; });
    return touches;
}

std::vector<Touch> InputHelper::GetTouches() {
    if (DLog::currentLevel == DLog::Level::UltraVerbose) LogTouches();
    std::vector<Touch> list = ScreenTouches();
    if (!lastFakeTouch) lastFakeTouch = Touch{};
    if (!list.empty()) return list;

    Touch& fake = *lastFakeTouch;
    const Vec2 mouse = MousePoint();
    if (Input::GetMouseButtonDown(0)) {
        DLog::Log("Mouse pressed", DLog::Level::UltraVerbose, "INPUT (CR)");
        fake.phase = TouchPhase::Began;
        fake.deltaPosition = {0, 0};
    } else if (Input::GetMouseButtonUp(0)) {
        DLog::Log("Mouse unpressed", DLog::Level::UltraVerbose, "INPUT (CR)");
        fake.phase = TouchPhase::Ended;
        fake.deltaPosition = mouse - fake.position;
    } else if (Input::GetMouseButton(0)) {
        fake.phase = TouchPhase::Moved;
        fake.deltaPosition = mouse - fake.position;
    } else {
        lastFakeTouch.reset();
        return list;
    }
    fake.position = mouse;
    fake.fingerId = 0;
    list.push_back(fake);
    return list;
}

void InputHelper::LogTouches() {
    const auto began = std::ranges::count(Input::Touches(), TouchPhase::Began, &Touch::phase);
    if (began > 0) {
        DLog::Log(std::to_string(began) + " taps detected", DLog::Level::UltraVerbose, "INPUT (CR)");
    }
}

} // namespace topfloor
