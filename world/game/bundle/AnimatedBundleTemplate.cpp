/*
 * Records what a script says about an animated bundle: the skeleton, the members used as bones,
 * the IK points and the members bound to bones. The calls depend on order, because each entry
 * takes the index of the member added last. createSkeleton has to come before bindToSkeletonPart,
 * which looks its bone up in the loaded skeleton, and useAsBone before setBoneOriginOffset, which
 * changes the last bone part.
 */
#include "world/game/bundle/AnimatedBundleTemplate.h"

#include "anim/AnimFileReader.h"
#include "anim/clip/BoneManager.h"
#include "anim/skeleton/Skeleton.h"
#include "world/game/bundle/AnimatedBundle.h"

#include <algorithm>

namespace quor::tal2::world {

namespace {

std::string replaceUnderscores(std::string name) {
    std::replace(name.begin(), name.end(), '_', ' ');
    return name;
}

}  // namespace

short scriptBoneNameIndex(const std::string& scriptName) {
    return anim::BoneManager::getInstance().getBoneNameIndex(replaceUnderscores(scriptName));
}

std::string scriptBoneName(short nameIndex) {
    std::string name = anim::BoneManager::getInstance().getBoneName(nameIndex);
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
}

// The constructor and destructor are defined here because the header only declares Skeleton, and
// the unique_ptr needs the complete type to delete it.
AnimatedBundleTemplate::AnimatedBundleTemplate() = default;

AnimatedBundleTemplate::~AnimatedBundleTemplate() = default;

void AnimatedBundleTemplate::createSkeleton(const io::GamePath& path) {
    mAnimated.skeletonFile = path.str();
    bool ok = false;
    std::unique_ptr<anim::Skeleton> loaded(new anim::Skeleton(path, &ok));
    // A failed load also drops a skeleton loaded earlier, so mSkeleton never belongs to a file
    // other than skeletonFile.
    if (ok)
        mSkeleton = std::move(loaded);
    else
        mSkeleton.reset();
}

void AnimatedBundleTemplate::addSkeletonIK(const std::string& boneName, const Vec3& position, const Vec3& angles) {
    SkeletonIkInfo info;
    // Registered here in the form skeleton files register theirs, so that a soldier skeleton loaded later
    // finds the name and the point can be written.
    info.boneName = anim::BoneManager::getInstance().addBoneName(anim::normaliseBoneName(replaceUnderscores(boneName)));
    info.position = position;
    info.rotation = Mat4::getIdentity();
    // The order yaw, pitch, roll is part of the meaning of the angles, since rotations do not
    // commute.
    yaw(info.rotation, angles.x);
    pitch(info.rotation, angles.y);
    roll(info.rotation, angles.z);
    info.angles = angles;
    // There is one entry per bone name: a repeated call overwrites the point in place.
    for (SkeletonIkInfo& entry : mSkeletonIks) {
        if (entry.boneName == info.boneName) {
            entry.position = info.position;
            entry.rotation = info.rotation;
            entry.angles = info.angles;
            return;
        }
    }
    // Before the first member is added this is 0 - 1 = -1, which stands for the object itself.
    info.childIndex = getNoTemplates() - 1;
    mSkeletonIks.push_back(info);
}

void AnimatedBundleTemplate::useSkeletonPartAsMain(const std::string&) { mAnimated.useSkeletonPartAsMain = true; }

void AnimatedBundleTemplate::bindToSkeletonPart(const std::string& boneName) {
    if (!mSkeleton)
        return;
    const short nameIndex = scriptBoneNameIndex(boneName);
    const int bone = nameIndex >= 0 ? mSkeleton->getBoneIndex(nameIndex) : -1;
    if (bone >= 0)
        mChildToSkeleton.push_back({getNoTemplates() - 1, nullptr, bone});
}

void AnimatedBundleTemplate::useAsBone(const Vec3& skinOffset) {
    mBoneParts.push_back({getNoTemplates() - 1, skinOffset, Vec3(0, 0, 0)});
}

void AnimatedBundleTemplate::setBoneOriginOffset(const Vec3& offset) {
    if (!mBoneParts.empty())
        mBoneParts.back().originOffset = offset;
}

}  // namespace quor::tal2::world
