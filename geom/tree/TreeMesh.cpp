/*
 * Keeps one placed tree's derived values in step with its transformation, scale and colour. A new
 * transformation or scale rebuilds the drawing matrix first, then the billboard and the light
 * constants, which invert that matrix. The same matrix places the template's collider in distance
 * queries. Colour takes another path: setColor stores bytes, then setIntensity lights them and
 * refreshes the billboard colour. The tree renderer is a global pointer that may be null, so it is
 * tested before use.
 */
#include "geom/tree/TreeMesh.h"

#include "core/Debug.h"
#include "geom/api/ICollision.h"
#include "geom/api/ITerrain.h"
#include "geom/tree/TreeMeshTemplate.h"
#include "world/object/ScriptText.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace quor::tal2::geom {

namespace {

const Mat4& identity() {
    static const Mat4 matrix = Mat4::getIdentity();
    return matrix;
}

// Each component of the template's scale made up to 18% smaller, independently.
float variedScale(float templateScale) {
    // The amount taken off is absolute, from 0 to 0.3 x 0.6 x 254 / 255, about 0.179, whatever the
    // scale passed in: 1.0 gives 0.821 to 1.0, and 2.0 gives 1.821 to 2.0.
    return templateScale + -0.3f * (0.6f * static_cast<float>(std::rand() % 255) / 255.0f);
}

}  // namespace

// Boxes and mScale start from the template because setScale multiplies the boxes by new scale over
// old; the random scale is then applied like any later one.
TreeMesh::TreeMesh(TreeMeshTemplateBase& treeTemplate)
    : mTemplate(&treeTemplate), mFirstBox(treeTemplate.getFirstBox()), mSecondBox(treeTemplate.getSecondBox()),
      mScale(treeTemplate.getScale()) {
    mTemplate->addRef();
    mLargestScale = std::max({mScale.x, mScale.y, mScale.z});
    updateBounds();
    setColor(mTemplate->getColor());
    const Vec3& base = mTemplate->getScale();
    const float x = variedScale(base.x);
    const float y = variedScale(base.y);
    const float z = variedScale(base.z);
    setScale(Vec3(x, y, z));
    if (treeRenderer)
        treeRenderer->addTree(this);
    updateBillboardColor();
}

TreeMesh::~TreeMesh() {
    if (treeRenderer)
        treeRenderer->removeTree(this);
    // release comes last, since it may drop the reference that keeps the template alive for
    // remove.
    mTemplate->remove(this);
    mTemplate->release();
}

IGeometryTemplate* TreeMesh::getTemplate() { return mTemplate; }

const Mat4& TreeMesh::getTransformation() const { return mTransformation ? *mTransformation : identity(); }

void TreeMesh::draw(rend::IRenderView* view, rend::IRenderContext* context) {
    if (treeRenderer)
        treeRenderer->drawTree(this, view, context);
}

// The matrix must stay alive while the tree uses it. The forward direction, billboard and light
// constants are computed here, so a caller that edits its matrix in place must call this again to
// refresh them.
void TreeMesh::setTransformation(const Mat4& transformation) {
    mTransformation = &transformation;
    mForward.set(transformation(2, 0), transformation(2, 2));
    normalizeSwayVector(mForward);
    updateStates();
    updateBillboard();
    updateLightConstants();
}

void TreeMesh::updateBounds() {
    if (mFirstBox.mRadiiStale)
        mFirstBox.calcRadius();
    mRadius = mFirstBox.mRadius;
    mGradientCenter = (mSecondBox.mMin + mSecondBox.mMax) * 0.5f;
    if (mSecondBox.mRadiiStale)
        mSecondBox.calcRadius();
    mGradientRadius = mSecondBox.mCenterRadius;
    const Vec3 extent = mSecondBox.mMax - mSecondBox.mMin;
    // A second box of zero radius gets neutral factors instead of a division by zero;
    // updateLightConstants leaves such a tree alone.
    if (mGradientRadius == 0.0f)
        mInverseExtents = Vec4(1.0f, 1.0f, 1.0f, 1.0f);
    else
        mInverseExtents = Vec4(1.0f / extent.x, 1.0f / extent.y, 1.0f / extent.z, 1.0f);
}

