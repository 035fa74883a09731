// The AITemplate console object: AI templates made by name, the active one's values and information types,
// and the plug-ins handed to it by name. The template shares a plug-in it is handed with the plug-in
// registry's entry, so a plug-in it replaces lives on while the registry still names it.
#include "game/ai/bindings/AIBindingRules.h"
#include "game/ai/bindings/AICommandTables.h"
#include "game/ai/templates/AITemplateRegistry.h"

namespace quor::gw::ai {

// File-local helpers under this file's own name: the folder's unity build joins the tables' files.
namespace template_commands {

using namespace bindings;
using Registry = AITemplateRegistry;

AITemplateImpl* activeAITemplate() {
    Registry* registry = aiTemplateManagerImpl();
    return registry ? registry->getActiveTemplate() : nullptr;
}
bool hasActiveAITemplate() { return activeAITemplate() != nullptr; }

// A word that names no type gives -1, which adds nothing. Run other than through the console (which finds the
// command only while a template is active), nothing is touched.
void addTypeToActive(InformationType type) {
    if (AITemplateImpl* active = activeAITemplate())
        active->addType(type);
}

const quor::tal2::ConsoleTable& commandTable() {
    using T = AITemplateImpl;
    static const ConsoleTable table{
        SetConsoleClassDefaults("AITemplate", 2),
        method("create", on(&aiTemplateManagerImpl, &Registry::create)).dynamic(),
        property("active", on(&aiTemplateManagerImpl, &Registry::getActive),
            on(&aiTemplateManagerImpl, &Registry::setActive))
            .dynamic(),
        property("types", on(&activeAITemplate, &T::getTypes), on(&activeAITemplate, &T::setTypes)).dynamic(),
        property("degeneration", on(&activeAITemplate, &T::getDegeneration), on(&activeAITemplate, &T::setDegeneration))
            .dynamic(),
        property("allowedTimeDiff", on(&activeAITemplate, &T::getAllowedTimeDiff),
            on(&activeAITemplate, &T::setAllowedTimeDiff))
            .dynamic(),
        property("basicTemp", on(&activeAITemplate, &T::getBasicTemp), on(&activeAITemplate, &T::setBasicTemp))
            .dynamic(),
        property("commonKnowledge", on(&activeAITemplate, &T::getCommonKnowledge),
            on(&activeAITemplate, &T::setCommonKnowledge))
            .dynamic(),
        property("secondary", on(&activeAITemplate, &T::getSecondary), on(&activeAITemplate, &T::setSecondary))
            .dynamic(),
        whileExists(method("addType", addTypeToActive), hasActiveAITemplate),
        method("addPlugIn", on(&aiTemplateManagerImpl, &Registry::addPlugIn)).dynamic(),
    };
    return table;
}

}  // namespace template_commands

const quor::tal2::ConsoleTable& aiTemplateCommands() { return template_commands::commandTable(); }

}  // namespace quor::gw::ai
