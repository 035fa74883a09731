/*
 * Computes the matrices that place a gizmo and turns lists of vertices into static vertex blocks.
 * The caller owns the blocks it gets back: it draws them by their index in the list and hands the
 * list back for release. A null block is accepted throughout, so a missing renderer only leaves
 * the gizmo undrawn.
 */
#include "tools/editors/GizmoBlocks.h"

#include "rend/api/IRenderView.h"
#include "rend/api/IRenderer.h"
#include "world/api/IObject.h"

#include <cstring>

namespace quor::tal2::tool {

namespace {

constexpr float kGizmoSizeOnScreen = 0.3f;

}  // namespace

// Perspective divides size by depth, so a size that grows with depth looks constant: depth 10
// gives scale 3 and depth 20 gives 6. The view must not be null.
float gizmoScale(world::IObject* object, rend::IRenderView* view) {
    Vec3 inView;
    view->getViewMatrix().transformVec(Vec3(object->getAbsolutePosition()), inView);
    return kGizmoSizeOnScreen * inView.z;
}

Mat4 gizmoMatrix(world::IObject* object, float scale) {
    Mat4 matrix = object->getAbsoluteTransformation();
    for (int axis = 0; axis < 3; ++axis)
        matrix.at(axis) = matrix.at(axis) * scale;
    matrix.at(3) = Vec3(object->getAbsolutePosition());
    return matrix;
}

Mat4 cameraFacingMatrix(rend::IRenderView* view, float scale, const Vec3& position) {
    const Mat4& viewMatrix = view->getViewMatrix();
    // Reading the rotation's columns as axes transposes it, which for a pure rotation is its
    // inverse. The view's translation is left out.
    Mat4 facing;
    facing.set(Vec3(viewMatrix(0, 0), viewMatrix(1, 0), viewMatrix(2, 0)) * scale,
        Vec3(viewMatrix(0, 1), viewMatrix(1, 1), viewMatrix(2, 1)) * scale,
        Vec3(viewMatrix(0, 2), viewMatrix(1, 2), viewMatrix(2, 2)) * scale, position);
    return facing;
}

GizmoShape highlighted(const GizmoShape& shape) {
    GizmoShape copy = shape;
    for (GizmoVertex& vertex : copy)
        vertex.colour = rend::Color32::fromArgb(kGizmoHighlight);
    return copy;
}

std::vector<rend::IVertexBlock*> buildVertexBlocks(const std::vector<GizmoShape>& shapes) {
    std::vector<rend::IVertexBlock*> blocks(shapes.size(), nullptr);
    if (!rend::renderer)
        return blocks;
    rend::renderer->beginBlockCluster("", 0, 0, "");
    // Block i belongs to shape i; a refused block stays null in its place, so later indices don't
    // shift.
    for (std::size_t i = 0; i < shapes.size(); ++i)
        blocks[i] = rend::renderer->createVertexBlock(rend::BF_STATIC, kGizmoVertexFormat,
            static_cast<unsigned int>(shapes[i].size()));
    rend::renderer->endBlockCluster();
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        const unsigned int bytes = static_cast<unsigned int>(shapes[i].size() * sizeof(GizmoVertex));
        void* data = nullptr;
        if (!blocks[i] || !blocks[i]->lock(&data, 0, bytes) || !data)
            continue;
        std::memcpy(data, shapes[i].data(), bytes);
        blocks[i]->unlock(false);
    }
    return blocks;
}

// With n shapes, shape i's highlighted copy is block n + i: of 4 shapes, shape 1 has blocks 1 and
// 5.
std::vector<rend::IVertexBlock*> buildGizmoBlocks(const std::vector<GizmoShape>& shapes) {
    std::vector<GizmoShape> both = shapes;
    for (const GizmoShape& shape : shapes)
        both.push_back(highlighted(shape));
    return buildVertexBlocks(both);
}

// The list keeps its length and its entries become null, so a second call releases nothing twice.
void releaseVertexBlocks(std::vector<rend::IVertexBlock*>& blocks) {
    for (rend::IVertexBlock*& block : blocks)
        if (block) {
            block->release();
            block = nullptr;
        }
}

void drawVertexBlock(rend::IVertexBlock* block, rend::BlockPrimitive primitive) {
    if (!block || !rend::renderer)
        return;
    rend::renderer->setVertexBlock(block, 0);
    rend::renderer->drawBlock(primitive, 0, 0);
}

}  // namespace quor::tal2::tool
