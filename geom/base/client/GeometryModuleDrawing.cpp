#include "geom/api/IStandardMeshTemplate.h"
#include "geom/base/DrawingSingletons.h"

namespace quor::tal2::geom {

// The drawing module registers the class; the render setup initialises it with the renderer.
void addDrawingSingletons(std::vector<SingletonRegInfo>& singletons) {
    singletons.emplace_back("StandardMeshRenderer", &standardMeshRenderer, IID_IStandardMeshRenderer,
        CID_StandardMeshRenderer);
}

}  // namespace quor::tal2::geom
