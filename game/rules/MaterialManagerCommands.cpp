// The fourteen materialManager console commands through which scripts fill and inspect the material tables;
// each takes the global material manager anew on every run.
#include "core/ConsoleBinding.h"
#include "game/rules/MaterialManagerCommands.h"
#include "game/rules/MMCell.h"
#include "game/api/IMaterialManager.h"
#include "game/rules/Material.h"

namespace quor::tal2::world {

namespace {

using namespace console;

IMaterialManager* manager() { return materialManager; }
// Null without a manager, and also until a script has selected a material, because the active
// index starts at kNoMaterial.
Material* activeMaterial() { return materialManager ? materialManager->getMaterialPtr() : nullptr; }
// Creates the cell of the edited groups when both are set: merely checking the cell commands does.
MMCell* editedCell() { return materialManager ? materialManager->getCreateCell() : nullptr; }

// Guards the material properties, whose getters and setters use the pointer without a test of
// their own.
bool hasActiveMaterial() { return activeMaterial() != nullptr; }
// False without a manager, while either group is unset, or when the cell cannot be allocated. A
// cell created by this check has the modifier 1.0, and from then on getDamageMod answers that for
// the pair in place of the manager's default.
bool hasEditedCell() { return editedCell() != nullptr; }

// A material field as a property, active while there is an active material.
template <class T, T Material::*Field>
ConsoleRow materialProperty(const char* name) {
    // The field is a template argument, so the lambdas capture nothing and each instantiation
    // reads and writes its own member. The active material is looked up on each access, so one
    // property serves whichever material was selected last.
    return property(
        name, [] { return activeMaterial()->*Field; }, [](const T& value) { activeMaterial()->*Field = value; })
        .activeWhen(hasActiveMaterial);
}

}  // namespace

// The order of commands in a script matters. material comes before the material properties it
// applies to; attGroup and defGroup come before damageMod and setEffectTemplate, which edit the
// cell of both groups. setCell needs only attGroup: after attGroup 2, setCell 5 0.5 gives the cell
// of attacker group 2 and defender group 5 the modifier 0.5. Left out, the key of
// setEffectTemplate is 1.0 and the effect of setCell is empty.
const ConsoleTable& materialManagerCommands() {
    // Built on the first call and kept until the program ends, so references to the table and its
    // objects stay valid for the module that registers them.
    static const ConsoleTable table{
        SetConsoleClassDefaults("MaterialManager", 2),
        property("material", on(manager, &IMaterialManager::getMaterial), on(manager, &IMaterialManager::setMaterial))
            .dynamic()
            .returnType("unsigned int")
            .argType(0, "unsigned int"),
        materialProperty<int, &Material::mDefGroup>("materialDefGroup").dynamic(),
        materialProperty<int, &Material::mAttGroup>("materialAttGroup").dynamic(),
        materialProperty<float, &Material::mDamage>("materialDamage").dynamic(),
        materialProperty<float, &Material::mFriction>("materialFriction").dynamic(),
        materialProperty<float, &Material::mElasticity>("materialElasticity").dynamic(),
        materialProperty<float, &Material::mResistance>("materialResistance").dynamic(),
        property("attGroup", on(manager, &IMaterialManager::getAttGroup), on(manager, &IMaterialManager::setAttGroup))
            .dynamic()
            .returnType("unsigned int")
            .argType(0, "unsigned int"),
        property("defGroup", on(manager, &IMaterialManager::getDefGroup), on(manager, &IMaterialManager::setDefGroup))
            .dynamic()
            .returnType("unsigned int")
            .argType(0, "unsigned int"),
        property(
            "damageMod", [] { return editedCell()->mDamageMod; },
            [](const float& value) { editedCell()->mDamageMod = value; })
            .activeWhen(hasEditedCell)
            .dynamic(),
        method("getDamageMod", on(manager, &IMaterialManager::getDamageMod))
            .dynamic()
            .argType(0, "unsigned int")
            .argType(1, "unsigned int"),
        method(
            "setEffectTemplate", [](const std::string& name, float key) { editedCell()->setEffectTemplate(name, key); },
            1.0f)
            .activeWhen(hasEditedCell)
            .dynamic(),
        method(
            "setCell",
            [](unsigned int defGroup, float damageMod, const std::string& effect) {
                // The two-argument form leaves the cell's effects alone.
                if (effect.empty())
                    materialManager->setCell(defGroup, damageMod);
                else
                    materialManager->setCell(defGroup, damageMod, effect);
            },
            std::string())
            .activeWhen(+[] { return materialManager != nullptr; })
            .dynamic()
            .argType(0, "unsigned int"),
        method("dumpMaterialList", on(manager, &IMaterialManager::dumpMaterialList)).dynamic(),
    };
    return table;
}

}  // namespace quor::tal2::world
