/*
 * Moves an Animator on by one frame and writes the resulting pose to the bones and component
 * fields. For each layer Advance takes transitions, then moves the current state and, during a
 * fade, the previous one; Move raises events and applies root motion for the stretch of time just
 * covered. After all layers have moved, WritePose samples their clips, blends each fade, lays the
 * layers over one another and writes the result once. A state's time is not wrapped at the end of
 * a loop, since events and root motion count the passes from it; only sampling wraps it.
 */
#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"

namespace topfloor {
namespace {

/// An event is raised at most this many times in one frame, however many passes of a short loop the frame spans.
constexpr int maxPassesPerFrame = 4;

// Floor, unlike a plain remainder, also brings negative times into the clip: with a length of 1,
// 2.5 becomes 0.5 and -0.25 becomes 0.75. An empty clip answers 0 before the division.
float ClipTime(const AnimationClip& clip, float time) {
    const float length = clip.Length();
    if (length <= 0) return 0;
    if (!clip.IsLooping()) return Clamp(time, 0, length);
    return time - std::floor(time / length) * length;
}

} // namespace

void Animator::Advance(float delta) {
    EnsureBound();
    if (!controller) return;
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const int layerIndex = static_cast<int>(i);
        TakeTransitions(layerIndex);
        LayerPlay& play = layers[i];
        const bool fading = play.previous.state >= 0;
        // The share at the end of this frame, the same that WritePose will find once the fade has
        // been moved on. With 0.1 of a 0.25 second fade gone and a delta of 0.05, the new state
        // gets 0.6 and the old one 0.4.
        const float share = fading ? Clamp01((play.fade + delta) / play.fadeDuration) : 1.f;
        // Root motion comes from the first layer, shared between the states of a fade.
        Move(layerIndex, play.current, delta, true, i == 0 ? share : 0.f);
        if (fading) {
            // The state being left moves on but raises no events, so during a fade only the new
            // state's events are heard.
            Move(layerIndex, play.previous, delta, false, i == 0 ? 1 - share : 0.f);
            // The fade runs on the plain delta, so neither the animator's speed nor a state's
            // speed changes how long it takes.
            play.fade += delta;
            if (play.fade >= play.fadeDuration) play.previous.state = -1;
        }
    }
    WritePose();
}

void Animator::Move(int layerIndex, Playing& playing, float delta, bool raiseEvents, float rootWeight) {
    const AnimatorState* state = StateOf(layerIndex, playing);
    const float from = playing.time;
    // The mark is cleared on the first move, whether or not there is a state or a clip, so an
    // event at the very start is let through only once.
    const bool fresh = std::exchange(playing.fresh, false);
    if (!state) return;
    playing.time += delta * speed * StateSpeed(*state);
    if (!state->clip) return;
    if (raiseEvents) RaiseEvents(*state->clip, from, playing.time, fresh);
    if (applyRootMotion && rootWeight > 0) ApplyRoot(*state->clip, from, playing.time, rootWeight);
}

