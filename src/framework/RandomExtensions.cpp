/*
 * Fills numbers, vectors and colours with random values, and picks indices by weight. The uniform
 * methods draw from the engine's Random, while Pick draws from the separate source behind Picks().
 * The weighted methods all go through Pick and differ in what they answer when it returns -1.
 */
#include "framework/RandomExtensions.h"

namespace topfloor {

void RandomExtensions::Random(float& f) {
    // The namespace is spelled out because plain Random would name this struct's own methods.
    f = topfloor::Random::Value();
}

void RandomExtensions::Random(float& f, float max) {
    f = topfloor::Random::Value() * max;
}

void RandomExtensions::Random(float& f, float min, float max) {
    f = topfloor::Random::Range(min, max);
}

void RandomExtensions::Random(int& i, int max) {
    // The upper end is left out, as the list picks that use Range(0, size) as an index rely on.
    i = topfloor::Random::Range(0, max);
}

void RandomExtensions::Random(int& i, int min, int max) {
    i = topfloor::Random::Range(min, max);
}

void RandomExtensions::Random(Color& colour) {
    colour.r = topfloor::Random::Value();
    colour.g = topfloor::Random::Value();
    colour.b = topfloor::Random::Value();
    colour.a = 1;
}

void RandomExtensions::Random(Vec3& vector) {
    vector.x = topfloor::Random::Value();
    vector.y = topfloor::Random::Value();
    vector.z = topfloor::Random::Value();
}

void RandomExtensions::Random(Vec2& vector) {
    vector.x = topfloor::Random::Value();
    vector.y = topfloor::Random::Value();
}

float RandomExtensions::GetRandom(Vec2 v) {
    return topfloor::Random::Range(v.x, v.y);
}

float RandomExtensions::GetRandomChoice(Vec2 v) {
    return topfloor::Random::Value() >= 0.5f ? v.x : v.y;
}

void RandomExtensions::MixRandom(Vec3& me, Vec3 firstBound, Vec3 secondBound) {
    me.x = topfloor::Random::Range(firstBound.x, secondBound.x);
    me.y = topfloor::Random::Range(firstBound.y, secondBound.y);
    me.z = topfloor::Random::Range(firstBound.z, secondBound.z);
}

int RandomExtensions::Pick(const std::vector<float>& weights) {
    float total = 0;
    for (float weight : weights) total += weight;
    float d = total * static_cast<float>(topfloor::Random::Picks().NextDouble());
    for (std::size_t i = 0; i < weights.size(); ++i) {
        // With weights 1, 0, 3 and a draw of 0.5, d starts at 2, drops to 1 after the first,
        // passes the 0 because 1 < 0 fails, and stops at index 2.
        if (d < weights[i]) return static_cast<int>(i);
        d -= weights[i];
    }
    // Reached when all weights are 0, as d is then 0 and below none of them.
    return -1;
}

int RandomExtensions::GetRandom(const std::vector<float>& vals) {
    if (vals.empty()) return -1;
    const int index = Pick(vals);
    return index < 0 ? 0 : index;
}

float RandomExtensions::GetRandomArg(const std::vector<float>& vals) {
    if (vals.empty()) return -1;
    const int index = Pick(vals);
    return index < 0 ? 0 : vals[index];
}

} // namespace topfloor
