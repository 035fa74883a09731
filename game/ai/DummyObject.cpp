/*
 * A factory call makes the template, which in turn builds world objects, handing itself to each as
 * their template.
 */
#include "game/ai/DummyObject.h"

namespace quor::gw::ai {

using namespace quor::tal2;

IBase* DummyObjectTemplate::create(unsigned int iid, IBase* outer) {
    return standardFactory<DummyObjectTemplate>(iid, outer);
}

world::IObjectTemplate* DummyObjectTemplate::queryImplementation(unsigned int templateClassId) {
    return templateClassId == CID_DummyObjectTemplate ? this : nullptr;
}

world::IObject* DummyObjectTemplate::createObject() { return new DummyObject(this); }

IBase* DummyObject::queryInterface(unsigned int iid) {
    // Both ids give the same IObject pointer, so a caller that asked for IObject can cast the
    // returned IBase down to it.
    return iid == IID_IBase || iid == world::IID_IObject ? static_cast<world::IObject*>(this) : nullptr;
}

}  // namespace quor::gw::ai
