#pragma once

#include <optional>

#include "engine/math/Curve.h"
#include "engine/scene/Asset.h"

namespace topfloor {

/// Motion written as keys: curves for the transforms and fields of the objects below an animator, and calls by name at
/// given moments. Clips live in content/animations.
class AnimationClip : public Asset {
public:
    static constexpr std::string_view folder = "animations";
    static void Describe(Fields<AnimationClip>& fields);

    /// One property of one object. `path` names a descendant of the animated object ("Hips/Spine", or the bare name
    /// of a bone), or "." for the animated object itself, whose position and rotation are its root motion.
    /// `property` is "position", "rotation" (Euler angles), "scale", or "Class.field" for a number, vector or colour
    /// field of a component. Each key is its time followed by one value per channel.
    struct Track {
        static void Describe(Fields<Track>& fields);

        bool IsRoot() const { return path == "." || path.empty(); }
        int ChannelCount() const { return static_cast<int>(channels.size()); }
        /// The channels' values at `time`, in seconds from the start of the clip.
        Vec4 Sample(float time) const;

        std::string path;
        std::string property;
        std::vector<std::vector<float>> keys;
        /// Smooth curves through the keys; false draws straight lines between them.
        bool smooth = true;
        std::vector<Curve> channels;
    };

    /// Calls `function` on every component of the animated object that offers it, enabled or not.
    struct Event {
        static void Describe(Fields<Event>& fields);

        float time = 0;
        std::string function;
        std::optional<int> intArgument;
        std::optional<float> floatArgument;
        std::optional<std::string> textArgument;
    };

    /// Seconds; by default the time of the last key.
    float Length() const { return length; }
    bool IsLooping() const { return loop; }
    const std::vector<Track>& Tracks() const { return tracks; }
    const std::vector<Event>& Events() const { return events; }

    /// For clips made in code: takes the tracks and events, and prepares them as loading would.
    void Set(std::vector<Track> newTracks, std::vector<Event> newEvents, bool looping, float newLength = 0);

private:
    void OnEnable() override;
    void BuildCurves(Track& track) const;

    float length = 0;
    bool loop = false;
    std::vector<Track> tracks;
    std::vector<Event> events;
};

} // namespace topfloor
