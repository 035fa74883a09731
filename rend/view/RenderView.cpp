/*
 * Holds a camera's settings and builds its matrices and frustum lazily. Setters store a value and
 * raise dirty flags; the getters rebuild what is flagged, clear the flag and return a reference to
 * the cached result. Moving the eye outdates the view matrix and frustum, while changing the lens
 * outdates the projection and frustum. The starting field of view is shared by all views, so the
 * first one set anywhere is the base for every later modifier.
 */
#include "rend/view/RenderView.h"

#include "platform/mac/D3DXMath.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace quor::tal2::rend {

float RenderView::m_startFov = 0.0f;
bool RenderView::m_firstFov = true;

namespace {

// cos/sin of half the angle, the angle held to +-1000 radians first.
float halfAngleCotangent(float fov) {
    // For the default angle of 1.0471976 radians (60 degrees) the half is 30 degrees and the
    // result about 1.732.
    const float half = std::clamp(fov, -1000.0f, 1000.0f) * 0.5f;
    return std::cos(half) / std::sin(half);
}

// The aspect the application lets views use: 0.75 whatever the screen's shape (the application layer's
// getAllowedAspect, which this layer cannot call).
float allowedAspect(float) { return 0.75f; }

float dotAxis(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

}  // namespace

RenderView::RenderView() {
    mTransformation.setIdentity();
    mViewMatrix.setIdentity();
    mProjection.setIdentity();
    mProjectionTranspose.setIdentity();
}

// The modifier is the zoom relative to the starting angle: from 60 to 30 degrees it is 3.732 /
// 1.732, about 2.15, and its inverse about 0.46. An unchanged angle keeps both modifiers but still
// flags the projection.
void RenderView::setFieldOfView(float fov) {
    if (m_firstFov) {
        m_startFov = fov;
        m_firstFov = false;
    }
    if (fov != mFieldOfView) {
        mFovModifier = halfAngleCotangent(fov) / halfAngleCotangent(m_startFov);
        // A zero modifier gives a zero inverse instead of a division by zero.
        mInverseFovModifier = mFovModifier == 0.0f ? 0.0f : 1.0f / mFovModifier;
    }
    mFieldOfView = fov;
    projectionChanged();
}

void RenderView::setNearPlane(float distance) {
    mNearPlane = distance;
    projectionChanged();
}

void RenderView::setViewDistance(float distance) {
    mViewDistance = distance;
    projectionChanged();
}

void RenderView::setAspect(float aspect) {
    mAspect = aspect == 0.75f ? aspect : allowedAspect(aspect);
    projectionChanged();
}

void RenderView::setProjectionType(int type) {
    if (type == mProjectionType)
        return;
    mProjectionType = type;
    projectionChanged();
}

void RenderView::setOrthoWidth(float width) {
    if (width == mOrthoWidth)
        return;
    mOrthoWidth = width;
    projectionChanged();
}

void RenderView::setOrthoHeight(float height) {
    if (height == mOrthoHeight)
        return;
    mOrthoHeight = height;
    projectionChanged();
}

void RenderView::setTransformation(const Mat4& transformation) {
    mTransformation = transformation;
    // The projection does not depend on where the eye is, so its flag is left alone.
    mViewDirty = mFrustumDirty = true;
}

const Mat4& RenderView::getViewMatrix() {
    if (!mViewDirty)
        return mViewMatrix;
    const Vec3 r = mTransformation.at(0), u = mTransformation.at(1), f = mTransformation.at(2),
               p = mTransformation.at(3);
    // Inverts the eye's transformation by transposing its axes and projecting the negated position
    // onto them. This holds only while the three axes are unit length and perpendicular. An
    // unrotated eye at (0, 0, 5) gives a translation of (0, 0, -5).
    mViewMatrix.set(Vec3(r.x, u.x, f.x), Vec3(r.y, u.y, f.y), Vec3(r.z, u.z, f.z),
        Vec3(-dotAxis(r, p), -dotAxis(u, p), -dotAxis(f, p)));
    mViewDirty = false;
    return mViewMatrix;
}

const Mat4& RenderView::getProjectionMatrix() {
    if (!mProjectionDirty)
        return mProjection;
    // The perspective branch writes just five entries, so the rest must be zeroed here, or values
    // from an earlier orthographic matrix would remain.
    for (int i = 0; i < 16; ++i)
        mProjection(i) = 0.0f;
    if (mProjectionType == 1) {
        // Left-handed orthographic, from the near plane to the view distance beyond it.
        D3DMATRIX ortho;
        D3DXMatrixOrthoLH(&ortho, mOrthoWidth, mOrthoHeight, mNearPlane, mNearPlane + mViewDistance);
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 4; ++column)
                mProjection(row, column) = ortho.m[row][column];
    } else {
        const float c = halfAngleCotangent(mFieldOfView);
        // Depth runs from 0 at zn to 1 at zf. With the defaults zn is 0.2, zf 1000.2 and q 1.0002:
        // a point at z = zn gives q * zn - q * zn = 0, and one at zf gives 1000.2 / 1000.2 = 1
        // after the divide by w. The added 0.1 keeps zn above zero for a near plane of 0.
        const float zn = mNearPlane + 0.1f, zf = zn + mViewDistance, q = zf / mViewDistance;
        // The aspect is height over width and scales x alone, so the field of view is the vertical
        // angle.
        mProjection(0, 0) = mAspect * c;
        mProjection(1, 1) = c;
        mProjection(2, 2) = q;
        mProjection(2, 3) = 1.0f;
        mProjection(3, 2) = -q * zn;
    }
    // Rebuilt together with the projection, so one dirty flag covers both matrices.
    mProjectionTranspose.setTranspose(mProjection);
    mProjectionDirty = false;
    return mProjection;
}

