/*
 * Holds stateless helpers for plane geometry, waves, hierarchy walks and one-shot sounds. Degrees
 * become radians just before the trigonometry, and RotateTo goes back from a direction to degrees
 * with atan2, which UpdateLine uses to lay a line along its ends. The recursive walks run their
 * action on a child before going down into it. GetParent and PlaySound both look objects up by
 * name, but a missing one makes the first answer none and the second throw.
 */
#include "framework/Helper.h"

#include <cmath>
#include <stdexcept>

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/scene/Objects.h"

namespace topfloor {

namespace {

/// How long a one-shot sound's object outlives its clip.
constexpr float soundLinger = 0.1f;

} // namespace

Vec2 Helper::AngleVec(float ang, float scale) {
    const float radians = Radians(ang);
    return Vec2{std::cos(radians), std::sin(radians)} * scale;
}

Vec2 Helper::RotateVector(Vec2 v, float ang) {
    const float radians = Radians(ang);
    const float cos = std::cos(radians);
    const float sin = std::sin(radians);
    return {cos * v.x - sin * v.y, sin * v.x + cos * v.y};
}

Vec2 Helper::Ortho(Vec2 v) {
    return {-v.y, v.x};
}

float Helper::Cross(Vec2 a, Vec2 b) {
    // Positive when b lies anticlockwise of a: (1, 0) and (0, 1) give 1.
    return a.x * b.y - a.y * b.x;
}

Quat Helper::RotateTo(Vec2 v, float shift) {
    return EulerZ(Degrees(std::atan2(v.y, v.x)) + shift);
}

Quat Helper::RotateTo(Vector2z v, float shift, float k) {
    // `k` scales the shift too: direction (0, 1) with shift 10 and k -1 gives (90 + 10) * -1 =
    // -100.
    return Euler(0, (Degrees(std::atan2(v.z, v.x)) + shift) * k, 0);
}

Quat Helper::EulerZ(float z) {
    return Euler(0, 0, z);
}

float Helper::crnd() {
    return Random::Value() - 0.5f;
}

Vec2 Helper::rndVec() {
    const float x = crnd();
    const float y = crnd();
    return Normalized(Vec2{x, y});
}

bool Helper::InCone(float distance, float ang, Vec2 point, Vec2 forward) {
    if (Length(point) > distance) return false;
    return Angle(forward, point) < ang / 2;
}

bool Helper::InCone(float distance, float ang, Vec3 point, Vec3 forward) {
    if (Length(point) > distance) return false;
    return Angle(forward, point) < ang / 2;
}

bool Helper::InConeXZ(float distance, float ang, Vec3 point, Vec3 forward) {
    return InCone(distance, ang, Vec2{point.x, point.z}, Vec2{forward.x, forward.z});
}

void Helper::RotToTar(float& ang, float tar, float delta) {
    // One wrap covers a single turn: -10 becomes 350, but -370 becomes -10 and goes on as that.
    if (ang < 0) ang += 360;
    if (ang > 360) ang -= 360;
    if (tar < 0) tar += 360;
    if (std::fabs(ang - tar) < delta) {
        ang = tar;
        return;
    }
    float direction = tar > ang ? 1.f : -1.f;
    // Over half a turn apart, the way through 0 is shorter: from 350 to 10 the sign flips to plus,
    // and a step of 5 gives 355.
    if (std::fabs(tar - ang) > 180) direction = -direction;
    ang += direction * delta;
}

float Helper::WaveCos(float time, float average, float amplitude, float frequency) {
    return average + amplitude * std::cos(frequency * pi * time);
}

float Helper::WaveSin(float time, float average, float amplitude, float frequency) {
    return average + amplitude * std::sin(frequency * pi * time);
}

void Helper::DoFunctionForAllChilds(Transform& node, float f, const void_transformfloat& func) {
    for (const Ref<Transform>& child : node.Children()) {
        func(*child, f);
        DoFunctionForAllChilds(*child, f, func);
    }
}

void Helper::RunActionToAllChildren(Transform& parent, const std::function<void(Transform&)>& action) {
    for (const Ref<Transform>& child : parent.Children()) {
        action(*child);
        RunActionToAllChildren(*child, action);
    }
}

void Helper::RunActionToChildren(Transform& parent, const std::function<void(Transform&)>& action) {
    for (const Ref<Transform>& child : parent.Children()) action(*child);
}

void Helper::RunActionToAllParents(Transform& startPoint, const std::function<void(Transform&)>& action) {
    // The parent is read after the action, so an action that moves an ancestor changes where the
    // walk goes next.
    for (Ref<Transform> ancestor = startPoint.Parent(); ancestor.IsSet(); ancestor = ancestor->Parent()) {
        action(*ancestor);
    }
}

bool Helper::isDirectParent(const Transform& probParent, const Transform& probChild) {
    return probChild.IsChildOf(probParent);
}

Ref<Transform> Helper::GetParent(std::string_view path, std::string& parentPath) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos)
        throw std::invalid_argument("GetParent needs a path with a /: " + std::string(path));
    // Written before the search, so the caller has the path even when no object is found.
    parentPath = std::string(path.substr(0, slash));
    const Ref<SceneObject> found = FindObject(parentPath);
    return found.IsSet() ? Ref<Transform>(&found->GetTransform()) : nullptr;
}

void Helper::UpdateLine(Transform& line, Vec2 start, Vec2 end, float lineWidth, bool global) {
    const Vec2 middle = (start + end) / 2.f;
    const Vec3 position{middle.x, middle.y, 0};
    if (global) {
        line.SetPosition(position);
    } else {
        line.SetLocalPosition(position);
    }
    // `global` decides the position alone; turn and scale are set alike. From (0, 0) to (4, 0)
    // with width 0.5 the scale is (4, 0.5, 1).
    line.SetRotation(RotateTo(end - start, 0));
    line.SetLocalScale(Vec3{Length(end - start), lineWidth, 1});
}

Ref<SceneObject> Helper::PlaySound(const Ref<AudioClip>& clip, float Volume) {
    // Looked up before anything is created, so the throw leaves no stray sound object behind.
    const Ref<SceneObject> camera = FindObject("MainCamera");
    if (!camera) throw std::runtime_error("PlaySound needs an object named MainCamera");
    Ref<SceneObject> sound = SceneObject::Create("snd");
    // Scheduled at once, so the caller need not clean up: a clip of length 2 goes after 2.1.
    Destroy(sound, clip->Length() + soundLinger);
    const Ref<AudioSource> source = sound->AddComponent<AudioSource>();
    source->clip = clip;
    source->Play();
    source->volume = Volume;
    sound->GetTransform().SetParent(&camera->GetTransform());
    // Set after the parent, since it is relative to it: zero puts the sound on the camera.
    sound->GetTransform().SetLocalPosition(Vec3{0});
    return sound;
}

void Helper::StopSound(SceneObject& object) {
    if (const Ref<AudioSource> source = object.GetComponent<AudioSource>()) source->Stop();
}

} // namespace topfloor
