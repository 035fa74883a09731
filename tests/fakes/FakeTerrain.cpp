// Out of line, so that the fakes' vtables, virtual bodies and constructors are compiled here once, not in
// every test batch that makes one.
#include "tests/fakes/FakeTerrain.h"

#include "fx/api/Shadow.h"
#include "platform/mac/D3D8.h"
#include "rend/api/IRenderStates.h"
#include "world/api/IObject.h"

namespace tarvos::test {

FakeTerrain::FakeTerrain() = default;
FakeTerrain::~FakeTerrain() = default;
FakeGroundCollider::~FakeGroundCollider() = default;
FakeSlopeCollider::~FakeSlopeCollider() = default;
FakeFlatTerrain::~FakeFlatTerrain() = default;

void FakeFlatTerrain::getShadowCellsNew(IRenderView*, quor::tal2::fx::Shadow& shadow) {
    // Counted before the early return, so a query that adds no cell still shows in cellQueries.
    ++cellQueries;
    if (!addsCells || !shadow.mObject)
        return;
    // A map keeps its entries at fixed addresses, so handles given out earlier stay good as other
    // shadows are added. A second query for the same shadow reuses its entry.
    Cell& under = shadowCells[&shadow];
    const quor::tal2::Pos3 at = shadow.mObject->getAbsolutePosition();
    // The whole ground cell is copied first for its colour; the place and size are then
    // overwritten.
    under = ground;
    under.x = at.x;
    under.z = at.z;
    under.halfSize = shadow.mRadius;
    shadow.mCells.push_back(reinterpret_cast<std::uintptr_t>(&under));
}

void FakeFlatTerrain::drawShadowCells(const quor::tal2::geom::TerrainCells& cells, IRenderView* view,
    IRenderContext* context) {
    drawnWith = view;
    drawnInto = context;
    for (std::uintptr_t handle : cells) {
        ++cellDraws;
        if (onDraw)
            onDraw();
        // Each handle is taken to be the address of a Cell, as getShadowCellsNew stores it, so
        // other handles must not be passed in.
        drawCell(*reinterpret_cast<const Cell*>(handle));
    }
}

void FakeFlatTerrain::drawCell(const Cell& drawn) {
    quor::tal2::rend::IRenderStates* states = quor::tal2::rend::renderStates;
    IDirect3DDevice8* device = states ? states->getDevice() : nullptr;
    if (!device)
        return;
    // The emulated device draws user triangle lists of positions, colours and one coordinate pair.
    struct Vertex {
        float x, y, z;
        quor::tal2::rend::Color32 colour;
        float u, v;
    };
    const float h = drawn.halfSize, x = drawn.x, z = drawn.z;
    const quor::tal2::rend::Color32 c = drawn.colour;
    // With x = 10, z = 20 and h = 4 the square runs from 6 to 14 in x and from 16 to 24 in z.
    const Vertex quad[6] = {{x - h, 0, z - h, c, 0, 0}, {x - h, 0, z + h, c, 0, 1}, {x + h, 0, z - h, c, 1, 0},
        {x + h, 0, z - h, c, 1, 0}, {x - h, 0, z + h, c, 0, 1}, {x + h, 0, z + h, c, 1, 1}};
    quor::tal2::Mat4 identity;
    identity.setIdentity();
    states->setTransform(D3DTS_WORLD, identity);
    device->SetVertexShader(D3DFVF_XYZ | D3DFVF_DIFFUSE | D3DFVF_TEX1);
    device->DrawPrimitiveUP(D3DPT_TRIANGLELIST, 2, quad, sizeof(Vertex));
}

}  // namespace tarvos::test
