#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Service.h"

namespace topfloor {

/// The running sources and listeners. Each frame it moves their time on, and shows them to the speakers if any.
class AudioScene : public Service {
public:
    std::vector<AudioSource*> sources;
    std::vector<AudioListener*> listeners;
    std::uint64_t takes = 0;

private:
    void Step(Phase phase) override;
};

} // namespace topfloor
