/*
 * Builds AI objects from a template. createObject makes the object first, then adds a part for
 * each filled slot in id order, cover (0) before control info (5); a plug-in template added later
 * gives no part to objects already made.
 */
#include "game/ai/templates/AITemplateImpl.h"

#include "game/ai/world/AIObject.h"

namespace quor::gw::ai {

IAIObject* AITemplateImpl::createObject(int side, quor::tal2::world::IObject* object) {
    // The kind's pool reports a failed allocation itself.
    AIObject* aiObject = AIObject::create(this, side, object);
    if (!aiObject)
        return nullptr;
    for (const quor::tal2::SmartPtr<AITemplatePlugIn>& plugIn : mPlugIns)
        if (plugIn)
            aiObject->addPlugIn(plugIn->createPlugIn(aiObject));
    return aiObject;
}

void AITemplateImpl::addPlugIn(AITemplatePlugIn* plugIn) {
    // Null gets the id -1, so the range test below turns it away too.
    const int id = plugIn ? plugIn->getId() : -1;
    if (id < 0 || id >= kPlugInSlots)
        return;
    mPlugIns[static_cast<std::size_t>(id)].share(plugIn);
    mPlugInMask |= 1u << id;
}

AITemplatePlugIn* AITemplateImpl::getPlugIn(int id) const {
    return id >= 0 && id < kPlugInSlots ? mPlugIns[static_cast<std::size_t>(id)].get() : nullptr;
}

void AITemplateImpl::addType(int type) {
    // Shifted unsigned so that type 31 can use the top bit; adding type 3 to a mask of 1 gives 9.
    if (type >= 0 && type < 32)
        mSettings.types = static_cast<int>(static_cast<unsigned int>(mSettings.types) | (1u << type));
}

}  // namespace quor::gw::ai
