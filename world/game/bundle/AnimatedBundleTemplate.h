#pragma once
// AnimatedBundleTemplate: a bundle template whose members are driven by a skeleton (turrets, flags, guns).
// It owns the skeleton its objects copy, lists the members used as bones (from which it writes skeleton and
// skin files), the members bound to bones, and the points an occupying soldier's bones reach for.
// Control points and firearms derive from it. Include AnimatedBundle.h, which makes its objects.
#include "core/Matrix4.h"
#include "io/api/GamePath.h"
#include "world/api/GameObjectKinds.h"
#include "world/template/BundleTemplate.h"
#include "world/template/TemplateKind.h"

#include <memory>
#include <string>
#include <vector>

namespace quor::anim {
class Skeleton;
}

namespace quor::tal2::world {

class AnimatedBundle;
class ScriptLines;

namespace internalAnimatedBundle {

// One member bound to a bone of the skeleton.
struct ChildToSkeleton {
    int childIndex = -1;        // the member's index (template side)
    IObject* object = nullptr;  // the member's object (object side)
    int boneIndex = -1;
};

}  // namespace internalAnimatedBundle

template <class S>
class SettingRows;

struct AnimatedBundleSettings {
    // Kept also when the file does not load.
    std::string skeletonFile;
    Vec2 animatedTextureSpeed{0.0f, 0.0f};
    float checkBoneDistance = 0.5f;
    std::string animationState;
    bool useSkeletonPartAsMain = false;
};
// In the order of the saved lines, which come before the first member's.
const SettingRows<AnimatedBundleSettings>& animatedBundleSettingRows();

class AnimatedBundleTemplate
    : public TemplateKind<AnimatedBundleTemplate, AnimatedBundle, CID_AnimatedBundleTemplate, BundleTemplate> {
public:
    // A point an occupying soldier's bone reaches for.
    struct SkeletonIkInfo {
        short boneName = -1;  // bone-name index of the soldier's bone
        int childIndex = -1;  // the member whose frame holds the point; -1 the object itself
        int boneIndex = -1;   // cached soldier bone: -1 not looked up, -2 missing
        Vec3 position;
        Mat4 rotation;
        // As given, so that the point is written back exactly.
        Vec3 angles;
    };
    // A member used as a bone.
    struct BoneInfo {
        int childIndex = -1;
        Vec3 skinOffset;
        Vec3 originOffset;
    };

    AnimatedBundleTemplate();

    // The bundle's lines with the skeleton, texture speed, state and switches first, then each member's lines
    // followed by its bones, IK points and bindings.
    void addHeadLines(std::string& head) override;
    bool makeMemberScript(const TemplateInfo* member, io::IStream* stream) override;

    // Loads the skeleton file; a file that does not load leaves the template without one (the path stays).
    void createSkeleton(const io::GamePath& path);
    // "_" in bone names stands for a blank. Points and bindings belong to the member added last.
    void addSkeletonIK(const std::string& boneName, const Vec3& position, const Vec3& angles);
    void useSkeletonPartAsMain(const std::string& unused);
    // Ignored without a skeleton or for a bone it lacks.
    void bindToSkeletonPart(const std::string& boneName);
    void useAsBone(const Vec3& skinOffset);
    // The last bone's origin offset; ignored without bones.
    void setBoneOriginOffset(const Vec3& offset);
    // Write the bones as a skeleton file, or the named animated mesh's skin; false (reported) when the
    // file cannot be written or the mesh is not an animated mesh that gives its vertices.
    bool buildSkeleton(const io::GamePath& path);
    bool buildSkin(const std::string& geometryTemplateName, const io::GamePath& path);

    const AnimatedBundleSettings& animatedBundleSettings() const { return mAnimated; }
    AnimatedBundleSettings& animatedBundleSettings() { return mAnimated; }

    anim::Skeleton* getSkeleton() const { return mSkeleton.get(); }
    const std::vector<SkeletonIkInfo>& getSkeletonIks() const { return mSkeletonIks; }
    // The object side caches the soldier's bone index in the entries.
    std::vector<SkeletonIkInfo>& skeletonIks() const { return mSkeletonIks; }
    const std::vector<BoneInfo>& getBoneParts() const { return mBoneParts; }
    const std::vector<internalAnimatedBundle::ChildToSkeleton>& getChildToSkeleton() const { return mChildToSkeleton; }

protected:
    ~AnimatedBundleTemplate() override;

private:
    // The bones, IK points and bindings of the member (-1: of the object itself).
    void addMemberLines(ScriptLines& lines, int index) const;

    AnimatedBundleSettings mAnimated;
    mutable std::vector<SkeletonIkInfo> mSkeletonIks;
    std::vector<BoneInfo> mBoneParts;
    std::unique_ptr<anim::Skeleton> mSkeleton;
    std::vector<internalAnimatedBundle::ChildToSkeleton> mChildToSkeleton;
};

// The bone-name index of a script's bone name ("_" for a blank), -1 for a name never registered.
short scriptBoneNameIndex(const std::string& scriptName);
// The registered name of the index as a script writes it ("_" for a blank).
std::string scriptBoneName(short nameIndex);

}  // namespace quor::tal2::world
