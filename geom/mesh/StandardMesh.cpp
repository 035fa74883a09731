/*
 * Creates mesh instances from their template and routes each draw by its context: shadow contexts
 * go straight to the mesh drawer, others, a null context included, to the standard mesh renderer.
 * Without the drawer or renderer concerned, nothing is drawn.
 */
#include "geom/mesh/StandardMesh.h"

#include "core/IModule.h"
#include "geom/base/GeometryDrawers.h"
#include "rend/api/IRenderView.h"

namespace quor::tal2::geom {

IBase* StandardMeshTemplate::create(unsigned int iid, IBase* outer) {
    return standardFactory<StandardMeshTemplate>(iid, outer);
}

// Null while the mesh pool is closed, so initMemory has to come first.
IStandardMesh* StandardMeshTemplate::createInstance() { return StandardMesh::make(*this); }

void StandardMesh::draw(rend::IRenderView* view, rend::IRenderContext* context) {
    if (context && context->getType() == rend::IID_IShadowRenderContext) {
        if (meshDrawer)
            meshDrawer->drawNow(*this, view, context);
    } else if (standardMeshRenderer) {
        standardMeshRenderer->drawMesh(this, view, context);
    }
}

}  // namespace quor::tal2::geom
