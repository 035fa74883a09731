#include "world/template/ObjectTemplate.h"

#include "world/api/IObject.h"
#include "world/api/IObjectTemplateManager.h"
#include "world/template/ScriptText.h"

#include <sstream>

namespace quor::tal2::world {

void ObjectTemplate::setComponent(unsigned int id, IBase* component) { mComponents[id].share(component); }

IBase* ObjectTemplate::queryComponent(unsigned int id, unsigned int iid) const {
    auto it = mComponents.find(id);
    if (it == mComponents.end() || !it->second)
        return nullptr;
    return it->second->queryInterface(iid);
}

void ObjectTemplate::preCache() const {
    if (mFlags & TFTemplateHasBeenUsed)
        return;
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
    std::ostringstream text;
    text << "ObjectTemplate.create " << className << " " << mName << "\n";
    if (!mNetworkableInfo.empty())
        text << "ObjectTemplate.setNetworkableInfo " << mNetworkableInfo << "\n";
    static const struct {
        unsigned int bit;
        const char* command;
    } savedFlags[] = {
        {TFSaveInSeparateFile, "ObjectTemplate.saveInSeparateFile "},
        {TFCreateNotInGrid, "ObjectTemplate.createNotInGrid "},
        {TFCreateInvisible, "ObjectTemplate.createInvisible "},
        {TFCreateVisibleInEditor, "ObjectTemplate.createVisibleInEditor "},
        {TFIsNotSaveable, "ObjectTemplate.isNotSaveable "},
    };
    for (const auto& flag : savedFlags)
        if (mFlags & flag.bit)
            text << flag.command << "1\n";
    return writeScriptText(stream, text.str());
}

}  // namespace quor::tal2::world
