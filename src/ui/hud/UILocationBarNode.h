#pragma once

#include "engine/scene/Behaviour.h"

namespace topfloor {

class Image;
class Sprite;

/// One contract of a location on the location bar: empty, or ticked when done.
class UILocationBarNode : public Behaviour {
public:
    enum class State { Empty = 0, Completed = 1, ToComplete = 2 };

    static void Describe(Fields<UILocationBarNode>& fields);

    /// Empty, ticked, or ticked now with a pop.
    void SetState(State state);
    /// Makes the node larger by `scale`, for bars of few nodes.
    void SetScale(float scale);
    /// The world position (x, y) of the node's background.
    Vec2 GetAnchoredPosition() const;

private:
    Ref<Image> backImage;
    Ref<Image> tickImage;
    Ref<Sprite> backCompleted;
    Ref<Sprite> backEmpty;
};

} // namespace topfloor
