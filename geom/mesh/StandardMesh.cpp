#include "geom/mesh/StandardMesh.h"

#include "core/IModule.h"

namespace quor::tal2::geom {

IBase* StandardMeshTemplate::create(unsigned int iid, IBase* outer) {
    return standardFactory<StandardMeshTemplate>(iid, outer);
}

IStandardMesh* StandardMeshTemplate::createInstance() { return StandardMesh::make(*this); }

void StandardMesh::draw(rend::IRenderView* view, rend::IRenderContext* context) {
#ifndef TARVOS_DEDICATED
    if (standardMeshRenderer)
        standardMeshRenderer->drawMesh(this, view, context);
#endif
}

}  // namespace quor::tal2::geom
