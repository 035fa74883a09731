#include "geom/simple/SimpleGeom.h"

#include "core/IModule.h"
#include "geom/simple/SimpleGeomShapes.h"
#include "geom/simple/SimpleGeomTemplate.h"
#include "geom/simple/SimpleGeomType.h"
#include "platform/mac/D3D8.h"
#include "rend/api/IRenderStates.h"
#include "rend/api/IRenderView.h"
#include "world/object/ScriptText.h"

#include <algorithm>

namespace quor::tal2::geom {

namespace {

SmartPtr<rend::IVertexBlock>& boxBlock() {
    static SmartPtr<rend::IVertexBlock> block;
    return block;
}

// A vertex block of the vertices, made in a cluster of its own; null without a renderer.
rend::IVertexBlock* makeVertexBlock(const std::vector<Vertex1SetTex2D>& vertices) {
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

}  // namespace

SimpleGeom::SimpleGeom(SimpleGeomTemplate& simpleTemplate) {
    mType = simpleTemplate.getType();
    mColor = simpleTemplate.getColor();
    setShader(simpleTemplate.getShader());
    mScale = simpleTemplate.getScale();
    mTesselation = simpleTemplate.getTesselation();
    mTemplate = addRefed(&simpleTemplate);
    buildSphere();
    buildPlane();
}

SimpleGeom::~SimpleGeom() {
    if (mTemplate)
        mTemplate->remove(this);
}

IBase* SimpleGeom::create(unsigned int iid, IBase* outer) { return standardFactory<SimpleGeom>(iid, outer); }

void SimpleGeom::releaseBoxBlock() { boxBlock().reset(); }

IGeometryTemplate* SimpleGeom::getTemplate() { return mTemplate.get(); }

const LocalBoundingBox& SimpleGeom::getBoundingBox() {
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
    geom::buildPlane(mTesselation, vertices, indexes);
    mPlaneVertices.reset(makeVertexBlock(vertices));
    rend::renderer->beginBlockCluster("", 0, 0, "");
    mPlaneIndexes.reset(rend::renderer->createIndexBlock(rend::BF_STATIC, rend::kIndexFormat16,
        static_cast<unsigned int>(indexes.size())));
    rend::renderer->endBlockCluster();
    if (mPlaneIndexes)
        mPlaneIndexes->update(indexes.data(), 0, 0);
}

bool SimpleGeom::bindBlocks() {
    if (mType == SGBox) {
        if (!boxBlock())
            boxBlock().reset(makeVertexBlock(buildBoxVertices()));
        if (!boxBlock())
            return false;
        rend::renderer->setVertexBlock(boxBlock().get(), 0);
        return true;
    }
    if (mType == SGPlane) {
        if (!mPlaneVertices || !mPlaneIndexes)
            return false;
        rend::renderer->setVertexBlock(mPlaneVertices.get(), 0);
        rend::renderer->setIndexBlock(mPlaneIndexes.get(), 0);
        return true;
    }
    if (!mSphere)
        return false;
    rend::renderer->setVertexBlock(mSphere.get(), 0);
    return true;
}

void SimpleGeom::drawOnce() {
    if (mType == SGPlane)
        rend::renderer->drawIndexedBlock(rend::BP_TRIANGLELIST, 0, 0);
    else
        rend::renderer->drawBlock(rend::BP_TRIANGLELIST, 0, 0);
}

void SimpleGeom::draw(rend::IRenderView*, rend::IRenderContext* context) {
    // Only the plain drawing: no shadow, silhouette or replaced shader.
    if (context) {
        const unsigned int kind = context->getType();
        if (kind == rend::IID_IShadowRenderContext || kind == rend::IID_ISilhouetteRenderContext ||
            kind == rend::IID_IReplaceShaderContext)
            return;
    }
    if (!rend::renderer || !rend::renderStates)
        return;
    rend::renderStates->push();
    rend::renderStates->setTransform(D3DTS_WORLD, mTransformation);
    if (bindBlocks()) {
        if (mShader) {
            for (int pass = 0; pass < mShader->getPassCount(); ++pass) {
                mShader->beginPass(pass);
                drawOnce();
                mShader->endPass(pass);
            }
        } else {
            drawOnce();
        }
    }
    rend::renderStates->pop();
}

// Only what differs from the template; everything without one. The server has no shader command.
bool SimpleGeom::makeScript(io::IStream* stream) {
    SimpleGeomTemplate* base = mTemplate.get();
    world::ScriptLines lines("Object");
    lines.addIf(!base || mType != base->getType(), "geometry.type", simpleGeomTypeWord(mType));
    lines.addIf(!base || !(mScale == base->getScale()), "geometry.scale", mScale);
    lines.addIf(!base || !(mColor == base->getColor()), "geometry.color", mColor);
#ifndef TARVOS_DEDICATED
    lines.addIf(!base || mShaderName != base->getShader(), "geometry.shader", mShaderName);
#endif
    return lines.writeTo(stream);
}

}  // namespace quor::tal2::geom
