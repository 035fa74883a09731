#include "geom/mesh/AnimatedMesh.h"

#include "core/IModule.h"
#include "world/template/ScriptText.h"

namespace quor::tal2::geom {

void AnimatedMeshTemplateImpl::addScriptLines(world::ScriptLines& lines) {
    lines.addIf(!mSkin.empty(), "setSkin", mSkin);
}

IBase* AnimatedMeshTemplate::create(unsigned int iid, IBase* outer) {
    return standardFactory<AnimatedMeshTemplate>(iid, outer);
}

IStandardMesh* AnimatedMeshTemplate::createInstance() { return AnimatedMesh::make(*this); }

}  // namespace quor::tal2::geom
