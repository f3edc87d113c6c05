#include "engine/audio/Speakers.h"

#include <cstdio>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/scene/Transform.h"

namespace topfloor {
namespace {

/// The whole mix is turned down by this much, so that a busy firefight under the music stays below full scale with
/// the limiter at rest; the limiter is only for what goes beyond.
constexpr float mixHeadroom = 0.7f;

/// Opens the system's sound device. The sound libraries report each place they looked for one on the error stream, a
/// dozen lines on a machine without sound; they are held back here, and the caller says in one line what was found.
ALCdevice* OpenSystemDevice() {
    std::fflush(stderr);
    const int kept = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (kept >= 0 && nowhere >= 0) dup2(nowhere, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    std::fflush(stderr);
    if (kept >= 0) {
        dup2(kept, STDERR_FILENO);
        close(kept);
    }
    if (nowhere >= 0) close(nowhere);
    return device;
}

} // namespace

struct Speakers::Device {
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> handle{nullptr, alcCloseDevice};
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context{nullptr, alcDestroyContext};
};

Speakers::Speakers(Output output) : device(std::make_unique<Device>()) {
    // The limiter keeps a firefight from clipping.
    std::vector<ALCint> attributes{ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE};
    if (output == Output::Memory) {
        attributes.insert(attributes.end(), {ALC_FREQUENCY, sampleRate, ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                                             ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
    }
    attributes.push_back(0);

    device->handle.reset(output == Output::Memory ? alcLoopbackOpenDeviceSOFT(nullptr) : OpenSystemDevice());
    if (device->handle) device->context.reset(alcCreateContext(device->handle.get(), attributes.data()));
    if (device->context) {
        alcMakeContextCurrent(device->context.get());
        alListenerf(AL_GAIN, mixHeadroom);
    } else {
        device.reset();
        Log::Info("There is no sound device, so the game plays in silence.");
    }
}

Speakers::~Speakers() {
    if (!device) return;
    for (const auto& [take, channel] : channels) alDeleteSources(1, &channel);
    for (const auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
}

void Speakers::Follow(std::span<AudioSource* const> sources, const AudioListener* listener) {
    if (!device) return;
    std::erase_if(channels, [&](const auto& entry) {
        const auto source = std::ranges::find(sources, entry.first, &AudioSource::take);
        const bool over = source == sources.end() || !(*source)->IsPlaying();
        if (over) alDeleteSources(1, &entry.second);
        return over;
    });

    for (const AudioSource* source : sources) {
        if (!source->IsPlaying()) continue;
        const auto [entry, isNew] = channels.try_emplace(source->take);
        if (isNew) entry->second = Begin(*source);
        Adjust(entry->second, *source, listener);
        if (isNew) alSourcePlay(entry->second);
    }
}

unsigned Speakers::Begin(const AudioSource& source) {
    // When the device has no channel left this stays 0, which it ignores: that sound goes unheard.
    ALuint channel = 0;
    alGenSources(1, &channel);
    alSourcei(channel, AL_BUFFER, static_cast<ALint>(BufferOf(source.playing)));
    alSourcei(channel, AL_SOURCE_RELATIVE, AL_TRUE);
    return channel;
}

void Speakers::Adjust(unsigned channel, const AudioSource& source, const AudioListener* listener) {
    Vec3 offset;
    if (listener && source.playing->IsPositional()) {
        const Transform& ear = listener->GetTransform();
        offset = ear.InverseTransformDirection(source.GetTransform().Position() - ear.Position());
    }
    // The library's listener looks along -z.
    alSource3f(channel, AL_POSITION, offset.x, offset.y, -offset.z);
    alSourcef(channel, AL_REFERENCE_DISTANCE, source.fullVolumeDistance);
    alSourcef(channel, AL_GAIN, source.mute ? 0 : Clamp01(source.volume));
    alSourcef(channel, AL_PITCH, source.Speed());
    alSourcei(channel, AL_LOOPING, source.loop);
}

unsigned Speakers::BufferOf(const Ref<AudioClip>& clip) {
    for (const auto& [known, buffer] : buffers) {
        if (known == clip) return buffer;
    }
    const std::vector<std::int16_t> samples = clip->Synthesise();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_MONO16, samples.data(), static_cast<ALsizei>(std::span(samples).size_bytes()),
                 sampleRate);
    buffers.emplace_back(clip, buffer);
    return buffer;
}

std::vector<Vec2> Speakers::Render(float seconds) {
    std::vector<Vec2> samples(std::max(RoundToInt(seconds * sampleRate), 0));
    if (device) alcRenderSamplesSOFT(device->handle.get(), samples.data(), static_cast<ALCsizei>(samples.size()));
    return samples;
}

} // namespace topfloor
