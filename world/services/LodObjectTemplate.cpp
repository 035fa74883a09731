/*
 * Builds LOD objects from a bundle template and saves the template as script lines. Creation runs
 * in a fixed order: the object is constructed without levels, the bundle's members are then added
 * as levels, and the selector named by the template comes last.
 */
#include "world/services/LodObjectTemplate.h"

#include "core/IModule.h"
#include "world/api/IBundleTemplate.h"
#include "world/services/LodObject.h"
#include "world/object/ScriptText.h"

namespace quor::tal2::world {

IBase* LodObjectTemplate::create(unsigned int iid, IBase* outer) {
    return standardFactory<LodObjectTemplate>(iid, outer);
}

IBase* LodObjectTemplate::queryInterface(unsigned int iid) {
    return iid == IID_IBundleTemplate ? nullptr : RefCountedExtends::queryInterface(iid);
}

IObjectTemplate* LodObjectTemplate::queryImplementation(unsigned int templateClassId) {
    return templateClassId == CID_LodObjectTemplate ? this : BundleTemplate::queryImplementation(templateClassId);
}

// The call names BundleTemplate explicitly because this class overrides addBundleChilds with an
// empty body; an unqualified call would add no levels.
IObject* LodObjectTemplate::createObject() {
    auto* object = new LodObjectImpl(this);
    if (!object)
        return nullptr;
    // Member i becomes level i; its placement replaces the identity addChild gave it.
    BundleTemplate::addBundleChilds(object);
    object->initLodObject(this);
    return object;
}

bool LodObjectTemplate::makeScript(io::IStream* stream) {
    // The bundle's lines must come first, and if they fail the selector line is not attempted.
    if (!BundleTemplate::makeScript(stream))
        return false;
    ScriptLines lines;
    lines.add("lodSelector", mLodSelector);
    return lines.writeTo(stream);
}

// An index past the members gives -1, the same answer as a member without an input id of its own.
int LodObjectTemplate::getChildTemplateInputId(unsigned int index) {
    const TemplateInfo* info = index < mTemplates.size() ? &mTemplates[index] : nullptr;
    return info ? info->inputId : -1;
}

}  // namespace quor::tal2::world
