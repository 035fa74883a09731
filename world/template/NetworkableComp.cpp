/*
 * Creates a replication component, binds it to an object and fills in the settings and base
 * priority found under the template's settings name. A null object or one without a template also
 * counts as having nothing to attach.
 */
#include "world/template/NetworkableComp.h"

#include "core/ClassManager.h"
#include "core/SmartPtr.h"
#include "io/api/INetworkableInfoManager.h"
#include "world/api/INetworkable.h"
#include "world/api/IObject.h"
#include "world/api/IObjectTemplate.h"

namespace quor::tal2::world {

bool setNetworkableComp(IObject* object, unsigned int networkableClassId) {
    const IObjectTemplate* objectTemplate = object ? object->getTemplate() : nullptr;
    if (!objectTemplate || objectTemplate->getNetworkableInfo().empty())
        return true;
    if (!io::networkableInfoManager || !classManager)
        return false;
    SmartPtr<INetworkable> networkable(
        static_cast<INetworkable*>(classManager->createInstance(networkableClassId, IID_INetworkable, nullptr)));
    if (!networkable || !networkable->init(object))
        return false;
    io::INetworkableInfo* info = io::networkableInfoManager->getInfo(objectTemplate->getNetworkableInfo());
    if (!info) {
        networkable->mInfo = nullptr;
        return false;
    }
    networkable->mInfo = info;
    networkable->mPriority = info->getBasePriority();
    // Attached last, once settings and priority are set, so that a failure on the way leaves the
    // object's components unchanged.
    object->setComponent(IID_INetworkable, networkable);
    return true;
}

}  // namespace quor::tal2::world
