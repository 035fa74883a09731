// Out of line, so that the fakes' vtables, virtual bodies and constructors are compiled here once, not in
// every test batch that makes one.
#include "tests/fakes/FakeTerrain.h"

#include "fx/api/Shadow.h"
#include "platform/mac/D3D8.h"
#include "rend/api/IRenderStates.h"

namespace tarvos::test {

FakeTerrain::FakeTerrain() = default;
FakeTerrain::~FakeTerrain() = default;
FakeFlatTerrain::~FakeFlatTerrain() = default;

void FakeFlatTerrain::getShadowCellsNew(IRenderView*, quor::tal2::fx::Shadow& shadow) {
    ++cellQueries;
    if (addsCells)
        shadow.mCells.push_back(reinterpret_cast<std::uintptr_t>(&cell));
}

void FakeFlatTerrain::drawShadowCells(const quor::tal2::geom::TerrainCells& cells, IRenderView* view,
    IRenderContext* context) {
    drawnWith = view;
    drawnInto = context;
    for (std::uintptr_t handle : cells) {
        ++cellDraws;
        if (onDraw)
            onDraw();
        drawCell(*reinterpret_cast<const Cell*>(handle));
    }
}

void FakeFlatTerrain::drawCell(const Cell& drawn) {
    quor::tal2::rend::IRenderStates* states = quor::tal2::rend::renderStates;
    IDirect3DDevice8* device = states ? states->getDevice() : nullptr;
    if (!device)
        return;
    struct Vertex {
        float x, y, z;
        std::uint32_t colour;
    };
    const float h = drawn.halfSize;
    const Vertex quad[4] = {{-h, 0, -h, drawn.colour}, {-h, 0, h, drawn.colour}, {h, 0, -h, drawn.colour},
        {h, 0, h, drawn.colour}};
    quor::tal2::Mat4 identity;
    identity.setIdentity();
    states->setTransform(D3DTS_WORLD, identity);
    device->SetVertexShader(D3DFVF_XYZ | D3DFVF_DIFFUSE);
    device->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, quad, sizeof(Vertex));
}

}  // namespace tarvos::test
