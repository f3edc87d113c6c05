#include "engine/input/Fingers.h"

#include <algorithm>

#include "engine/core/Screen.h"

namespace topfloor {
namespace {

/// A press this soon after a tap, and this near it, counts as the next tap of a series.
constexpr float tapInterval = 0.3f;
/// As a share of the screen's height, so that it means the same on any screen.
constexpr float tapRadius = 0.05f;
/// A finger held longer than this was not tapping.
constexpr float tapHold = 0.5f;

} // namespace

void Fingers::BeginFrame() {
    std::erase_if(contacts, [](const Contact& contact) { return contact.finished; });
    for (Contact& contact : contacts) contact.began = false;
}

void Fingers::Press(Source source, Vec2 position, float now, std::optional<int> fingerId) {
    if (Contact* held = Find(source)) {
        held->latest = position;
        return;
    }
    // An ignored finger has no contact, so its moves and its release pass unseen too. One that has lifted this frame,
    // and is only waiting to show its end, is no longer down.
    if (!multiTouch && std::ranges::any_of(contacts, [](const Contact& other) { return other.Down(); })) return;
    Contact contact;
    contact.source = source;
    contact.touch.fingerId = fingerId.value_or(FreeId());
    contact.touch.position = position;
    contact.latest = position;
    contact.touch.tapCount = TapCount(position, now);
    contact.touch.fromMouse = source.origin == Origin::Mouse;
    contact.reported = position;
    contact.pressedAt = now;
    contacts.push_back(contact);
}

void Fingers::Move(Source source, Vec2 position) {
    if (Contact* contact = Find(source)) contact->latest = position;
}

void Fingers::Release(Source source, Vec2 position, float now) {
    Move(source, position);
    Release(source, now);
}

void Fingers::Release(Source source, float now) {
    Contact* contact = Find(source);
    if (!contact) return;
    contact->released = true;
    if (now - contact->pressedAt <= tapHold) {
        lastTap = {now, contact->latest, contact->touch.tapCount};
    } else {
        lastTap = {};
    }
}

void Fingers::CancelAll() {
    for (Contact& contact : contacts) contact.canceled = !contact.released;
}

void Fingers::EndFrame() {
    touches.clear();
    for (Contact& contact : contacts) {
        Touch& touch = contact.touch;
        if (!contact.began) touch.position = contact.latest;
        touch.deltaPosition = touch.position - contact.reported;
        // A finger that lifts in the frame that it landed is still seen to begin, and ends in the next.
        if (contact.began) {
            touch.phase = TouchPhase::Began;
        } else if (contact.canceled) {
            touch.phase = TouchPhase::Canceled;
        } else if (contact.released) {
            touch.phase = TouchPhase::Ended;
        } else {
            touch.phase = touch.deltaPosition == Vec2() ? TouchPhase::Stationary : TouchPhase::Moved;
        }
        contact.reported = touch.position;
        contact.finished = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
        touches.push_back(touch);
    }
}

Fingers::Contact* Fingers::Find(Source source) {
    for (Contact& contact : contacts) {
        if (contact.source == source && contact.Down()) return &contact;
    }
    return nullptr;
}

int Fingers::FreeId() const {
    int id = 0;
    while (std::any_of(contacts.begin(), contacts.end(),
                       [id](const Contact& contact) { return contact.touch.fingerId == id; })) {
        ++id;
    }
    return id;
}

int Fingers::TapCount(Vec2 position, float now) const {
    const bool near = Length(position - lastTap.position) <= tapRadius * static_cast<float>(Screen::Height());
    return now - lastTap.time <= tapInterval && near ? lastTap.count + 1 : 1;
}

} // namespace topfloor
