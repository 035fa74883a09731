#pragma once
// AnimatedBundle: the object of an animated bundle template. It owns a copy of its template's skeleton and,
// every visual update, poses it from its animation state, from the positions of its bone parts and from the
// template's IK points (placing the hand of the soldier who occupies it); its bound members follow their
// bones, the skeleton's main part may move the whole object, and its animated meshes scroll their texture
// with the engine it sits on.
#include "core/RefCounted.h"
#include "world/api/IAnimatedBundle.h"
#include "world/game/bundle/AnimatedBundleTemplate.h"
#include "world/template/Bundle.h"

#include <memory>
#include <vector>

namespace quor::anim {
class AnimationStateMachineInstance;
class Skeleton;
}  // namespace quor::anim

namespace quor::tal2::world {

class AnimatedBundle : public RefCountedExtends<Bundle, IAnimatedBundle> {
public:
    explicit AnimatedBundle(const AnimatedBundleTemplate* objectTemplate);
    ~AnimatedBundle() override;

    int addRef() override { return RefCountedExtends::addRef(); }
    int release() override { return RefCountedExtends::release(); }

    void handleVisualUpdate(float timeStep, float distanceToCamera) override;
    void handleFrameUpdate(float) override {}

    void setRelativeBoneTransform(int bone, const Mat4& transform) override;
    void setPostAbsoluteBoneTransform(int bone, const Mat4& transform) override;
    void setAnimationState(const std::string& name) override;
    void setAnimationState(int state) override;
    void setGeometry(const std::string& name) override;

    // Places the occupying soldier's bones on the template's IK points.
    void updateIk();
    // Texture scroll, animation, bone parts, the main part and the bound members.
    void updateAnimations(float timeStep);

    const AnimatedBundleTemplate* getAnimatedTemplate() const;
    anim::Skeleton* getSkeleton() const { return mSkeleton.get(); }
    anim::AnimationStateMachineInstance* getAnimationInstance() const { return mAnimationInstance.get(); }
    const Mat4& getTextureTransform() const { return mTextureTransform; }

private:
    void bindSkeletonToTree(const AnimatedBundleTemplate* t);
    void scrollTexture();
    void moveBoneParts(const AnimatedBundleTemplate* t);

    std::unique_ptr<anim::AnimationStateMachineInstance> mAnimationInstance;
    std::unique_ptr<anim::Skeleton> mSkeleton;
    std::vector<internalAnimatedBundle::ChildToSkeleton> mChildToSkeleton;
    Mat4 mTextureTransform;
};

}  // namespace quor::tal2::world
