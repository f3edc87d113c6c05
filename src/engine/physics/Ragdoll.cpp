/*
 * Turns a character's named bones into a ragdoll, giving them rigidbodies, colliders and joints to
 * their parent bones. Skeleton is the table behind it all: Build finds its bones in the scene and
 * Equip fits them out one by one, parents first. The bodies made here stay kinematic until SetLimp
 * or FallLimp hands them to the physics. Later calls reach the bodies by bone name through Body,
 * which remembers those it has found.
 */
#include "engine/physics/Ragdoll.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Transform.h"

namespace topfloor {
namespace {

/// The index of the axis along which a vector mostly points.
int MainAxis(Vec3 v) {
    // Signs are ignored and a tie goes to the earlier axis: (0, -0.4, 0.1) gives 1, and a zero
    // vector gives 0.
    const Vec3 size = glm::abs(v);
    return size.x >= size.y && size.x >= size.z ? 0 : size.y >= size.z ? 1 : 2;
}

} // namespace

// The limp state and the list of known bodies are not among these fields, so they are not copied
// with the rest.
void Ragdoll::Describe(Fields<Ragdoll>& fields) {
    fields.Add("hips", &Ragdoll::hips);
    fields.Add("chest", &Ragdoll::chest);
    fields.Add("head", &Ragdoll::head);
    fields.Add("upperArmL", &Ragdoll::upperArmL);
    fields.Add("lowerArmL", &Ragdoll::lowerArmL);
    fields.Add("upperArmR", &Ragdoll::upperArmR);
    fields.Add("lowerArmR", &Ragdoll::lowerArmR);
    fields.Add("upperLegL", &Ragdoll::upperLegL);
    fields.Add("lowerLegL", &Ragdoll::lowerLegL);
    fields.Add("upperLegR", &Ragdoll::upperLegR);
    fields.Add("lowerLegR", &Ragdoll::lowerLegR);
    fields.Add("hitBone", &Ragdoll::hitBone);
    fields.Add("layer", &Ragdoll::layer);
    fields.Add("totalMass", &Ragdoll::totalMass);
    fields.Add("armRadius", &Ragdoll::armRadius);
    fields.Add("legRadius", &Ragdoll::legRadius);
    fields.Add("headRadius", &Ragdoll::headRadius);
    fields.Add("torsoWidth", &Ragdoll::torsoWidth);
    fields.Add("torsoDepth", &Ragdoll::torsoDepth);
}

// Entries point at this object's own name strings, so bones can be compared by address, and the
// table must not outlive the ragdoll. A torso has radius 0 because its box is sized by torsoWidth
// and torsoDepth.
std::vector<Ragdoll::Bone> Ragdoll::Skeleton() const {
    // Parents come before their children. The shares of mass are roughly those of a grown person.
    return {
        {&hips, nullptr, Part::Torso, 0.2f, 0},
        {&chest, &hips, Part::Torso, 0.25f, 0},
        {&head, &chest, Part::Head, 0.09f, headRadius},
        {&upperArmL, &chest, Part::Limb, 0.035f, armRadius},
        {&lowerArmL, &upperArmL, Part::Bend, 0.03f, armRadius},
        {&upperArmR, &chest, Part::Limb, 0.035f, armRadius},
        {&lowerArmR, &upperArmR, Part::Bend, 0.03f, armRadius},
        {&upperLegL, &hips, Part::Limb, 0.1f, legRadius},
        {&lowerLegL, &upperLegL, Part::Bend, 0.06f, legRadius},
        {&upperLegR, &hips, Part::Limb, 0.1f, legRadius},
        {&lowerLegR, &upperLegR, Part::Bend, 0.06f, legRadius},
    };
}

void Ragdoll::OnLoad() {
    Build();
}

// Bones fitted out on load have a collider by now, so Build passes over them here.
void Ragdoll::Awake() {
    Build();
}

// Works in two passes, so that a missing bone throws before anything has been added to the others.
void Ragdoll::Build() {
    std::vector<std::pair<SceneObject*, const Bone*>> found;
    const std::vector<Bone> skeleton = Skeleton();
    for (const Bone& plan : skeleton) {
        SceneObject* bone = Find(*plan.name);
        if (!bone) throw std::invalid_argument(fmt::format("the ragdoll has no bone '{}'", *plan.name));
        found.emplace_back(bone, &plan);
    }
    for (const auto& [bone, plan] : found) {
        // A bone whose collider comes from content is left wholly as it is, with no body or joint
        // added either.
        if (bone->GetComponent<Collider>().IsSet()) continue;
        // A torso reaches to the next bone of the skeleton above it, a limb to its first child.
        SceneObject* end = nullptr;
        if (plan->part == Part::Torso) {
            for (const Bone& other : skeleton) {
                if (other.parent == plan->name && other.part == Part::Torso) end = Find(*other.name);
            }
            // The chest has no torso bone above it in the table, so it takes its first child, as
            // limbs do.
            if (!end && bone->GetTransform().ChildCount() > 0) end = &bone->GetTransform().Child(0).GetObject();
        } else if (bone->GetTransform().ChildCount() > 0) {
            end = &bone->GetTransform().Child(0).GetObject();
        }
        // The table's order means that the parent has been dealt with before a joint looks for its
        // body.
        Equip(*bone, *plan, end);
    }
}

void Ragdoll::Equip(SceneObject& bone, const Bone& plan, SceneObject* end) {
    const Transform& transform = bone.GetTransform();
    if (!layer.empty()) {
        // A layer name that is not found leaves the bone on the layer it has.
        if (const auto index = Layers::Find(layer)) bone.SetLayer(*index);
    }
    // The bone's reach in its own space; a bone without an end reaches down by a hand's length.
    const Vec3 reach = end ? transform.InverseTransformPoint(end->GetTransform().Position()) : Vec3(0, -0.2f, 0);
    const int along = MainAxis(reach);
    const float length = Length(reach);
    const float radius = plan.radius;

    // Content may give a bone its body itself, so as to refer to it; the rest is made here.
    if (!bone.GetComponent<Rigidbody>().IsSet()) {
        bone.AddComponent<Rigidbody>([&](Rigidbody& body) {
            body.SetMass(totalMass * plan.massShare);
            // Follows the present state, so a bone fitted out while the ragdoll is limp is dynamic
            // from the start.
            body.SetKinematic(!limp);
        });
    }
    switch (plan.part) {
        case Part::Torso:
            bone.AddComponent<BoxCollider>([&](BoxCollider& box) {
                Vec3 size(torsoWidth, torsoWidth, torsoDepth);
                // The side along the bone takes the bone's length, but never less than the depth.
                // Width 0.3, depth 0.2 and a reach of 0.25 along y give a box of (0.3, 0.25, 0.2).
                size[along] = std::max(length, torsoDepth);
                box.SetCenter(reach * 0.5f);
                box.SetSize(size);
            });
            break;
        case Part::Head:
            bone.AddComponent<SphereCollider>([&](SphereCollider& ball) {
                // The ball sits above the bone's origin and dips a little below it: with radius
                // 0.1 it spans from -0.02 to 0.18 along y.
                ball.SetCenter(Vec3(0, radius * 0.8f, 0));
                ball.SetRadius(radius);
            });
            break;
        case Part::Limb:
        case Part::Bend:
            bone.AddComponent<CapsuleCollider>([&](CapsuleCollider& capsule) {
                capsule.SetCenter(reach * 0.5f);
                capsule.SetRadius(radius);
                // The extra radius lets neighbouring capsules overlap at the joint: a bone 0.3
                // long with radius 0.05 gets height 0.35. The direction is a whole axis, so a
                // slanting bone is matched to the nearest one.
                capsule.SetHeight(length + radius);
                capsule.SetDirection(along);
            });
            break;
    }
    // The hips are the root and hang from nothing.
    if (!plan.parent) return;

    if (bone.GetComponent<Joint>().IsSet()) return;
    const Ref<Rigidbody> parent = Find(*plan.parent)->GetComponent<Rigidbody>();
    // A bone whose end lies on its own origin has no direction to divide out, so it twists about
    // straight down.
    const Vec3 twistAxis = length > tinyLength ? reach / length : Vec3(0, -1, 0);
    if (plan.part == Part::Bend) {
        // Elbows and knees bend one way about the bone's x axis: arms forwards, legs backwards.
        const bool leg = plan.name == &lowerLegL || plan.name == &lowerLegR;
        bone.AddComponent<HingeJoint>([&](HingeJoint& hinge) {
            hinge.connectedBody = parent;
            hinge.axis = axis::right;
            // The two ranges mirror each other: 130 in the direction the joint bends, and 5 of
            // give in the other.
            hinge.lowerLimit = leg ? -5 : -130;
            hinge.upperLimit = leg ? 130 : 5;
        });
        return;
    }
    bone.AddComponent<CharacterJoint>([&](CharacterJoint& joint) {
        joint.connectedBody = parent;
        joint.axis = twistAxis;
        // Shoulders and hip joints swing and twist more widely than the spine and neck.
        joint.swingLimit = plan.part == Part::Limb ? 60.f : 30.f;
        joint.twistLimit = plan.part == Part::Limb ? 30.f : 20.f;
    });
}

// The first object with the name wins, so bone names should be unique below the ragdoll. Gives
// null if there is none.
SceneObject* Ragdoll::Find(std::string_view bone) const {
    SceneObject* match = nullptr;
    GetObject().ForEachObject(Search::All, [&](SceneObject& object) {
        if (!match && object.Name() == bone) match = &object;
    });
    return match;
}

// Works in both directions: off makes the bodies kinematic again. Waking them matters because a
// sleeping body would hang in place when let go.
void Ragdoll::SetLimp(bool on) {
    limp = on;
    for (const Ref<Rigidbody>& body : Bodies()) {
        body->SetKinematic(!on);
        if (on) body->WakeUp();
    }
}

void Ragdoll::FallLimp(Vec3 impulse, std::string_view bone) {
    // This comes before the push, since an impulse does not move a kinematic body.
    SetLimp(true);
    // With no bone named the push goes to hitBone. If the bone has no body, the ragdoll still
    // falls, just without the push.
    if (const Ref<Rigidbody> body = Body(bone.empty() ? std::string_view(hitBone) : bone)) {
        body->AddForce(impulse, ForceMode::Impulse);
    }
}

Ref<Rigidbody> Ragdoll::Body(std::string_view bone) const {
    for (const auto& [name, body] : known) {
        // An entry whose body is gone is passed over, and the search below adds a fresh one behind
        // it.
        if (name == bone && body) return body;
    }
    SceneObject* found = Find(bone);
    const Ref<Rigidbody> body = found ? found->GetComponent<Rigidbody>() : nullptr;
    // A copy finds its own bodies, since the list is not one of the fields that copying takes over.
    if (body) known.emplace_back(bone, body);
    return body;
}

// Keeps the order of the skeleton and leaves out bones without a body, so the list can be shorter
// than the table.
std::vector<Ref<Rigidbody>> Ragdoll::Bodies() const {
    std::vector<Ref<Rigidbody>> bodies;
    for (const Bone& plan : Skeleton()) {
        if (const Ref<Rigidbody> body = Body(*plan.name)) bodies.push_back(body);
    }
    return bodies;
}

} // namespace topfloor
