/*
 * Copies a template's settings into a geometry, turns its tesselation into vertex and index
 * blocks, and leaves the drawing to the shared drawer. Construction must store the tesselation
 * before the two build steps, which read it from the member. Later a new tesselation passes the
 * grid check before the sphere is built again, and a new shader name swaps the held shader. The
 * template reference taken at construction serves twice more: as the base for the script's
 * differences and for signing off at destruction.
 */
#include "geom/simple/SimpleGeom.h"

#include "core/IModule.h"
#include "geom/base/GeometryDrawers.h"
#include "geom/simple/SimpleGeomShapes.h"
#include "geom/simple/SimpleGeomTemplate.h"
#include "geom/simple/SimpleGeomType.h"
#include "world/object/ScriptText.h"

#include <algorithm>

namespace quor::tal2::geom {

rend::IVertexBlock* makeVertexBlock(const std::vector<Vertex1SetTex2D>& vertices) {
    // An empty list returns here too, before a cluster is opened, so the begin and end calls below
    // stay paired.
    if (!rend::renderer || vertices.empty())
        return nullptr;
    const auto count = static_cast<unsigned int>(vertices.size());
    rend::renderer->beginBlockCluster("", 0, 0, "");
    rend::IVertexBlock* block = rend::renderer->createVertexBlock(rend::BF_STATIC, Vertex1SetTex2D::format, count);
    rend::renderer->endBlockCluster();
    if (block)
        block->update(vertices.data(), 0, 0);
    return block;
}

SimpleGeom::SimpleGeom(SimpleGeomTemplate& simpleTemplate) {
    mType = simpleTemplate.getType();
    mColor = simpleTemplate.getColor();
    setShader(simpleTemplate.getShader());
    mScale = simpleTemplate.getScale();
    mTesselation = simpleTemplate.getTesselation();
    mTemplate = addRefed(&simpleTemplate);
    // Both shapes are built whatever the type, so setType can switch the shape later without
    // building anything.
    buildSphere();
    buildPlane();
}

SimpleGeom::~SimpleGeom() {
    // The template lists its geometries by bare pointer, so this one must be struck off before its
    // memory goes. The member still holds its reference while this body runs, which keeps the
    // template alive for the call. A geometry made without a template has nothing to leave.
    if (mTemplate)
        mTemplate->remove(this);
}

IBase* SimpleGeom::create(unsigned int iid, IBase* outer) { return standardFactory<SimpleGeom>(iid, outer); }

IGeometryTemplate* SimpleGeom::getTemplate() { return mTemplate.get(); }

const LocalBoundingBox& SimpleGeom::getBoundingBox() {
    // Worked out on each call, so a changed scale needs no update elsewhere: scale (2, 4, 6) gives
    // (-1, -2, -3) to (1, 2, 3). The result refers to the member, which the next call writes
    // again.
    mBoundingBox.mMin = mScale * -0.5f;
    mBoundingBox.mMax = mScale * 0.5f;
    return mBoundingBox;
}

float SimpleGeom::getRadius() { return std::max({mScale.x, mScale.y, mScale.z}) * 0.5f; }

void SimpleGeom::setTransformation(const Mat4& transformation) {
    mTransformation = transformation;
    if (mScale == Vec3(1, 1, 1))
        return;
    mTransformation(0, 0) *= mScale.x;
    mTransformation(1, 1) *= mScale.y;
    mTransformation(2, 2) *= mScale.z;
}

void SimpleGeom::setShader(const std::string& name) {
    mShaderName = name;
    // No name, no shader: drawn in one pass without one.
    mShader.reset(rend::shaderManager && !name.empty() ? rend::shaderManager->load(name) : nullptr);
}

void SimpleGeom::reloadShader() {
    if (rend::shaderManager)
        rend::shaderManager->unload(mShaderName);
    setShader(mShaderName);
}

void SimpleGeom::setTesselation(const Tesselation& tesselation) {
    if (!checkTesselation(tesselation))
        return;
    mTesselation = tesselation;
    buildSphere();
}

void SimpleGeom::buildSphere() {
    // A geometry made without a template has no grid yet.
    if (mTesselation.x == 0 && mTesselation.y == 0)
        return;
    if (!checkTesselation(mTesselation))
        return;
    mSphere.reset(makeVertexBlock(buildSphereVertices(mTesselation)));
}

void SimpleGeom::buildPlane() {
    if (!checkTesselation(mTesselation) || !rend::renderer)
        return;
    std::vector<Vertex1SetTex2D> vertices;
    std::vector<std::uint16_t> indexes;
    // The qualifier is needed: inside the class the plain name finds the member without
    // parameters, which hides the free function.
    geom::buildPlane(mTesselation, vertices, indexes);
    mPlaneVertices.reset(makeVertexBlock(vertices));
    rend::renderer->beginBlockCluster("", 0, 0, "");
    // 16 bits are enough because the check above allows at most 65536 vertices, making 65535 the
    // highest index.
    mPlaneIndexes.reset(rend::renderer->createIndexBlock(rend::BF_STATIC, rend::IndexFormat16,
        static_cast<unsigned int>(indexes.size())));
    rend::renderer->endBlockCluster();
    if (mPlaneIndexes)
        mPlaneIndexes->update(indexes.data(), 0, 0);
}

void SimpleGeom::draw(rend::IRenderView* view, rend::IRenderContext* context) {
    if (simpleGeomDrawer)
        simpleGeomDrawer->draw(*this, view, context);
}

// Only what differs from the template; everything without one. The shader is the drawing's setting: a
// program that does not draw simple geometry (the server) has no shader command and writes no shader line.
bool SimpleGeom::makeScript(io::IStream* stream) {
    SimpleGeomTemplate* base = mTemplate.get();
    world::ScriptLines lines("Object");
    // In each condition the null test comes first, so the template is not read when there is none.
    lines.addIf(!base || mType != base->getType(), "geometry.type", simpleGeomTypeWord(mType));
    lines.addIf(!base || !(mScale == base->getScale()), "geometry.scale", mScale);
    lines.addIf(!base || !(mColor == base->getColor()), "geometry.color", mColor);
    lines.addIf(simpleGeomDrawer && (!base || mShaderName != base->getShader()), "geometry.shader", mShaderName);
    return lines.writeTo(stream);
}

}  // namespace quor::tal2::geom
