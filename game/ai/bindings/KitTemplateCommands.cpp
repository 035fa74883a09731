// The kitTemplate console object: scripts create the bots' kit templates by name and kit type and set the
// active one's strategic and battle strengths and which sides may take the kit. The template commands are
// found only while the manager has an active template.
#include "game/ai/bindings/AIBindingRules.h"
#include "game/ai/bindings/AICommandTables.h"
#include "game/ai/bindings/StrengthIndex.h"
#include "game/ai/templates/KitTemplateRegistry.h"

namespace quor::gw::ai {

namespace kit_template_commands {

using namespace bindings;
using KitManager = KitTemplateRegistry;

// Looks the manager up afresh on each call, so the rows follow a change of the active template. A
// missing manager and a manager without an active template both give null.
KitTemplate* activeKit() {
    KitManager* kits = kitTemplateManagerImpl();
    return kits ? kits->getActiveTemplate() : nullptr;
}
bool hasActiveKit() { return activeKit() != nullptr; }
// The strength rows and getType use activeKit() without a null test of their own, so they depend
// on this condition. A new row that dereferences the template directly needs it too.
ConsoleRow whileActiveKit(const ConsoleRow& row) { return whileExists(row, hasActiveKit); }

// Uses the manager untested: the create row's own condition has to hold before this runs.
std::string createKit(const std::string& name, AIKitType kit) {
    return kitTemplateManagerImpl()->create(name, kit.value);
}

}  // namespace kit_template_commands

const bindings::ConsoleTable& aiKitTemplateCommands() {
    using namespace kit_template_commands;
    // Built on the first call and kept for later ones; the rows hold functions, not a template
    // pointer, so switching the active kit leaves them valid. The create row asks only for the
    // manager, since the first template has to be made while none is active. Strategic rows take a
    // plain int index, battle rows a CombatStrengthType, and each is checked against its own
    // count.
    static const ConsoleTable table{
        SetConsoleClassDefaults("kitTemplate", 2),
        whileExists(method("create", createKit), [] { return kitTemplateManagerImpl() != nullptr; }),
        property("active", on(&kitTemplateManagerImpl, &KitManager::getActive),
            on(&kitTemplateManagerImpl, &KitManager::setActive))
            .dynamic(),
        whileActiveKit(strengthReader<int, activeKit, &KitTemplate::getStrategicStrengthCount,
            &KitTemplate::getStrategicStrength>("getStrategicStrength", "kitTemplate.getStrategicStrength")),
        whileActiveKit(strengthWriter<int, activeKit, &KitTemplate::getStrategicStrengthCount,
            &KitTemplate::setStrategicStrength>("setStrategicStrength", "kitTemplate.setStrategicStrength")),
        whileActiveKit(strengthReader<CombatStrengthType, activeKit, &KitTemplate::getBattleStrengthCount,
            &KitTemplate::getBattleStrength>("getBattleStrength", "kitTemplate.getBattleStrength")),
        whileActiveKit(strengthWriter<CombatStrengthType, activeKit, &KitTemplate::getBattleStrengthCount,
            &KitTemplate::setBattleStrength>("setBattleStrength", "kitTemplate.setBattleStrength")),
        whileActiveKit(method("getType", [] { return AIKitType(activeKit()->getType()); })),
        property("allowedAllied", on(&activeKit, &KitTemplate::getAllowedAllied),
            on(&activeKit, &KitTemplate::setAllowedAllied))
            .dynamic(),
        property("allowedAxis", on(&activeKit, &KitTemplate::getAllowedAxis),
            on(&activeKit, &KitTemplate::setAllowedAxis))
            .dynamic(),
    };
    return table;
}

}  // namespace quor::gw::ai
