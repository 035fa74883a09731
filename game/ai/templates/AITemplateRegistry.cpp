/*
 * Carries out the console's commands on AI templates and their plug-in templates and answers each
 * with a text. A script makes plug-in templates by type and name, makes a template, which becomes
 * the active one, and then adds plug-ins to it by name. The two registries meet in addPlugIn,
 * which looks the name up in the plug-in registry and hands what it finds to the active template.
 * Both create methods make nothing for a taken name and clear the active entry.
 */
#include "game/ai/templates/AITemplateRegistry.h"

#include "core/Debug.h"
#include "core/IModule.h"
#include "game/ai/templates/AITemplateControlInfo.h"
#include "game/ai/templates/AITemplateCover.h"
#include "game/ai/templates/AITemplatePlugIns.h"

#include <map>

namespace quor::gw::ai {

using quor::tal2::SmartPtr;

AITemplateRegistry* aiTemplateManagerImpl() { return dynamic_cast<AITemplateRegistry*>(aiTemplateManager); }

quor::tal2::IBase* AITemplateRegistry::classFactory(unsigned int iid, quor::tal2::IBase* outer) {
    return quor::tal2::standardFactory<AITemplateRegistry>(iid, outer);
}

std::string AITemplateRegistry::create(const std::string& name) {
    if (mTable.contains(name)) {
        quor::tal2::debugError() << "Template '" << name << "' already exists";
        // With none active, the addPlugIn lines that follow in the script answer with an error
        // instead of changing the older template of that name.
        mTable.clearActive();
        return "Error: Template '" + name + "' already exists";
    }
    mTable.add(name, SmartPtr<AITemplateImpl>(new AITemplateImpl(name)));
    return "AITemplate '" + name + "' successfully created";
}

// Goes by the name alone: which plug-in template is active in the other registry plays no part,
// but it must have been created before.
std::string AITemplateRegistry::addPlugIn(const std::string& plugInName) {
    AITemplateImpl* active = mTable.active();
    if (!active)
        return "Error: No active template";
    AITemplatePlugInRegistry* plugIns = aiTemplatePlugInManagerImpl();
    // Without a plug-in registry the answer is the same as for an unknown name.
    AITemplatePlugIn* plugIn = plugIns ? plugIns->getTemplatePlugIn(plugInName) : nullptr;
    if (!plugIn)
        return "AITemplatePlugIn '" + plugInName + "' doesn't exist";
    active->addPlugIn(plugIn);
    return "Successfully added plugin " + plugInName;
}

AITemplatePlugInRegistry* aiTemplatePlugInManagerImpl() {
    return dynamic_cast<AITemplatePlugInRegistry*>(aiTemplatePlugInManager);
}

quor::tal2::IBase* AITemplatePlugInRegistry::classFactory(unsigned int iid, quor::tal2::IBase* outer) {
    return quor::tal2::standardFactory<AITemplatePlugInRegistry>(iid, outer);
}

namespace {

// Gives all kinds one function signature, so that the map below can hold them as plain pointers.
template <class Kind>
AITemplatePlugIn* make() {
    return new Kind();
}

// The plug-in kinds by their console type names (exact, case-sensitive).
const std::map<std::string, AITemplatePlugIn* (*)()>& plugInKinds() {
    static const std::map<std::string, AITemplatePlugIn* (*)()> kinds{
        {"Cover", &make<AITemplateCover>},
        {"Physical", &make<AITemplatePhysical>},
        {"Mobile", &make<AITemplateMobile>},
        {"Unit", &make<AITemplateUnit>},
        {"Armament", &make<AITemplateArmament>},
        {"ControlInfo", &make<AITemplateControlInfo>},
        {"ControlInfo3d", &make<AITemplateControlInfo3d>},
    };
    return kinds;
}

}  // namespace

std::string AITemplatePlugInRegistry::create(const std::string& type, const std::string& name) {
    if (mTable.contains(name)) {
        quor::tal2::debugError() << "TemplatePlugIn '" << name << "' already exists";
        mTable.clearActive();
        return "Error: TemplatePlugIn '" + name + "' already exists";
    }
    // The name was checked first, so a taken name is reported even if the type is unknown too. The
    // lookup is exact: "cover" does not find "Cover".
    auto kind = plugInKinds().find(type);
    if (kind == plugInKinds().end()) {
        mTable.clearActive();
        return "TemplatePlugIn type '" + type + "' doesn't exist";
    }
    // The maker runs only after both checks, so a refused call creates no object.
    mTable.add(name, SmartPtr<AITemplatePlugIn>(kind->second()));
    return "AITemplatePlugIn '" + name + "' successfully created";
}

}  // namespace quor::gw::ai
