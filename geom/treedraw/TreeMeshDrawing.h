#pragma once
// How a tree is drawn when the tree renderer flushes its batch: sway within the sway distance, the trunk,
// the blended leaves in the index order of the view angle, and the sprite leaves through their vertex
// shaders; and its silhouette, drawn at once without sway or blend states.
#include "core/Vector.h"

namespace quor::tal2::rend {
class IRenderContext;
class IRenderView;
}  // namespace quor::tal2::rend

namespace quor::tal2::geom {

class TreeMesh;

class TreeMeshDrawing {
public:
    // Unlit for the billboard images.
    static void draw(TreeMesh& tree, rend::IRenderView* view, rend::IRenderContext* context, bool unlit);
    static void drawSilhouette(TreeMesh& tree, rend::IRenderView* view, rend::IRenderContext* context);
    // The blocks of one list in the index order of one view angle, through a replace-shader context's
    // shader when the context is one.
    static void drawBlocks(TreeMesh& tree, unsigned int list, rend::IRenderContext* context, unsigned int order);

private:
    // The sprite shader's constants c0 to c14 (c11 and c12 as given).
    static void setSpriteConstants(TreeMesh& tree, rend::IRenderView* view, const Vec4& light, const Vec4& shadow);
};

}  // namespace quor::tal2::geom