// Raises the events between two unwrapped times. Playing backwards raises none.
void Animator::RaiseEvents(const AnimationClip& clip, float from, float to, bool fresh) {
    if (clip.Events().empty() || to < from) return;
    const float length = clip.Length();
    const auto raise = [&](const AnimationClip::Event& event) {
        HandlerArgument argument;
        // If an event carries several arguments the last one set here wins: text over float, float
        // over int.
        if (event.intArgument) argument = *event.intArgument;
        if (event.floatArgument) argument = *event.floatArgument;
        if (event.textArgument) argument = *event.textArgument;
        if (!GetObject().Send(event.function, argument)) {
            Log::Write(Severity::Error, "nothing here takes the animation event " + event.function, this);
        }
    };
    // The start is left out and the end counted in, so an event that falls exactly on a frame's
    // edge is raised in one frame and not again in the next. A fresh state counts its start in
    // too, or an event at time 0 would be missed.
    const auto due = [&](float at) { return (fresh ? at >= from : at > from) && at <= to; };
    if (!clip.IsLooping() || length <= 0) {
        // Once a clip that does not loop has run out, both ends are held at its length and nothing
        // more is due. Clips of no length come this way too, which keeps them from the divisions
        // below.
        from = std::min(from, length);
        to = std::min(to, length);
        if (to == from && !fresh) return;
        for (const AnimationClip::Event& event : clip.Events()) {
            if (due(event.time)) raise(event);
        }
        return;
    }
    const int firstPass = static_cast<int>(std::floor(from / length));
    const int lastPass = std::min(static_cast<int>(std::floor(to / length)), firstPass + maxPassesPerFrame);
    // Each event is tried at its time in every pass touched. With a length of 1, going from 0.9 to
    // 2.1 visits passes 0 to 2, and an event at 0.5 is tried at 0.5, 1.5 and 2.5; only 1.5 is due.
    for (int pass = firstPass; pass <= lastPass; ++pass) {
        for (const AnimationClip::Event& event : clip.Events()) {
            if (due(event.time + static_cast<float>(pass) * length)) raise(event);
        }
    }
}

void Animator::ApplyRoot(const AnimationClip& clip, float from, float to, float weight) {
    const float length = clip.Length();
    // The clip's root curves, run on through the passes of a loop.
    const auto along = [&](const AnimationClip::Track& track, float time) {
        if (length <= 0) return track.Sample(0);
        if (!clip.IsLooping()) return track.Sample(Clamp(time, 0, length));
        const float passes = std::floor(time / length);
        // Adds what one whole pass gains, times the passes done, so the curve does not jump back
        // at the seam. If a track climbs evenly from 0 to 2 over a length of 1, time 2.25 gives
        // 0.5 + 4 = 4.5.
        return track.Sample(time - passes * length) + (track.Sample(length) - track.Sample(0)) * passes;
    };
    Vec3 moved{};
    Quat startRotation{};
    Quat turned{};
    // Rotation goes first, in a loop of its own, because the position step needs the starting
    // rotation and the tracks may come in either order.
    for (const AnimationClip::Track& track : clip.Tracks()) {
        if (!track.IsRoot()) continue;
        if (track.property == "rotation") {
            startRotation = Euler(Vec3(along(track, from)));
            turned = Inverse(startRotation) * Euler(Vec3(along(track, to)));
        }
    }
    for (const AnimationClip::Track& track : clip.Tracks()) {
        if (track.IsRoot() && track.property == "position") {
            // The step is put into the root's own axes at its start, so that the object's present
            // rotation can then point it wherever the object faces.
            moved = Inverse(startRotation) * Vec3(along(track, to) - along(track, from));
        }
    }
    Transform& self = GetTransform();
    // The pose is changed relative to where the object now stands, so the two calls made during a
    // fade add up, each by its share.
    self.SetPose(self.Position() + self.Rotation() * moved * weight, self.Rotation() * Slerp(Quat{}, turned, weight));
}

void Animator::Sample(const AnimationClip& clip, float time, int layerIndex, Pose& into) const {
    // The list runs parallel to the clip's tracks: entry i is the binding that track i drives, and
    // a negative entry is passed over. The lookup throws for a clip that is not in the table.
    const std::vector<int>& indices = trackBindings.at(&clip);
    const float at = ClipTime(clip, time);
    for (std::size_t i = 0; i < indices.size(); ++i) {
        const int index = indices[i];
        if (index < 0 || !masks[layerIndex][index]) continue;
        const AnimationClip::Track& track = clip.Tracks()[i];
        const Vec4 value = track.Sample(at);
        if (bindings[index].kind == Kind::Rotation) {
            // Rotation tracks hold Euler angles; they become quaternions here so that blending can
            // go through Slerp.
            into.rotations[index] = Euler(Vec3(value));
        } else {
            into.values[index] = value;
        }
        into.touched[index] = 1;
    }
}

