/*
 * Holds the shared components, the pre-caching and the script header common to the template
 * classes. Pre-caching works through the createObject of the concrete class, and the script header
 * takes its class name from the template manager by class id.
 */
#include "world/template/ObjectTemplate.h"

#include "world/api/IObject.h"
#include "world/api/IObjectTemplateManager.h"
#include "world/object/ScriptText.h"

namespace quor::tal2::world {

void ObjectTemplate::setComponent(unsigned int id, IBase* component) { mComponents[id].share(component); }

IBase* ObjectTemplate::queryComponent(unsigned int id, unsigned int iid) const {
    auto it = mComponents.find(id);
    // An entry that holds null is answered like a missing one.
    if (it == mComponents.end() || !it->second)
        return nullptr;
    return it->second->queryInterface(iid);
}

void ObjectTemplate::preCache() const {
    // Once the template is marked as used, objects have been made from it and no trial object is
    // needed.
    if (mFlags & TFTemplateHasBeenUsed)
        return;
    // The cast is needed because createObject is not const while preCache is.
    IObject* object = const_cast<ObjectTemplate*>(this)->createObject();
    if (!object)
        return;
    object->init();
    object->destroy();
}

bool ObjectTemplate::makeScript(io::IStream* stream) {
    static const std::string unknownClass = "UnknownTemplateClass";
    const std::string& className =
        objectTemplateManager ? objectTemplateManager->getClassNameFromTemplateClassID(getClassID()) : unknownClass;
    ScriptLines lines;
    lines.add("create", className, mName);
    lines.addIf(!mNetworkableInfo.empty(), "setNetworkableInfo", mNetworkableInfo);
    // Every flag a script sets; templateHasBeenUsed is no setting but the mark that objects were made.
    static const struct {
        unsigned int bit;
        const char* command;
    } savedFlags[] = {
        {TFSaveInSeparateFile, "saveInSeparateFile"},
        {TFCreateNotInGrid, "createNotInGrid"},
        {TFCreateInvisible, "createInvisible"},
        {TFCreateVisibleInEditor, "createVisibleInEditor"},
        {TFIsNotSaveable, "isNotSaveable"},
        {TFPreCacheObject, "preCacheObject"},
        {TFRemoveAtRestart, "removeAtRestart"},
    };
    for (const auto& flag : savedFlags)
        lines.addIf((mFlags & flag.bit) != 0, flag.command, 1);
    // Written only when it differs from the default, so a scale of 1.0 leaves no line in the
    // script.
    lines.addIf(mCullRadiusScale != kDefaultCullRadiusScale, "cullRadiusScale", mCullRadiusScale);
    return lines.writeTo(stream);
}

}  // namespace quor::tal2::world
