#include "geom/mesh/StandardMesh.h"

#include "core/IModule.h"
#include "core/Debug.h"
#include "geom/mesh/MeshPool.h"

namespace quor::tal2::geom {

namespace {

MeshPool& standardMeshPool() {
    static MeshPool pool(4096);
    return pool;
}

}  // namespace

IBase* StandardMeshTemplate::create(unsigned int iid, IBase* outer) {
    return standardFactory<StandardMeshTemplate>(iid, outer);
}

IStandardMesh* StandardMeshTemplate::createInstance() {
    if (!StandardMesh::hasMemory()) {
        debugError() << "mem err";
        return nullptr;
    }
    return new StandardMesh(*this);
}

StandardMesh::StandardMesh(StandardMeshTemplate& meshTemplate) : RefCountedOn(meshTemplate) {
    if (standardMeshRenderer)
        standardMeshRenderer->addMesh(this);
}

StandardMesh::~StandardMesh() {
    if (standardMeshRenderer)
        standardMeshRenderer->removeMesh(this);
    mTemplate->remove(this);
}

void StandardMesh::draw(rend::IRenderView* view, rend::IRenderContext* context) {
#ifndef TARVOS_DEDICATED
    if (standardMeshRenderer)
        standardMeshRenderer->drawMesh(this, view, context);
#endif
}

void StandardMesh::initMemory() { standardMeshPool().open(sizeof(StandardMesh)); }
void StandardMesh::closeMemory() { standardMeshPool().close(); }
bool StandardMesh::hasMemory() { return standardMeshPool().isOpen(); }
void* StandardMesh::operator new(std::size_t size) noexcept { return standardMeshPool().alloc(size); }
void StandardMesh::operator delete(void* p) { standardMeshPool().free(p); }

}  // namespace quor::tal2::geom
