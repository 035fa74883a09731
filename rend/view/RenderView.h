#pragma once
// A camera as the renderer sees it: the eye's transformation, a perspective or orthographic projection, the
// viewport, and the view matrix, projection and frustum made from them when first asked after a change. Only
// maths: the server's players (bots among them) hold one too. Made by class id CID_RenderView.
#include "core/RefCounted.h"
#include "rend/api/IRenderView.h"
#include "rend/math/Frustum.h"

namespace quor::tal2::rend {

class RenderView final : public RefCounted<IRenderView> {
public:
    RenderView();

    void setViewPort(const Vec4& viewPort) override { mViewPort = viewPort; }
    const Vec4& getViewPort() override { return mViewPort; }
    void setFieldOfView(float fov) override;
    float getFieldOfView() override { return mFieldOfView; }
    float getStartFieldOfView() override { return m_startFov; }
    float getFieldOfViewModifier() override { return mFovModifier; }
    float getInverseFieldOfViewModifier() override { return mInverseFovModifier; }
    void setNearPlane(float distance) override;
    float getNearPlane() override { return mNearPlane; }
    void setViewDistance(float distance) override;
    float getViewDistance() override { return mViewDistance; }
    void setAspect(float aspect) override;
    float getAspect() override { return mAspect; }
    void setProjectionType(int type) override;
    int getProjectionType() override { return mProjectionType; }
    void setOrthoWidth(float width) override;
    float getOrthoWidth() override { return mOrthoWidth; }
    void setOrthoHeight(float height) override;
    float getOrthoHeight() override { return mOrthoHeight; }
    void setTransformation(const Mat4& transformation) override;
    const Mat4& getTransformation() override { return mTransformation; }
    const Mat4& getViewMatrix() override;
    const Mat4& getProjectionMatrix() override;
    const Mat4& getProjectionMatrixTranspose() override;
    const Frustum& getFrustum() override;
    // Its field-of-view modifier starts at 1 again.
    IRenderView* clone() override;
    void setPlayerDefinedFOVEnabled(bool enabled) override { mPlayerDefinedFov = enabled; }
    bool getPlayerDefinedFOVEnabled() override { return mPlayerDefinedFov; }

    // Whether the next read rebuilds the projection, or the frustum.
    bool isProjectionDirty() const { return mProjectionDirty; }
    bool isFrustumDirty() const { return mFrustumDirty; }

private:
    ~RenderView() override = default;
    void projectionChanged() { mProjectionDirty = mFrustumDirty = true; }

    static float m_startFov;
    static bool m_firstFov;

    Vec4 mViewPort{0.0f, 0.0f, 1.0f, 1.0f};  // the whole screen until set
    int mProjectionType = 0;
    float mFovModifier = 1.0f;
    float mInverseFovModifier = 1.0f;
    float mFieldOfView = 1.0471976f;
    float mNearPlane = 0.1f;
    float mViewDistance = 1000.0f;
    float mAspect = 0.75f;
    float mOrthoWidth = 1.0f;
    float mOrthoHeight = 1.0f;
    Mat4 mTransformation;
    Mat4 mViewMatrix;
    Mat4 mProjection;
    Mat4 mProjectionTranspose;
    Frustum mFrustum;
    bool mViewDirty = true;
    bool mProjectionDirty = true;
    bool mFrustumDirty = true;
    bool mPlayerDefinedFov = false;
};

}  // namespace quor::tal2::rend
