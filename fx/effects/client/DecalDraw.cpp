#include "fx/effects/DecalEmitter.h"
#include "io/file/System.h"
#include "platform/mac/D3D8.h"
#include "rend/api/IRenderStates.h"
#include "rend/api/IRenderer.h"
#include "rend/api/VertexFormat.h"
#include "world/api/IObject.h"

#include <algorithm>

namespace quor::tal2::world {

namespace {

// The manager's list holds the only reference once the owner let go of the component.
bool heldOnlyByList(const DecalEmitter& emitter) { return emitter.referenceCount() == 1; }

void setDecalStates(rend::IRenderStates& states) {
    states.setRenderState(D3DRS_ALPHABLENDENABLE, 0);
    states.setTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG1);
    states.setTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
    states.setTextureStageState(0, D3DTSS_COLORARG2, D3DTA_DIFFUSE);
    states.setTextureStageState(1, D3DTSS_COLOROP, D3DTOP_DISABLE);
    states.setTextureStageState(1, D3DTSS_COLORARG1, D3DTA_TEXTURE);
    states.setTextureStageState(1, D3DTSS_COLORARG2, D3DTA_DIFFUSE);
    states.setTexture(0, nullptr);
    // The device draws a caller's own vertices with their z negated; the world matrix turns them back, so
    // that a mark lies where its corners are in the world and not mirrored behind the viewer.
    Mat4 unflip;
    unflip.setIdentity();
    unflip.at(2) = Vec3(0.0f, 0.0f, -1.0f);
    states.setTransform(D3DTS_WORLD, unflip);
}

}  // namespace

void DecalEmitter::drawDecals(float now) {
    std::erase_if(mDecals, [now](const Decal& decal) { return now - decal.time > kLifeTime; });
    if (!mOwner || !rend::renderer)
        return;
    const Mat4& placed = mOwner->getAbsoluteTransformation();
    for (const Decal& decal : mDecals) {
        fx::DecalVertex triangle[3] = {decal.corners[0], decal.corners[1], decal.corners[2]};
        for (fx::DecalVertex& vertex : triangle) {
            Vec3 at(vertex.x, vertex.y, vertex.z);
            placed.transformVec(at);
            vertex.x = at.x, vertex.y = at.y, vertex.z = at.z;
        }
        rend::renderer->draw(rend::BP_TRIANGLEFAN, 1, rend::VertexDif1SetTex2D, triangle);
    }
}

void DecalManager::draw(rend::IRenderView*) {
    std::erase_if(mEmitters, [](const SmartPtr<DecalEmitter>& emitter) { return heldOnlyByList(*emitter); });
    rend::IRenderStates* states = rend::renderStates;
    if (!states)
        return;
    states->push();
    setDecalStates(*states);
    const float now = static_cast<float>(io::exactTime());
    for (const SmartPtr<DecalEmitter>& emitter : mEmitters)
        emitter->drawDecals(now);
    states->pop();
}

}  // namespace quor::tal2::world