void TreeMesh::setScale(const Vec3& scale) {
    // A component that was 0 has no ratio to go by: the boxes keep it.
    auto ratio = [](float now, float before) { return before != 0.0f ? now / before : 1.0f; };
    // Going from 2 to 3 multiplies the corners by 1.5. mScale must still hold the old scale here,
    // so it is assigned after the boxes.
    const Vec3 factor(ratio(scale.x, mScale.x), ratio(scale.y, mScale.y), ratio(scale.z, mScale.z));
    for (LocalBoundingBox* box : {&mFirstBox, &mSecondBox}) {
        box->mMin = componentWiseMult(box->mMin, factor);
        box->mMax = componentWiseMult(box->mMax, factor);
        box->mRadiiStale = true;
    }
    updateBounds();
    mScale = scale;
    mLargestScale = std::max({scale.x, scale.y, scale.z});
    updateStates();
    updateBillboard();
    updateLightConstants();
}

void TreeMesh::setColor(const Vec3& colour) {
    const rend::Color32 bytes(colour);
    mColour.red = bytes.red;
    mColour.green = bytes.green;
    mColour.blue = bytes.blue;
}

void TreeMesh::setIntensity(float intensity, float) {
    const Vec3 terrainAmbient = terrainBase ? terrainBase->getShadowAmbient() : Vec3();
    const Vec3& ambient = mTemplate->getShadowAmbient();
    const std::uint8_t colour[3] = {mColour.red, mColour.green, mColour.blue};
    std::uint8_t* lit[3] = {&mLitColour.red, &mLitColour.green, &mLitColour.blue};
    for (int c = 0; c < 3; ++c) {
        // The noise is -4 to 3, drawn separately for each channel. Colour 200 without noise,
        // intensity 127.5, terrain ambient 0 and template ambient 10 give 200 x 127.5 / 255 + 10 =
        // 110.
        const int noisy = std::max(0, int(colour[c]) + std::rand() % 8 - 4);
        const float value =
            std::min(255.0f, float(noisy) * (intensity + terrainAmbient[c]) / 255.0f + ambient[c]);
        *lit[c] = static_cast<std::uint8_t>(std::clamp(value, 0.0f, 255.0f));
    }
    updateBillboardColor();
}

void TreeMesh::applySwayForce(float force) {
    if (treeRenderer)
        mSwayer.applySwayForce(force, treeRenderer->getTime(), mTemplate->getSwayerTemplate());
}

void TreeMesh::applySway(const Vec2& direction, float force) {
    if (treeRenderer)
        mSwayer.applySwayForceDirection(direction, force, getTransformation(), treeRenderer->getTime(),
            mTemplate->getSwayerTemplate());
}

void TreeMesh::updateStates() {
    mDrawingMatrix = getTransformation();
    // Row 3 holds the position and is left unscaled, so the tree grows about its own origin and
    // stays in place.
    for (int axis = 0; axis < 3; ++axis)
        mDrawingMatrix.at(axis) = mDrawingMatrix.at(axis) * mScale[axis];
}

void TreeMesh::updateBillboard() {
    const Mat4& m = getTransformation();
    mBillboardPosition.set(m(3, 0), m(3, 1) + mTemplate->getFirstBox().mMin.y * mScale.y, m(3, 2));
    const Vec3& half = mTemplate->getBillboardHalfSize();
    mBillboardSize.set(half.x * mScale.x, half.y * mScale.y, 0.0f);
}

// Turns the light into the tree's space and lays a line along it through the gradient centre.
// mLightPoint is one end, and mGradientScale.x is one over the line's length measured in box
// extents. With the centre at 0, a reach of 2, local light (0, 1, 0) and a box 4 high, the ends
// are y = 2 and y = -2, the length is 4 / 4 = 1 and the scale is 1.
void TreeMesh::updateLightConstants() {
    if (mGradientRadius == 0.0f || !treeRenderer)
        return;
    const Vec3& light = treeRenderer->getLightDirection();
    Mat4 inverse;
    inverse.setFullInverse(mDrawingMatrix);
    Vec3 local;
    inverse.rotateVec(light, local);
    const Vec3 d = local * (mGradientRadius * mTemplate->getGradiantFactor());
    const Vec3 near = mGradientCenter + d;
    mLightPoint = Vec4(near.x, near.y, near.z, 1.0f);
    const Vec3 g = componentWiseMult((mGradientCenter - d) - near,
        Vec3(mInverseExtents.x, mInverseExtents.y, mInverseExtents.z));
    const float length = g.getMagnitude();
    mGradientScale = Vec4(length != 0.0f ? 1.0f / length : 0.0f, 0.0f, 0.0f, 0.0f);
}

