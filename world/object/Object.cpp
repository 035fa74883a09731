/*
 * Gives the three object classes their factories, which hand iid and outer to createInstance, and
 * stops the build when Object or PlayerObject outgrows a pool block.
 */
#include "world/object/Object.h"

#include "world/object/ObjectPools.h"

namespace quor::tal2::world {

static_assert(sizeof(Object) <= kObjectBlockSize && sizeof(PlayerObject) <= kObjectBlockSize);

IBase* Object::create(unsigned int iid, IBase* outer) { return createInstance<Object>(iid, outer); }

IBase* CompositeObject::create(unsigned int iid, IBase* outer) { return createInstance<CompositeObject>(iid, outer); }

IBase* PlayerObject::create(unsigned int iid, IBase* outer) { return createInstance<PlayerObject>(iid, outer); }

}  // namespace quor::tal2::world
