/*
 * Ties each skinned mesh instance to the template that owns its geometry and skin. An instance
 * takes a skeleton and passes it with its own bounds to the template, which sets skinning up on
 * the first usable call. Drawing then goes to the standard renderer's queue or straight to the
 * mesh drawer, depending on the context.
 */
#include "geom/mesh/AnimatedMesh.h"

#include "anim/skeleton/Skeleton.h"
#include "core/IModule.h"
#include "geom/base/GeometryDrawers.h"
#include "rend/api/IRenderView.h"
#include "world/object/ScriptText.h"

namespace quor::tal2::geom {

void AnimatedMeshTemplateImpl::addScriptLines(world::ScriptLines& lines) {
    lines.addIf(!mSkinName.empty(), "setSkin", mSkinName.str());
}

IBase* AnimatedMeshTemplate::create(unsigned int iid, IBase* outer) {
    return standardFactory<AnimatedMeshTemplate>(iid, outer);
}

IStandardMesh* AnimatedMeshTemplate::createInstance() { return AnimatedMesh::make(*this); }

AnimatedMesh::AnimatedMesh(AnimatedMeshTemplateImpl& meshTemplate) : RefCountedOn(meshTemplate) {
    mTextureTransform.setIdentity();
}

IBase* AnimatedMesh::queryInterface(unsigned int iid) {
    if (iid == IID_IAnimatedMesh)
        return static_cast<IAnimatedMesh*>(this);
    return RefCountedOn::queryInterface(iid);
}

void AnimatedMesh::setSkeleton(anim::Skeleton* skeleton) {
    if (!skeleton || skeleton == mSkeleton)
        return;
    // Once one is bound, a replacement must have the same bone count, or the old skeleton stays;
    // the template's bone numbers thus remain in range.
    if (!mSkeleton || skeleton->getBoneCount() == mSkeleton->getBoneCount())
        mSkeleton = skeleton;
    skinned().setUpSkinning(mSkeleton, mBoundingBox, mRadius, mBoundingBox.mCenterRadius);
}

void AnimatedMesh::draw(rend::IRenderView* view, rend::IRenderContext* context) {
    if (!context) {
        if (standardMeshRenderer)
            standardMeshRenderer->drawAnimatedMesh(this, view, context);
    } else if (context->getType() != rend::IID_ISilhouetteRenderContext && meshDrawer) {
        meshDrawer->drawNow(*this, view, context);
    }
}

}  // namespace quor::tal2::geom