void Animator::WritePose() {
    const std::size_t count = bindings.size();
    pose.Reset(count);
    // Starting from rest means that a property no layer touches is written back to its rest value.
    for (std::size_t i = 0; i < count; ++i) {
        pose.values[i] = bindings[i].rest;
        pose.rotations[i] = bindings[i].restRotation;
    }
    for (std::size_t l = 0; l < layers.size(); ++l) {
        const int layerIndex = static_cast<int>(l);
        const LayerPlay& play = layers[l];
        current.Reset(count);
        previous.Reset(count);
        const AnimatorState* now = StateOf(layerIndex, play.current);
        const AnimatorState* before = StateOf(layerIndex, play.previous);
        if (now && now->clip) Sample(*now->clip, play.current.time, layerIndex, current);
        if (before && before->clip) Sample(*before->clip, play.previous.time, layerIndex, previous);
        const float share = before ? Clamp01(play.fade / play.fadeDuration) : 1.f;
        // The first layer counts in full, whatever its weight; the weights matter from the second
        // layer on.
        const float weight = l == 0 ? 1.f : play.weight;
        for (std::size_t i = 0; i < count; ++i) {
            // A state that leaves a property alone holds it at rest, so a fade out of a clip eases back to rest.
            const bool touched = current.touched[i] || (before && previous.touched[i]);
            // An untouched or masked property keeps what the earlier layers gave it.
            if (!touched || !masks[l][i]) continue;
            Vec4 value = current.touched[i] ? current.values[i] : bindings[i].rest;
            Quat rotation = current.touched[i] ? current.rotations[i] : bindings[i].restRotation;
            if (before) {
                const Vec4 old = previous.touched[i] ? previous.values[i] : bindings[i].rest;
                const Quat oldRotation = previous.touched[i] ? previous.rotations[i] : bindings[i].restRotation;
                // Fading from a clip that holds 4 to a state that leaves the property alone, with
                // rest at 0, gives 3 at a share of 0.25.
                value = LerpUnclamped(old, value, share);
                rotation = Slerp(oldRotation, rotation, share);
            }
            pose.values[i] = LerpUnclamped(pose.values[i], value, weight);
            pose.rotations[i] = Slerp(pose.rotations[i], rotation, weight);
        }
    }
    for (std::size_t i = 0; i < count; ++i) {
        const Binding& binding = bindings[i];
        const Vec4& value = pose.values[i];
        // A field is written through an untyped pointer, so it is left alone when its component is
        // unset, and the kind must match the field's real type for the casts below.
        if (!binding.bone || ((binding.field || binding.kind == Kind::Enabled) && !binding.component)) continue;
        switch (binding.kind) {
            case Kind::Position: binding.bone->SetLocalPosition(Vec3(value)); break;
            case Kind::Rotation: binding.bone->SetLocalRotation(pose.rotations[i]); break;
            case Kind::Scale:
                binding.bone->SetLocalScale(Vec3(value));
                break;
                // A switch is on from half way, so that a blend between off and on flips once.
            case Kind::Active: binding.bone->GetObject().SetActive(value.x >= 0.5f); break;
            case Kind::Enabled: binding.component->SetEnabled(value.x >= 0.5f); break;
            case Kind::Switch: *static_cast<bool*>(binding.field) = value.x >= 0.5f; break;
            case Kind::Whole: *static_cast<int*>(binding.field) = RoundToInt(value.x); break;
            case Kind::Float: *static_cast<float*>(binding.field) = value.x; break;
            case Kind::Vector2: *static_cast<Vec2*>(binding.field) = Vec2(value); break;
            case Kind::Vector3: *static_cast<Vec3*>(binding.field) = Vec3(value); break;
            case Kind::Colour: *static_cast<Color*>(binding.field) = Color{value.x, value.y, value.z, value.w}; break;
        }
    }
}

} // namespace topfloor
