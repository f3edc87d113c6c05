#pragma once

namespace topfloor {

/// A device that runs on the level's power: lasers, turrets, moving platforms. A floor switch wired to it cuts it.
class IPowered {
public:
    virtual ~IPowered() = default;
    virtual void PowerOn() = 0;
    virtual void PowerOff() = 0;
};

} // namespace topfloor
