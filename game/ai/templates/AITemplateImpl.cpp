#include "game/ai/templates/AITemplateImpl.h"

#include "core/Debug.h"
#include "game/ai/api/IAIObject.h"
#include "game/ai/templates/AITemplateHooks.h"

namespace quor::gw::ai {

AITemplateHooks aiTemplateHooks;

AIObjectPlugIn* AITemplatePlugIn::createPlugIn(IAIObject* aiObject, AITemplateImpl* aiTemplate) {
    if (!aiTemplateHooks.makePart || !aiObject || !aiTemplate)
        return nullptr;
    return aiTemplateHooks.makePart(*this, *aiObject, *aiTemplate);
}

IAIObject* AITemplateImpl::createObject(int side, quor::tal2::world::IObject* object) {
    if (!aiTemplateHooks.makeObject)
        return nullptr;
    const AIObjectKind kind =
        mSettings.secondary ? (mSettings.commonKnowledge ? AIObjectKind::SecondaryShared : AIObjectKind::SecondaryReal)
                            : (mSettings.commonKnowledge ? AIObjectKind::PrimaryShared : AIObjectKind::PrimaryReal);
    IAIObject* aiObject = aiTemplateHooks.makeObject(kind, *this, side, object);
    if (!aiObject) {
        quor::tal2::debugError() << "AI::Allocation failed";
        return nullptr;
    }
    for (const quor::tal2::SmartPtr<AITemplatePlugIn>& plugIn : mPlugIns)
        if (plugIn)
            if (AIObjectPlugIn* part = plugIn->createPlugIn(aiObject, this); part && aiTemplateHooks.addPart)
                aiTemplateHooks.addPart(*aiObject, part);
    return aiObject;
}

void AITemplateImpl::addPlugIn(AITemplatePlugIn* plugIn) {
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
    if (type >= 0 && type < 32)
        mSettings.types = static_cast<int>(static_cast<unsigned int>(mSettings.types) | (1u << type));
}

}  // namespace quor::gw::ai
