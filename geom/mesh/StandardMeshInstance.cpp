// A mesh instance's placement, scale, intensity, field of view, object lightmap and script.
#include "geom/mesh/BStandardMesh.h"

#include "core/MemoryInfoCenter.h"
#include "geom/api/GeomHost.h"
#include "geom/api/ITerrain.h"
#include "rend/api/IRenderView.h"
#include "rend/api/IRenderer.h"
#include "world/object/ScriptText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace quor::tal2::geom {

namespace {

// A coordinate truncated toward zero, held inside the int range (NaN gives 0).
int truncatedCoordinate(float value) {
    // NaN passes through clamp unchanged, and converting it to int is undefined, so it is caught
    // first.
    if (std::isnan(value))
        return 0;
    // 2147483520 is the largest float below 2 to the power 31, where floats lie 128 apart. The int
    // maximum itself would round up to 2147483648, which no longer fits.
    return static_cast<int>(std::clamp(value, -2147483520.0f, 2147483520.0f));
}

// The matrix a mesh follows until it is given its owner's: one identity that lives for the whole run.
const Mat4& meshIdentity() {
    static const Mat4 identity(Mat4::getIdentity());
    return identity;
}

}  // namespace

BStandardMesh::BStandardMesh(StandardMeshTemplateBase& meshTemplate)
    : mBoundingBox(meshTemplate.getBoundingBox()), mScale(meshTemplate.getScale()),
      mTransformation(&meshIdentity()) {
    MemoryInfoCenter::registerMemory("StandardMeshTemplate", "StandardMesh", meshTemplate.getName(),
        sizeof(BStandardMesh));
    if (mBoundingBox.mRadiiStale)
        mBoundingBox.calcRadius();
    mRadius = mBoundingBox.mRadius;
    mTemplate.share(&meshTemplate);
    mScaledTransformation.setIdentity();
    // The box and mScale already hold the template's scale, so the ratio is 1 and the box keeps
    // its size; the call is made for mMaxScale, mScaled and the scaled matrix.
    setScale(meshTemplate.getScale());
    // Registered last, so the renderer is handed an instance whose members are set.
    if (standardMeshRenderer)
        standardMeshRenderer->addMesh(this);
}

BStandardMesh::~BStandardMesh() {
    if (standardMeshRenderer)
        standardMeshRenderer->removeMesh(this);
    // mTemplate itself is released only after this body, as a member, so its name can still be
    // read below.
    mTemplate->remove(this);
    MemoryInfoCenter::unregisterMemory("StandardMeshTemplate", "StandardMesh", mTemplate->getName(),
        sizeof(BStandardMesh));
}

// Keeps the address, not a copy: the caller's matrix has to live until another one is set. While
// the transformation is overridden the call does nothing.
void BStandardMesh::setTransformation(const Mat4& transformation) {
    if (mTransformationOverridden)
        return;
    mTransformation = &transformation;
    if (mScaled)
        mScaledTransformation = scale(transformation, mScale);
}

// Multiplies rows 0, 1 and 2 by x, y and z and leaves row 3 alone; a scale of (2, 1, 1) doubles
// just the four elements of row 0.
Mat4 BStandardMesh::scale(const Mat4& m, const Vec3& s) {
    Mat4 result = m;
    for (int column = 0; column < 4; ++column) {
        result(0, column) *= s.x;
        result(1, column) *= s.y;
        result(2, column) *= s.z;
    }
    return result;
}

// The matrix behind mTransformation can change in place without setTransformation being called;
// this brings the scaled copy up to date with it.
void BStandardMesh::updateStates() {
    if (mScaled)
        mScaledTransformation = scale(*mTransformation, mScale);
}

void BStandardMesh::setScale(const Vec3& s) {
    // The box corners already carry the old scale, so only the ratio is applied. Going from 2 to 3
    // the ratio is 1.5, and a corner at 4 moves to 6, three times its unscaled 2. The division
    // needs every component of the scale in force to be non-zero.
    const Vec3 ratio = componentWiseDiv(s, mScale);
    mBoundingBox.mMin = componentWiseMult(mBoundingBox.mMin, ratio);
    mBoundingBox.mMax = componentWiseMult(mBoundingBox.mMax, ratio);
    mBoundingBox.mRadiiStale = true;
    mBoundingBox.calcRadius();
    mRadius = mBoundingBox.mRadius;
    mScale = s;
    mMaxScale = std::max(s.x, std::max(s.y, s.z));
    mScaled = !(s == Vec3(1, 1, 1));
    // Has to follow the assignments of mScale and mScaled, which it reads.
    updateStates();
}

void BStandardMesh::setIntensity(float intensity, float time) {
    const float fade = terrainBase ? terrainBase->getShadowBorderFadeTime() : 0.0f;
    const float t = time > fade ? fade : time;
    // A fade time of 0 (the null terrain) would divide by 0: the value is taken at once.
    const float w = t == -1.0f || fade == 0.0f ? 1.0f : t / fade;
    // Blends from the last value toward the new one. With a fade time of 2, a time of 0.5, a last
    // value of 0.2 and an intensity of 1, the weight is 0.25 and the result 0.4, from which the
    // next call starts. A time of -1, or one at or beyond the fade time, takes the new value
    // whole.
    const float value = intensity * w + (1.0f - w) * mLastIntensity;
    mIntensity = mLastIntensity = value;
}

void BStandardMesh::setFieldOfView(float fov) {
    mFieldOfView = fov;
    // -1 is stored but computes no projection, so mProjection keeps its earlier contents.
    if (fov == -1.0f || !rend::renderView)
        return;
    // The shared view is borrowed to compute the projection, so its own field of view is put back
    // afterwards.
    const float own = rend::renderView->getFieldOfView();
    rend::renderView->setFieldOfView(fov);
    mProjection = rend::renderView->getProjectionMatrix();
    rend::renderView->setFieldOfView(own);
}

std::string BStandardMesh::getLightmapName() {
    const Vec3 at = mTransformation->at(3);
    // The longest text is 40 characters, three numbers of 11 with their separators and the
    // extension, so it fits. A mesh at (10.7, -3.2, 0) gets _10--3-0.tga.
    char position[64];
    std::snprintf(position, sizeof(position), "_%d-%d-%d.tga", truncatedCoordinate(at.x), truncatedCoordinate(at.y),
        truncatedCoordinate(at.z));
    return levelPath() + "ObjectLightmaps/" + mTemplate->getName() + position;
}

void BStandardMesh::loadLightmap() {
    if (!mTemplate->hasObjectLightmaps() || mTemplate->getObjectLightmap() || !rend::textureManager)
        return;
    // A texture already held is read again in place, which is how a newly traced image replaces
    // the one in use.
    if (mLightmap)
        rend::textureManager->reload(mLightmap.get());
    else
        mLightmap.reset(rend::textureManager->load(getLightmapName()));
}

void BStandardMesh::unloadLightmap() {
    if (!mTemplate->hasObjectLightmaps() || !mLightmap)
        return;
    if (rend::textureManager)
        rend::textureManager->unload(getLightmapName());
    mLightmap.reset();
}

bool BStandardMesh::makeScript(io::IStream* stream) {
    world::ScriptLines lines("Object");
    // A scale of 1 is left out of the script, being the default.
    lines.addIf(!(mScale == Vec3(1, 1, 1)), "geometry.scale", mScale);
    return lines.writeTo(stream);
}

}  // namespace quor::tal2::geom
