/*
 * Builds the data that soldiers of one template share: skeleton, bone bindings, part information
 * and the ids of animation states and items. Script calls fill it in order, since a binding needs
 * the skeleton loaded and, like the part settings, applies to the member added last. Later, init
 * turns fixed names into bone indices, item template ids and state ids, which soldiers then read
 * as plain numbers. An id of -1 marks a name that was not resolved, so readers must test for it
 * before use.
 */
#include "world/game/soldier/GWSoldierTemplate.h"

#include "anim/clip/BoneManager.h"
#include "anim/machine/AnimationStateMachine.h"
#include "anim/skeleton/Skeleton.h"
#include "core/Debug.h"
#include "world/api/IObjectTemplateManager.h"
#include "world/game/soldier/GWSoldier.h"

#include <algorithm>

namespace quor::tal2::world {

namespace {

// Positions match itemTemplateIds, and init reads one name for each of its entries, so both must
// change together. The first name also decides whether init runs again.
constexpr const char* kItemTemplates[] = {
    "ExpPackProjectile", "ExpPack", "Detonator", "MedPack", "RepairPack", "LandmineProjectile"};

// A state is known to its readers by its position here, so reordering the names changes which
// animation each index of hitStates means. The same holds for kDieStates.
constexpr const char* kHitStates[] = {"Ub_HitLie", "Lb_HitChestCrouch", "Lb_HitBackCrouch", "Ub_HitChestCrouch",
    "Ub_HitBackCrouch", "Lb_HitChestStand", "Lb_HitBackStand", "Ub_HitChestStand", "Ub_HitBackStand"};

constexpr const char* kDieStates[] = {"Lb_DieLie", "Ub_DieLie", "Lb_DieChestCrouch", "Lb_DieBackCrouch",
    "Ub_DieChestCrouch", "Ub_DieBackCrouch", "Lb_DieChestStand", "Lb_DieBackStand", "Ub_DieChestStand",
    "Ub_DieBackStand", "Lb_ParachuteDie", "Ub_ParachuteDie", "Lb_DieSwim", "Ub_DieSwim", "Lb_DieSlow", "Ub_DieSlow",
    "Lb_DieHead", "Ub_DieHead", "Lb_DieByVehicle", "Ub_DieByVehicle"};

// N is deduced from both arrays, so a list with a name too many or too few does not compile.
template <std::size_t N>
void findStates(const anim::AnimationStateMachine& machine, std::array<int, N>& ids, const char* const (&names)[N]) {
    for (std::size_t i = 0; i < N; ++i)
        ids[i] = machine.findState(names[i], true);
}

// The skeleton's bone of a bone-name index, -1 when either is missing.
int boneOf(const anim::Skeleton* skeleton, short nameIndex) {
    return skeleton && nameIndex >= 0 ? skeleton->getBoneIndex(nameIndex) : -1;
}

}  // namespace

// Deletes here, where Skeleton is a complete type; the header only declares it, and holders of a
// SkeletonPtr need no more than this function.
void freeSkeleton(anim::Skeleton* skeleton) { delete skeleton; }

GWSoldierTemplate::GWSoldierTemplate() : skeleton(nullptr, freeSkeleton) {
    // The header leaves these two arrays at zero, which would pass for a found state; -1 keeps
    // them unresolved until resolveStates runs.
    hitStates.fill(-1);
    dieStates.fill(-1);
}

GWSoldierTemplate::~GWSoldierTemplate() = default;

IBase* GWSoldierTemplate::queryInterface(unsigned int iid) {
    if (iid == IID_IItemContainerTemplate)
        return static_cast<IItemContainerTemplate*>(this);
    return BundleTemplate::queryInterface(iid);
}

IObject* GWSoldierTemplate::createObject() {
    if (!GWSoldier::poolExists()) {
        debugError() << "mem err";
        return nullptr;
    }
    return new GWSoldier(this);
}

void GWSoldierTemplate::createSkeleton(const io::GamePath& file) {
    bool ok = false;
    // The skeleton held before is given up even when the new file fails to load.
    skeleton.reset(new anim::Skeleton(file, &ok));
    if (!ok)
        skeleton.reset();
}

short GWSoldierTemplate::boneNameIndex(const std::string& scriptName) {
    // Script names carry no blanks: "Bip01_R_Hand" is looked up as "Bip01 R Hand".
    std::string name = scriptName;
    std::replace(name.begin(), name.end(), '_', ' ');
    return anim::BoneManager::getInstance().getBoneNameIndex(name);
}

void GWSoldierTemplate::bindToSkeletonPart(const std::string& boneName, int boneCount) {
    if (!skeleton)
        return;
    const int bone = boneOf(skeleton.get(), boneNameIndex(boneName));
    if (bone < 0)
        return;
    childToSkeleton.push_back({getNoTemplates() - 1, nullptr, bone, boneCount});
}

void GWSoldierTemplate::setSkeletonCollisionBone(const std::string& boneName, float radius, float extension, int id) {
    if (skeleton)
        skeleton->setSkeletonCollisionBone(boneNameIndex(boneName), radius, extension, id);
}

SoldierPartInfo* GWSoldierTemplate::getActivePartInfo() {
    const int members = getNoTemplates();
    if (members == 0)
        return nullptr;
    // Entries are added only when a setting is made, so skipped members get defaults: with three
    // members and one entry, two are added and the last returned. Growing can move the entries, so
    // the pointer must not be kept across calls.
    if (static_cast<int>(partInfos.size()) < members)
        partInfos.resize(members);
    return &partInfos[members - 1];
}

void GWSoldierTemplate::setIsFirstPersonPart(int firstPerson) {
    if (SoldierPartInfo* info = getActivePartInfo())
        info->isFirstPersonPart = firstPerson;
}

void GWSoldierTemplate::setLodValue(float lodValue) {
    if (SoldierPartInfo* info = getActivePartInfo())
        info->lodValue = lodValue;
}

void GWSoldierTemplate::setAnimationState(int layer, const std::string& stateName) {
    const anim::AnimationStateMachine* machine = anim::AnimationStateMachine::getActiveAnimationStateMachine();
    if (!machine)
        return;
    // The name becomes an id of the machine active now, so that machine must be in place before
    // the script line runs. A layer other than 0 or 1 changes nothing.
    const int state = machine->findState(stateName, true);
    if (state < 0) {
        debugError() << "default init state not found: " << stateName;
        return;
    }
    if (layer == 0 || layer == 1)
        defaultStates[layer] = state;
}

bool GWSoldierTemplate::setPoseCameraPos(int pose, const Vec3& position) {
    if (pose < 0 || pose >= kPoseCount) {
        debugError() << "setPoseCameraPos: no pose " << pose;
        return false;
    }
    poseCameraPos[pose] = position;
    return true;
}

const Vec3& GWSoldierTemplate::getPoseCameraPos(int pose) const {
    // Static, because a reference to it is returned and must outlive the call.
    static const Vec3 kNone{0, 0, 0};
    return pose >= 0 && pose < kPoseCount ? poseCameraPos[pose] : kNone;
}

void GWSoldierTemplate::init() {
    // The first item id is the mark of a finished run. While that item template is not found it
    // stays -1, and the next call resolves everything again.
    if (itemTemplateIds[0] != -1)
        return;
    struct NamedBone {
        const char* name;
        const char* missing;
        int* index;
    };
    const NamedBone bones[] = {
        {"Bip01 Spine", "Bip01 Spine1 not found", &spineBone},
        {"Bip01 Head", "Bip01 Head not found", &headBone},
        {"Bip01 R Hand", "Bip01 R Hand not found", &rightHandBone},
    };
    // Without a skeleton all three indices become -1 and each is logged.
    for (const NamedBone& bone : bones) {
        *bone.index = boneOf(skeleton.get(), anim::BoneManager::getInstance().getBoneNameIndex(bone.name));
        if (*bone.index < 0)
            debugError() << bone.missing;
    }
    for (std::size_t i = 0; i < itemTemplateIds.size(); ++i) {
        IObjectTemplate* item = objectTemplateManager ? objectTemplateManager->getTemplate(kItemTemplates[i]) : nullptr;
        itemTemplateIds[i] = item ? static_cast<int>(item->getId()) : -1;
    }
    resolveStates();
}

void GWSoldierTemplate::resolveStates() {
    const anim::AnimationStateMachine* machine = anim::AnimationStateMachine::getActiveAnimationStateMachine();
    if (!machine)
        return;
    // The order within each list is part of its meaning: GWSoldier::setUseSeat, for one, takes
    // sitInVehicleStates[1] for the upper body and 0 or 2 for the lower.
    findStates(*machine, strafeStates, {"Lb_StrafeLeft", "Lb_StrafeRight"});
    findStates(*machine, climbStates, {"StopClimbing", "Lb_ClimbLadderExit", "Lb_ClimbLadderEnd1"});
    findStates(*machine, parachuteStates, {"Lb_ParachuteFall", "Ub_ParachuteFall"});
    findStates(*machine, explosionStates, {"Lb_ExplosionForward", "Lb_ExplosionBackward"});
    findStates(*machine, shakeStates, {"BigExplosion", "FireMachineGunShake", "HitShake", "DieShake"});
    findStates(*machine, hitStates, kHitStates);
    findStates(*machine, dieStates, kDieStates);
    findStates(*machine, upperBodyBaseStates, {"Ub_StandAim", "Ub_Crouch", "Ub_Lie"});
    findStates(*machine, sitInVehicleStates, {"Lb_SitInVehicle", "Ub_SitInVehicle", "Lb_StandInVehicle"});
    for (int i = 0; i < kDieStateCount; ++i)
        if (dieStates[i] == -1)
            debugError() << "die state not found nr:" << i;
}

}  // namespace quor::tal2::world
