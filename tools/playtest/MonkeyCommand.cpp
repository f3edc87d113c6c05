#include <random>

#include "Commands.h"
#include "engine/core/Application.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"

namespace topfloor {

nlohmann::json RunMonkey(Session& session, int frames, std::uint64_t seed) {
    // The monkey's own numbers, so that its touches leave the game's random draws as they would be.
    std::mt19937_64 random(seed ^ 0x6d6f6e6b6579ull);
    const auto chance = [&random] { return std::uniform_real_distribution<float>(0, 1)(random); };
    const auto anywhere = [&] { return Vec2(chance() * Screen::Width(), chance() * Screen::Height()); };

    int scenesLoaded = 0;
    std::string scene;
    const auto watch = [&] {
        const Ref<Scene> active = Scenes::Active();
        const std::string path = active ? active->Path() : "";
        if (path != scene) scene = path, ++scenesLoaded;
    };

    int played = 0;
    const auto play = [&](int count) {
        for (int i = 0; i < count && played < frames; ++i, ++played) {
            session.Step();
            watch();
        }
    };
    while (played < frames) {
        const float what = chance();
        if (what < 0.4f) {
            // A tap.
            Input::PressFinger(0, anywhere());
            play(2);
            Input::ReleaseFinger(0);
        } else if (what < 0.55f) {
            // A double tap, in one place.
            const Vec2 at = anywhere();
            for (int tap = 0; tap < 2; ++tap) {
                Input::PressFinger(0, at);
                play(2);
                Input::ReleaseFinger(0);
                play(3);
            }
        } else if (what < 0.9f) {
            // A drag that wanders for up to two seconds.
            Vec2 at = anywhere();
            Input::PressFinger(0, at);
            const int steps = 10 + static_cast<int>(chance() * 110);
            for (int step = 0; step < steps; ++step) {
                at += Vec2(chance() - 0.5f, chance() - 0.5f) * 40.f;
                Input::MoveFinger(0, at);
                play(1);
            }
            Input::ReleaseFinger(0);
        } else if (what < 0.95f) {
            // The phone is put away for a moment and taken out again.
            Application::SetFocus(false);
            play(10 + static_cast<int>(chance() * 50));
            Application::SetFocus(true);
        }
        play(1 + static_cast<int>(chance() * 30));
    }
    return {{"scenes_loaded", scenesLoaded}};
}

} // namespace topfloor
