/*
 * Checks the keys of each track and turns them into one Curve per channel, which Sample then
 * evaluates. OnEnable does this work, and Set calls it again for clips made in code. Bad keys or
 * events end in std::invalid_argument.
 */
#include "engine/animation/AnimationClip.h"

#include <stdexcept>

namespace topfloor {

void AnimationClip::Describe(Fields<AnimationClip>& fields) {
    fields.Add("length", &AnimationClip::length);
    fields.Add("loop", &AnimationClip::loop);
    fields.Add("tracks", &AnimationClip::tracks);
    fields.Add("events", &AnimationClip::events);
}

void AnimationClip::Track::Describe(Fields<Track>& fields) {
    fields.Require("path", &Track::path);
    fields.Require("property", &Track::property);
    fields.Require("keys", &Track::keys);
    fields.Add("smooth", &Track::smooth);
}

void AnimationClip::Event::Describe(Fields<Event>& fields) {
    fields.Add("time", &Event::time);
    fields.Require("function", &Event::function);
    fields.Add("int", &Event::intArgument);
    fields.Add("float", &Event::floatArgument);
    fields.Add("text", &Event::textArgument);
}

// Channels that the track lacks stay at zero, so a track of three values leaves the fourth at 0.
Vec4 AnimationClip::Track::Sample(float time) const {
    Vec4 values{};
    for (int channel = 0; channel < ChannelCount() && channel < 4; ++channel) {
        values[channel] = channels[channel].Evaluate(time);
    }
    return values;
}

void AnimationClip::Set(std::vector<Track> newTracks, std::vector<Event> newEvents, bool looping, float newLength) {
    tracks = std::move(newTracks);
    events = std::move(newEvents);
    loop = looping;
    length = newLength;
    // Comes last because the curves depend on `loop`, and a length of 0 is replaced by the time of
    // the last key.
    OnEnable();
}

void AnimationClip::OnEnable() {
    float lastKey = 0;
    for (Track& track : tracks) {
        BuildCurves(track);
        // BuildCurves has already refused a track without keys, so there is a last one to read
        // here.
        lastKey = std::max(lastKey, track.keys.back()[0]);
    }
    // Tracks ending at 1.2 and 2 seconds give a length of 2. This has to be settled before the
    // events are measured against it.
    if (length <= 0) length = lastKey;
    for (const Event& event : events) {
        if (event.time < 0 || event.time > length) {
            throw std::invalid_argument("the event " + event.function + " lies outside the clip");
        }
    }
}

void AnimationClip::BuildCurves(Track& track) const {
    if (track.keys.empty()) throw std::invalid_argument("the track of " + track.path + " has no keys");
    const std::size_t width = track.keys.front().size();
    if (width < 2 || width > 5) {
        throw std::invalid_argument("a key of " + track.path + " needs its time and one to four values");
    }
    for (std::size_t i = 0; i < track.keys.size(); ++i) {
        if (track.keys[i].size() != width) {
            throw std::invalid_argument("the keys of " + track.path + " differ in their number of values");
        }
        // Equal times are refused too, because the slopes below divide by the time between keys.
        if (i > 0 && track.keys[i][0] <= track.keys[i - 1][0]) {
            throw std::invalid_argument("the keys of " + track.path + " are not in order of time");
        }
    }
    // Starts from empty curves, so that preparing a clip a second time does not add its keys
    // twice.
    track.channels.assign(width - 1, Curve());
    const auto& keys = track.keys;
    const std::size_t last = keys.size() - 1;
    for (std::size_t channel = 0; channel + 1 < width; ++channel) {
        for (std::size_t i = 0; i <= last; ++i) {
            Curve::Key key{keys[i][0], keys[i][channel + 1]};
            if (track.smooth) {
                // Each slope runs parallel to the line through the neighbours, so the motion eases through a key
                // instead of turning sharply; a looping clip wraps the first and last key round to each other.
                const bool wraps = loop && last > 0 && keys[0][channel + 1] == keys[last][channel + 1];
                // Stays flat at the first and last key unless this channel wraps.
                float slope = 0;
                if (i > 0 && i < last) {
                    // Keys of 0, 2 and 6 at 0, 1 and 3 seconds give the middle one a slope of 6 /
                    // 3 = 2.
                    slope = (keys[i + 1][channel + 1] - keys[i - 1][channel + 1]) / (keys[i + 1][0] - keys[i - 1][0]);
                } else if (wraps && last > 1) {
                    // The span joins the last gap to the first. Values 0, 1, -1, 0 at 0, 1, 2 and
                    // 3 seconds give (1 - -1) / 2 = 1 at both ends.
                    const float span = (keys[last][0] - keys[last - 1][0]) + (keys[1][0] - keys[0][0]);
                    slope = (keys[1][channel + 1] - keys[last - 1][channel + 1]) / span;
                }
                key.slopeIn = key.slopeOut = slope;
            } else {
                const auto lineTo = [&](std::size_t a, std::size_t b) {
                    return (keys[b][channel + 1] - keys[a][channel + 1]) / (keys[b][0] - keys[a][0]);
                };
                // The two slopes may differ, which makes the corner: values 0, 2, 2 at 0, 1 and 3
                // seconds give the middle key 2 going in and 0 going out.
                key.slopeIn = i > 0 ? lineTo(i - 1, i) : 0;
                key.slopeOut = i < last ? lineTo(i, i + 1) : 0;
            }
            track.channels[channel].AddKey(key);
        }
    }
}

} // namespace topfloor
