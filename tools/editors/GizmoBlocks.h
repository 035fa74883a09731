#pragma once
// What the gizmo modifiers share: the gizmo's frame at the first selected object, sized by its depth in the
// view so it keeps its size on screen, and their vertex blocks (position and diffuse colour), built once and
// drawn whole.
#include "core/Matrix4.h"
#include "rend/api/Color32.h"
#include "rend/api/RenderModes.h"

#include <vector>

namespace quor::tal2::world {
class IObject;
}
namespace quor::tal2::rend {
class IRenderView;
class IVertexBlock;
}  // namespace quor::tal2::rend

namespace quor::tal2::tool {

// The axis colours (X, Y, Z, the centre part) and the highlight of the selected part, as 0xAARRGGBB.
inline constexpr unsigned int kGizmoRed = 0xFFFF0000;
inline constexpr unsigned int kGizmoGreen = 0xFF00FF00;
inline constexpr unsigned int kGizmoBlue = 0xFF0000FF;
inline constexpr unsigned int kGizmoCyan = 0xFF00FFFF;
inline constexpr unsigned int kGizmoHighlight = 0xFFFFFF00;

// Vertex format 65: three floats of position and the diffuse colour, 16 bytes.
struct GizmoVertex {
    Vec3 position;
    rend::Color32 colour;
};
static_assert(sizeof(GizmoVertex) == 16);

inline constexpr unsigned int kGizmoVertexFormat = 65;

using GizmoShape = std::vector<GizmoVertex>;

// 0.3 times the view-space depth of the object's position.
float gizmoScale(world::IObject* object, rend::IRenderView* view);
// The object's absolute transformation with its axes times the scale and the object's position as translation.
Mat4 gizmoMatrix(world::IObject* object, float scale);
// The view's rotation turned back (so that unit shapes in the xy plane face the camera), times the scale, at the
// position.
Mat4 cameraFacingMatrix(rend::IRenderView* view, float scale, const Vec3& position);

// The shape's vertices all in the highlight colour.
GizmoShape highlighted(const GizmoShape& shape);
// One static block per shape in one cluster of its own, filled; a block the renderer refuses is null. Without a
// renderer, all null.
std::vector<rend::IVertexBlock*> buildVertexBlocks(const std::vector<GizmoShape>& shapes);
// The shapes' blocks and then their highlight set's, in one cluster: 2n blocks.
std::vector<rend::IVertexBlock*> buildGizmoBlocks(const std::vector<GizmoShape>& shapes);
void releaseVertexBlocks(std::vector<rend::IVertexBlock*>& blocks);
// The whole block as the primitive; nothing for null.
void drawVertexBlock(rend::IVertexBlock* block, rend::BlockPrimitive primitive);

}  // namespace quor::tal2::tool
