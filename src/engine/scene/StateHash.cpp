/*
 * Walks the loaded scenes in order and folds each object's name, switch and world pose into one
 * running number. The order of the walk counts too, so the same objects in another order give
 * another number.
 */
#include "engine/scene/StateHash.h"

#include <bit>

#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"

namespace topfloor {
namespace {

/// Folds bytes in with the 64-bit FNV-1a step, which is the same on every machine.
class Fingerprint {
public:
    void Add(std::string_view text) {
        for (const char c : text) AddByte(static_cast<std::uint8_t>(c));
        // A closing zero keeps neighbouring texts apart: "ab" then "c" would otherwise give the
        // same bytes as "a" then "bc".
        AddByte(0);
    }
    void Add(float value) {
        const auto bits = std::bit_cast<std::uint32_t>(value);
        // Shifting takes the lowest byte first whatever the machine's byte order. Working on bits
        // also means that 0 and -0 count as different.
        for (int shift = 0; shift < 32; shift += 8) AddByte(static_cast<std::uint8_t>(bits >> shift));
    }
    void Add(Vec3 v) {
        Add(v.x);
        Add(v.y);
        Add(v.z);
    }
    std::uint64_t Value() const { return value; }

private:
    void AddByte(std::uint8_t byte) {
        value ^= byte;
        value *= 0x100000001b3ull;
    }

    std::uint64_t value = 0xcbf29ce484222325ull;
};

} // namespace

std::uint64_t StateHash() {
    Fingerprint print;
    for (const Ref<Scene>& scene : Scenes::Loaded()) {
        print.Add(scene->Path());
        for (const Ref<SceneObject>& root : scene->Roots()) {
            root->ForEachObject(Search::All, [&](SceneObject& object) {
                const Transform& transform = object.GetTransform();
                const Quat rotation = transform.Rotation();
                print.Add(object.Name());
                print.Add(object.IsActiveSelf() ? 1.f : 0.f);
                print.Add(transform.Position());
                print.Add(Vec3(rotation.x, rotation.y, rotation.z));
                print.Add(rotation.w);
            });
        }
    }
    return print.Value();
}

} // namespace topfloor
