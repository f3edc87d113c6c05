#pragma once

#include <map>
#include <span>

#include "engine/audio/AudioSource.h"
#include "engine/core/Service.h"

namespace topfloor {

/// Makes the sources heard. Unless this is installed, or when there is no sound device, the game plays in silence.
class Speakers : public Service {
public:
    enum class Output {
        Device,
        /// For tests and tools, which fetch the mix with Render.
        Memory,
    };

    explicit Speakers(Output output);
    ~Speakers() override;

    /// Brings what is heard into line with the sources.
    void Follow(std::span<AudioSource* const> sources, const AudioListener* listener);
    /// The next stretch of the mix, as left and right samples. Only for Output::Memory.
    std::vector<Vec2> Render(float seconds);

private:
    struct Device;

    unsigned BufferOf(const Ref<AudioClip>& clip);
    unsigned Begin(const AudioSource& source);
    static void Adjust(unsigned channel, const AudioSource& source, const AudioListener* listener);

    /// Null when there is none.
    std::unique_ptr<Device> device;
    /// By the take that they play.
    std::map<std::uint64_t, unsigned> channels;
    std::vector<std::pair<Ref<AudioClip>, unsigned>> buffers;
};

} // namespace topfloor
