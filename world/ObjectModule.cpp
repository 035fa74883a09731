/*
 * Lists the factories of the world object classes by class id and name, and ties the object pools
 * to the module: init creates them, close releases them. The module counts its own references and
 * deletes itself when the count reaches zero.
 */
#include "world/ObjectModule.h"

#include "world/Object.h"
#include "world/ObjectManager.h"
#include "world/ObjectPools.h"

namespace quor::tal2::world {

int ObjectModule::addRef() { return ++mRefCount; }

int ObjectModule::release() {
    // The count is kept in a local because mRefCount is gone after the delete.
    int count = --mRefCount;
    if (count == 0)
        delete this;
    return count;
}

IBase* ObjectModule::queryInterface(unsigned int iid) {
    // All three ids give the same IModule pointer, and the reference count stays unchanged.
    if (iid == IID_IBase || iid == IID_IModule || iid == IID_IClassServer)
        return static_cast<IModule*>(this);
    return nullptr;
}

void ObjectModule::getClassList(std::vector<ClassRegInfo>& classes) {
    classes.emplace_back(CID_ObjectManager, "quor.tal2.world.ObjectManager.Standard", &ObjectManager::create);
    classes.emplace_back(CID_Object, "quor.tal2.world.Object.Standard", &Object::create);
    classes.emplace_back(CID_CompositeObject, "quor.tal2.world.CompositeObject.Standard", &CompositeObject::create);
    classes.emplace_back(CID_PlayerObject, "quor.tal2.world.PlayerObject.Standard", &PlayerObject::create);
}

bool ObjectModule::init() {
    createObjectPools();
    return true;
}

bool ObjectModule::close() {
    releaseObjectPools();
    return true;
}

}  // namespace quor::tal2::world