const Mat4& RenderView::getProjectionMatrixTranspose() {
    // Called for its side effect: it refreshes the transpose when the projection is out of date.
    getProjectionMatrix();
    return mProjectionTranspose;
}

const Frustum& RenderView::getFrustum() {
    if (!mFrustumDirty)
        return mFrustum;
    if (mProjectionType == 1)
        mFrustum.setupOrtho(mOrthoWidth, mOrthoHeight, mNearPlane, mNearPlane + mViewDistance);
    else
        mFrustum.setupFrustum(mFieldOfView, mAspect, mNearPlane, mNearPlane + mViewDistance);
    // The frustum is set up in the eye's own space and then moved by the transformation, which is
    // why both kinds of change flag it.
    mFrustum.transform(mTransformation);
    mFrustumDirty = false;
    return mFrustum;
}

IRenderView* RenderView::clone() {
    RenderView* copy = new (std::nothrow) RenderView();
    if (!copy)
        return nullptr;
    copy->mViewPort = mViewPort;
    copy->mProjectionType = mProjectionType;
    copy->mFieldOfView = mFieldOfView;
    copy->mNearPlane = mNearPlane;
    copy->mViewDistance = mViewDistance;
    copy->mAspect = mAspect;
    copy->mOrthoWidth = mOrthoWidth;
    copy->mOrthoHeight = mOrthoHeight;
    copy->mTransformation = mTransformation;
    copy->mViewMatrix = mViewMatrix;
    copy->mProjection = mProjection;
    copy->mProjectionTranspose = mProjectionTranspose;
    copy->mFrustum = mFrustum;
    // The flags go with the cached results: a copy of an outdated view rebuilds on its first read,
    // and a copy of a current one reuses what it was given.
    copy->mViewDirty = mViewDirty;
    copy->mProjectionDirty = mProjectionDirty;
    copy->mFrustumDirty = mFrustumDirty;
    copy->mPlayerDefinedFov = mPlayerDefinedFov;
    return copy;
}

}  // namespace quor::tal2::rend
