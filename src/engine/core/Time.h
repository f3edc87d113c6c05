#pragma once

#include "engine/core/Service.h"

namespace topfloor {

/// The game's time, in seconds. It stands still during a frame.
class Time : public Service {
public:
    static constexpr float fixedDelta = 0.02f;
    /// No frame counts for more than this, so that a stall never becomes a jump.
    static constexpr float maxDelta = 0.1f;

    /// The scaled length of this frame; during a fixed step, the length of that step.
    static float Delta() { return Get().inFixedStep ? fixedDelta : Get().delta; }
    static float UnscaledDelta() { return Get().unscaledDelta; }
    /// Scaled time since launch; during a fixed step, the time of that step.
    static float Now() { return static_cast<float>(Precise()); }
    /// The same at full precision, for deadlines that must hold after hours of play.
    static double Precise() { return Get().inFixedStep ? Get().fixedNow : Get().now; }
    /// Real time since launch, stalls included.
    static float Unscaled() { return static_cast<float>(Get().unscaledNow); }
    /// Scaled time since the active scene was loaded.
    static float SinceSceneLoad() { return static_cast<float>(Get().now - Get().sceneStart); }
    /// The number of this frame, from 1.
    static int Frame() { return Get().frame; }
    /// How far this frame lies between the last fixed step and the next, in 0..1.
    static float FixedBlend();

    static float Scale() { return Get().scale; }
    /// 0 pauses the game, 1 is real time. It takes effect with the next frame.
    static void SetScale(float scale);
    static int TargetFrameRate() { return Get().targetFrameRate; }
    /// The rate that the loop holds; 0 or less lets it run freely.
    static void SetTargetFrameRate(int rate) { Get().targetFrameRate = rate; }

private:
    friend class Engine;
    friend class Scenes;

    static Time& Get() { return Use<Time>(); }
    void BeginFrame(float realSeconds);
    /// Enters the next fixed step if one is due, and otherwise returns to the frame's own time.
    bool NextFixedStep();

    double now = 0;
    double fixedNow = 0;
    double unscaledNow = 0;
    double sceneStart = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    int frame = 0;
    int targetFrameRate = 60;
    bool inFixedStep = false;
};

} // namespace topfloor
