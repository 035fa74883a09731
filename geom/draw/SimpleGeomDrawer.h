#pragma once
// The simple geometries' drawing: the blocks of the shape under the geometry's transformation, through each
// pass of its shader (in one pass without one). All boxes share one vertex block, made when the first box
// is drawn.
#include "core/SmartPtr.h"
#include "geom/base/GeometryDrawers.h"
#include "rend/api/IRenderer.h"

namespace quor::tal2::geom {

class SimpleGeomDrawer final : public ISimpleGeomDrawer {
public:
    void draw(SimpleGeom& geometry, rend::IRenderView* view, rend::IRenderContext* context) override;
    // Lets the boxes' block go (with the drawing module, before the renderer closes).
    void releaseBoxBlock() { mBoxBlock.reset(); }

private:
    // Sets the blocks of the geometry's type; false when they are missing.
    bool bindBlocks(SimpleGeom& geometry);

    SmartPtr<rend::IVertexBlock> mBoxBlock;
};

}  // namespace quor::tal2::geom
