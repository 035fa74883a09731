// The soldier's skeleton (the bones the soldier code looks up by name), his clips and the animation state
// machine of "Animations/AnimationStates.con": the poses' base states and the moves between them that the pose
// keys start, the states of the seats and every hit and death state the soldier template looks for, each playing
// one of a few short clips.
#include "tools/content/AnimationFileWriter.h"
#include "tools/content/AnimationStatesScript.h"
#include "tools/demo/DemoParts.h"

#include "io/api/Input.h"

namespace quor::tal2::tool {

namespace {

struct Bone {
    const char* name;
    int parent;
    Vec3 offset;  // from the parent; clip translations must stay within one metre
};

const Bone kBones[] = {
    {"Bip01", -1, {0, 0.9f, 0}},
    {"Bip01 Spine", 0, {0, 0.3f, 0}},
    {"Bip01 Spine1", 1, {0, 0.2f, 0}},
    {"Bip01 Spine2", 2, {0, 0.1f, 0}},
    {"Bip01 Neck", 3, {0, 0.1f, 0}},
    {"Bip01 Head", 4, {0, 0.1f, 0}},
    {"Bip01 R Hand", 3, {0.3f, -0.1f, 0.2f}},
};

// A clip of two frames: the root dropped by rootDrop and turned forward about x by the two angles' sines
// and cosines (frame 0, frame 1); every other bone at rest.
struct ClipShape {
    const char* file;
    float rootDrop;
    Quat turn[2];
};

const ClipShape kClips[] = {
    {"Animations/demo/stand.baf", 0.0f, {Quat(), Quat()}},
    {"Animations/demo/crouch.baf", 0.4f, {Quat(), Quat()}},
    {"Animations/demo/lie.baf", 0.75f, {Quat(0.70710677f, 0, 0, 0.70710677f), Quat(0.70710677f, 0, 0, 0.70710677f)}},
    {"Animations/demo/die.baf", 0.0f, {Quat(), Quat(0.70710677f, 0, 0, 0.70710677f)}},
    {"Animations/demo/sit.baf", 0.45f, {Quat(), Quat()}},
};

std::string clipFile(const ClipShape& shape) {
    Clip clip;
    for (const Bone& bone : kBones) {
        std::vector<Quat> rotations{Quat(), Quat()};
        std::vector<Vec3> translations{bone.offset, bone.offset};
        if (bone.parent < 0) {
            rotations = {shape.turn[0], shape.turn[1]};
            translations = {bone.offset - Vec3(0, shape.rootDrop, 0), bone.offset - Vec3(0, shape.rootDrop, 0)};
        }
        clip.bones.push_back(clipBone(bone.name, rotations, translations));
    }
    return clipBytes(clip);
}

std::string skeletonFile() {
    std::vector<SkeletonBone> bones;
    for (const Bone& bone : kBones) {
        SkeletonBone made{bone.name, bone.parent, Mat4::getIdentity()};
        made.local.at(3) = bone.offset;
        bones.push_back(made);
    }
    return skeletonBytes(bones);
}

ScriptState state(const std::string& name, const char* clip, bool looping, unsigned int flags = 0) {
    ScriptState made;
    made.name = name;
    made.animations.push_back({clip, 1.0f, looping});
    made.flags = flags;
    return made;
}

// The soldier's pose flags on the lower body's states (the soldier template's IsCrouching and IsLying).
constexpr unsigned int kCrouching = 0x20;
constexpr unsigned int kLying = 0x40;

std::vector<ScriptState> soldierStates() {
    const char* stand = kClips[0].file;
    const char* crouch = kClips[1].file;
    const char* lie = kClips[2].file;
    const char* die = kClips[3].file;
    const char* sit = kClips[4].file;
    // Crouching lasts while the crouch key is held: both halves stand up again when it is let go.
    ScriptState lowerCrouch = state("Lb_Crouch", crouch, true, kCrouching);
    ScriptState upperCrouch = state("Ub_Crouch", crouch, true);
    lowerCrouch.transitions.push_back({io::PICrouch, 0.0f, 0.0f, "Lb_CrouchToStand"});
    upperCrouch.transitions.push_back({io::PICrouch, 0.0f, 0.0f, "Ub_CrouchToStand"});
    std::vector<ScriptState> states{
        state("Lb_Stand", stand, true),
        state("Ub_StandAim", stand, true),
        lowerCrouch,
        upperCrouch,
        state("Lb_Lie", lie, true, kLying),
        state("Ub_Lie", lie, true),
        state("Lb_SitInVehicle", sit, true),
        state("Ub_SitInVehicle", sit, true),
        state("Lb_StandInVehicle", stand, true),
    };
    for (const char* pose : {"Stand", "Crouch"}) {
        for (const char* side : {"Chest", "Back"}) {
            for (const char* body : {"Lb", "Ub"}) {
                states.push_back(
                    state(std::string(body) + "_Hit" + side + pose, pose[0] == 'S' ? stand : crouch, false));
                states.push_back(state(std::string(body) + "_Die" + side + pose, die, false));
            }
        }
    }
    // The moves between the poses the crouch and lie keys start, each played once into its pose (the lower half
    // takes the pose's flag at once, so that the eye moves with the key).
    const struct {
        const char* name;
        const char* clip;
        unsigned int flags;
        const char* lower;
        const char* upper;
    } kMoves[] = {{"StandToCrouch", crouch, kCrouching, "Lb_Crouch", "Ub_Crouch"},
        {"LieToCrouch", crouch, kCrouching, "Lb_Crouch", "Ub_Crouch"},
        {"CrouchToLie", lie, kLying, "Lb_Lie", "Ub_Lie"}, {"StandToLie", lie, kLying, "Lb_Lie", "Ub_Lie"},
        {"RunStandToLie", lie, kLying, "Lb_Lie", "Ub_Lie"}, {"LieToStand", stand, 0, "Lb_Stand", "Ub_StandAim"},
        {"CrouchToStand", stand, 0, "Lb_Stand", "Ub_StandAim"}};
    for (const auto& move : kMoves) {
        ScriptState lower = state(std::string("Lb_") + move.name, move.clip, false, move.flags);
        lower.whenDone = move.lower;
        ScriptState upper = state(std::string("Ub_") + move.name, move.clip, false);
        upper.whenDone = move.upper;
        states.push_back(lower);
        states.push_back(upper);
    }
    states.push_back(state("Ub_HitLie", lie, false));
    for (const char* death : {"Lie", "ParachuteDie", "DieSwim", "DieSlow", "DieHead", "DieByVehicle"}) {
        const std::string name = std::string(death) == "Lie" ? "DieLie" : death;
        states.push_back(state("Lb_" + name, die, false));
        states.push_back(state("Ub_" + name, die, false));
    }
    return states;
}

}  // namespace

bool DemoParts::addAnimations() {
    bool added = add(kObjectsArchive, "objects/soldiers/demo_soldier.ske", skeletonFile());
    for (const ClipShape& clip : kClips)
        added = added && add(kAnimationArchive, clip.file, clipFile(clip));
    return added && add(kAnimationArchive, "Animations/AnimationStates.con", animationStatesScript(soldierStates()));
}

}  // namespace quor::tal2::tool
