#pragma once
// How a standard or animated mesh instance is drawn: its LOD for the view, the mesh in an opaque and a
// transparent pass, its shadow, its silhouette, or the view of a collision LOD in its place; an animated
// mesh is skinned first, in hardware (the skinning program's constants and the bone matrices of the LOD's
// slots) or in software (the skin's blended positions written into the template's shared dynamic block).
// The standard mesh renderer draws its lists through it, and the mesh drawer what a mesh draws at once.
#include "geom/base/GeometryDrawers.h"

namespace quor::tal2::rend {
class IRenderView;
class IRenderContext;
}  // namespace quor::tal2::rend

namespace quor::tal2::geom {

class AnimatedMesh;
class BStandardMesh;

class MeshDrawing {
public:
    // Now: an animated mesh skinned, any other mesh as drawShared does.
    static void draw(BStandardMesh& mesh, rend::IRenderView* view, rend::IRenderContext* context);
    // No context: the mesh; a shadow context: its shadow (version 9 on, with a dynamic shadow or skinned);
    // a silhouette context: its silhouette; any other kind is reported.
    static void drawShared(BStandardMesh& mesh, rend::IRenderView* view, rend::IRenderContext* context);
    // The LOD to draw for the view, or -1 for none; distance receives the LOD measure when it is computed.
    static int getLod(BStandardMesh& mesh, rend::IRenderView* view, float* distance);

private:
    static void drawMesh(BStandardMesh& mesh, rend::IRenderView* view);
    static void drawShadow(BStandardMesh& mesh);
    static void drawSilhouette(BStandardMesh& mesh);
    static void drawCollisionLod(BStandardMesh& mesh);

    // Skins and draws now; without skinning (no skeleton, skin or built skinning) as drawShared.
    static void drawSkinned(AnimatedMesh& mesh, rend::IRenderView* view, rend::IRenderContext* context);
    static void drawHardware(AnimatedMesh& mesh, rend::IRenderView* view, rend::IRenderContext* context, bool shadow,
        int lod);
    static void drawSoftware(AnimatedMesh& mesh, rend::IRenderView* view, rend::IRenderContext* context, bool shadow,
        int lod, bool far);
    static void drawSkinnedShadow(AnimatedMesh& mesh, int lod);
    // The mesh's colours for one draw (intensity times the global diffuse factor, the global ambient).
    static void drawLit(AnimatedMesh& mesh, rend::IRenderView* view, rend::IRenderContext* context);
};

// The meshes' drawing of the moment (the drawing module installs one).
class MeshDrawer final : public IMeshDrawer {
public:
    void drawNow(BStandardMesh& mesh, rend::IRenderView* view, rend::IRenderContext* context) override {
        MeshDrawing::draw(mesh, view, context);
    }
};

}  // namespace quor::tal2::geom