void TreeMesh::updateBillboardColor() {
    const Vec3 scale = treeRenderer ? treeRenderer->getBillboardLightScale() : Vec3(0.5f, 0.5f, 0.5f);
    mBillboardColor =
        componentWiseMult(Vec3(mLitColour.red / 255.0f, mLitColour.green / 255.0f, mLitColour.blue / 255.0f), scale);
}

float TreeMesh::getAngle(const Vec3& eye) const {
    const Mat4& m = getTransformation();
    Vec2 e(eye.x - m(3, 0), eye.z - m(3, 2));
    normalizeSwayVector(e);
    // Follows the cosine, not the angle itself: 0 degrees gives 0.000025, 60 gives about 0.125, 90
    // gives 0.25 and 180 gives 0.499975. An eye on the negative side of the tree's x axis gets 1 -
    // f. The factor just under 0.25 keeps the result off 0 and 1. An eye straight above the origin
    // has a zero vector and gets 0.25.
    const float f = 0.25f - 0.249975f * (e.x * mForward.x + e.y * mForward.y);
    return e.x * m(0, 0) + e.y * m(0, 2) < 0.0f ? 1.0f - f : f;
}

unsigned int TreeMesh::getAngleIndex(const Vec3& eye) const {
    const unsigned int count = mTemplate->getAngleCount();
    const float scaled = static_cast<float>(count) * getAngle(eye);
    const unsigned int index = scaled > 0.0f ? static_cast<unsigned int>(scaled) : 0u;
    // With 8 orders, 0.25 gives order 2 and 0.999975 gives 7. The count must be at least 1, or
    // count - 1 would wrap.
    return index >= count ? count - 1 : index;
}

IVectorCollider* TreeMesh::collider() {
    const auto& colliders = mTemplate->getColliders();
    const unsigned int lod = mTemplate->collisionLod();
    return lod < colliders.size() ? colliders[lod].get() : nullptr;
}

ICollisionMesh* TreeMesh::collisionMesh() {
    const auto& meshes = mTemplate->getCollisionMeshes();
    const unsigned int lod = mTemplate->collisionLod();
    return lod < meshes.size() ? meshes[lod].get() : nullptr;
}

// The matrix passed in is ignored. Without a collider the result is false and the outputs stay as
// they were.
bool TreeMesh::getDistanceToGeometry(bool flag, const Mat4&, const Vec3& start, const Vec3& vector, Vec3& normal,
    Vec3& point, float& facing, float& depth, float& distance, int* material) {
    IVectorCollider* target = collider();
    return target &&
           target->getDistanceToGeometry(flag, mDrawingMatrix, start, vector, normal, point, facing, depth, distance,
               material);
}

void TreeMesh::setCollisionLod(unsigned int level) {
    const unsigned int count = getNumCollisionLods();
    if (level >= count) {
        debugError() << "Cannot set lod " << level << " that exceeds the total number of lods " << count;
        return;
    }
    mTemplate->collisionLod() = level;
}

unsigned int TreeMesh::getCollisionLod() { return mTemplate->collisionLod(); }

unsigned int TreeMesh::getNumCollisionLods() {
    return static_cast<unsigned int>(mTemplate->getCollisionMeshes().size());
}

// Each of these four looks the mesh up again, so a count and a pointer belong together only while
// the collision level stays the same.
unsigned int TreeMesh::getVertexCount() { return collisionMesh() ? collisionMesh()->getVertexCount() : 0; }
const CollisionVertex* TreeMesh::getVertices() { return collisionMesh() ? collisionMesh()->getVertices() : nullptr; }
unsigned int TreeMesh::getFaceCount() { return collisionMesh() ? collisionMesh()->getFaceCount() : 0; }
const CollisionFace* TreeMesh::getFaces() { return collisionMesh() ? collisionMesh()->getFaces() : nullptr; }

bool TreeMesh::makeScript(io::IStream* stream) {
    world::ScriptLines lines("Object");
    lines.addIf(mScale != Vec3(1, 1, 1), "geometry.scale", mScale);
    lines.addIf(mColour.red != 255 || mColour.green != 255 || mColour.blue != 255, "geometry.color", getColor());
    return lines.writeTo(stream);
}

}  // namespace quor::tal2::geom
