#include "geom/mesh/AnimatedMesh.h"

#include "core/IModule.h"
#include "core/Debug.h"
#include "geom/mesh/MeshPool.h"
#include "world/template/ScriptText.h"

namespace quor::tal2::geom {

namespace {

MeshPool& animatedMeshPool() {
    static MeshPool pool(1024);
    return pool;
}

}  // namespace

void AnimatedMeshTemplateImpl::addScriptLines(world::ScriptLines& lines) {
    lines.addIf(!mSkin.empty(), "setSkin", mSkin);
}

IBase* AnimatedMeshTemplate::create(unsigned int iid, IBase* outer) {
    return standardFactory<AnimatedMeshTemplate>(iid, outer);
}

IStandardMesh* AnimatedMeshTemplate::createInstance() {
    if (!AnimatedMesh::hasMemory()) {
        debugError() << "mem err";
        return nullptr;
    }
    return new AnimatedMesh(*this);
}

AnimatedMesh::AnimatedMesh(AnimatedMeshTemplate& meshTemplate) : RefCountedOn(meshTemplate) {
    if (standardMeshRenderer)
        standardMeshRenderer->addMesh(this);
}

AnimatedMesh::~AnimatedMesh() {
    if (standardMeshRenderer)
        standardMeshRenderer->removeMesh(this);
    mTemplate->remove(this);
}

void AnimatedMesh::initMemory() { animatedMeshPool().open(sizeof(AnimatedMesh)); }
void AnimatedMesh::closeMemory() { animatedMeshPool().close(); }
bool AnimatedMesh::hasMemory() { return animatedMeshPool().isOpen(); }
void* AnimatedMesh::operator new(std::size_t size) noexcept { return animatedMeshPool().alloc(size); }
void AnimatedMesh::operator delete(void* p) { animatedMeshPool().free(p); }

}  // namespace quor::tal2::geom
