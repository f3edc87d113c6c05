#pragma once

namespace topfloor {

/// The source of real time for the frame loop, in seconds from any starting point.
class Clock {
public:
    virtual ~Clock() = default;

    virtual double Now() = 0;
    virtual void SleepUntil(double time) = 0;
};

/// The machine's steady clock.
class SystemClock : public Clock {
public:
    double Now() override;
    void SleepUntil(double time) override;
};

} // namespace topfloor
