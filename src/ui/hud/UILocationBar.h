#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace topfloor {

class Image;
class Sprite;
class UILocationBarNode;

/// The location's contracts between the pictures of this location and the next, each ticked once done; the
/// contract-done screen fills the next one as a card flies into it.
class UILocationBar : public Behaviour {
public:
    static void Describe(Fields<UILocationBar>& fields);

    /// Builds `fullAmount` nodes, the first `filledAmount` ticked, between the two pictures.
    void Init(const Ref<Sprite>& leftLocation, const Ref<Sprite>& rightLocation, int filledAmount, int fullAmount);
    /// Takes the nodes away.
    void Clear();
    /// Ticks the next node with a pop. The caller keeps within the bar.
    void FillNext();
    /// Where the next node to fill stands. The caller keeps within the bar.
    Vec2 GetNextBarNodePos() const;
    /// Fades the next location's picture out in `time`.
    void FadeNextLocation(float time);
    Vec2 GetNextLocationPos() const;
    Ref<Sprite> GetNextLocationSprite() const;

    const std::vector<Ref<UILocationBarNode>>& Nodes() const { return nodes; }
    int LastFull() const { return lastFull; }

private:
    Ref<UILocationBarNode> locationBarNode;
    Ref<Image> leftLocImage;
    Ref<Image> rightLocImage;
    std::vector<Ref<UILocationBarNode>> nodes;
    int lastFull = -1;
};

} // namespace topfloor
