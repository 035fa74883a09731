// The script lines of an animated bundle template. The template's own settings come before the first
// member; bones, IK points and bindings follow the lines of the member they belong to (the one added last as
// the script runs again), those of the object itself come before the first member.
#include "anim/skeleton/Skeleton.h"
#include "world/game/bundle/AnimatedBundle.h"
#include "world/template/SettingRows.h"

namespace quor::tal2::world {

const SettingRows<AnimatedBundleSettings>& animatedBundleSettingRows() {
    using S = AnimatedBundleSettings;
    static const SettingRows<S> rows{
        savedRow<&S::skeletonFile>("createSkeleton"),
        row<&S::animatedTextureSpeed>("setAnimatedTextureSpeed").command(),
        row<&S::checkBoneDistance>("setCheckBoneDistance").command(),
        row<&S::animationState>("setAnimationState").command(),
        savedRow<&S::useSkeletonPartAsMain>("useSkeletonPartAsMain"),
    };
    return rows;
}

void AnimatedBundleTemplate::addHeadLines(std::string& head) {
    ScriptLines lines;
    animatedBundleSettingRows().write(lines, mAnimated);
    addMemberLines(lines, -1);
    head += lines.str();
}

bool AnimatedBundleTemplate::makeMemberScript(const TemplateInfo* member, io::IStream* stream) {
    if (!BundleTemplate::makeMemberScript(member, stream))
        return false;
    ScriptLines lines;
    addMemberLines(lines, static_cast<int>(member - mTemplates.data()));
    return lines.writeTo(stream);
}

void AnimatedBundleTemplate::addMemberLines(ScriptLines& lines, int index) const {
    for (const BoneInfo& bone : mBoneParts) {
        if (bone.childIndex == index) {
            lines.add("useAsBone", bone.skinOffset);
            lines.add("setBoneOriginOffset", bone.originOffset);
        }
    }
    for (const SkeletonIkInfo& ik : mSkeletonIks)
        if (ik.childIndex == index)
            lines.add("addSkeletonIK", scriptBoneName(ik.boneName), ik.position, ik.angles);
    for (const internalAnimatedBundle::ChildToSkeleton& binding : mChildToSkeleton)
        if (binding.childIndex == index && mSkeleton && binding.boneIndex < mSkeleton->getBoneCount())
            lines.add("bindToSkeletonPart", scriptBoneName(mSkeleton->getBone(binding.boneIndex).mNameIndex));
}

}  // namespace quor::tal2::world
