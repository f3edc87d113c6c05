#pragma once

#include <deque>

#include "engine/scene/Behaviour.h"

namespace topfloor {

class Text;

/// A frame-rate readout of two windows: the last few frames first, a longer run after it in brackets. It is
/// refreshed every few frames, so that it can be read.
class FpsCounterAlt : public Behaviour {
public:
    static void Describe(Fields<FpsCounterAlt>& fields);

    /// Takes one frame of that many unscaled seconds, and refreshes the text when its turn has come.
    void AddFrame(float seconds);

    Ref<Text> text;
    int framesBufferLong = 150;
    int framesBufferShort = 5;
    int updateEvery = 3;

private:
    void Update() override;

    std::deque<float> longFrames;
    std::deque<float> shortFrames;
    float longSum = 0;
    float shortSum = 0;
    int updatesLeft = 0;
};

} // namespace topfloor
