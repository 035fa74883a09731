/*
 * Stores materials and pair cells as scripts define them, and answers damage, collision and effect
 * queries from them. Scripts work through a cursor: setMaterial picks the material to edit, and
 * the attacker and defender groups pick the cell. Queries ignore the cursor: they take material
 * indexes, turn them into groups through the materials and look the cell up without creating it.
 * Effect templates are only borrowed, so allTemplatesDeleted has to run when they are deleted.
 * setMaterialManager replaces the global instance.
 */
#include "game/rules/MaterialManager.h"

#include "core/ClassManager.h"
#include "core/Debug.h"
#include "core/ScriptArg.h"
#include "game/rules/Armor.h"
#include "io/file/File.h"
#include "world/api/IObjectTemplate.h"

#include <new>
#include <sstream>

namespace quor::tal2::world {

MaterialManager::~MaterialManager() { removeAll(); }

// The smart pointer holds the new manager while the interface is looked up. The addRef gives the
// caller a reference of its own, which remains when the pointer lets go; if the interface is
// unknown, the manager goes with the pointer.
IBase* MaterialManager::create(unsigned int iid, IBase* outer) {
    if (outer)
        return nullptr;
    SmartPtr<MaterialManager> manager(new MaterialManager());
    IBase* answer = manager->queryInterface(iid);
    if (answer)
        answer->addRef();
    return answer;
}

IArmor* MaterialManager::createArmor(const DamageEffectMap& effects) { return Armor::createWithEffects(effects); }

// Selecting an index for the first time creates its material with the default values; selecting it
// again keeps the values it has. If the allocation fails, the previous material stays active.
void MaterialManager::setMaterial(unsigned int index) {
    auto found = mMaterials.find(index);
    if (found == mMaterials.end()) {
        std::unique_ptr<Material> material(new (std::nothrow) Material());
        if (!material)
            return;
        mMaterials.emplace(index, std::move(material));
    }
    mActiveMaterial = index;
}

Material* MaterialManager::getMaterialPtr(unsigned int index) {
    auto found = mMaterials.find(index);
    return found == mMaterials.end() ? nullptr : found->second.get();
}

MMCell* MaterialManager::getCreateCell(unsigned int attGroup, unsigned int defGroup) {
    if (attGroup == kNoMaterial || defGroup == kNoMaterial)
        return nullptr;
    // The subscripts insert the row and an empty slot when they are new, so after a failed
    // allocation a null cell stays in the table. Code that walks mCells has to test each pointer.
    std::unique_ptr<MMCell>& cell = mCells[attGroup][defGroup];
    if (!cell) {
        cell.reset(new (std::nothrow) MMCell());
        if (!cell)
            debugError() << "Unable to allocate memory!";
    }
    return cell.get();
}

MMCell* MaterialManager::getCell(unsigned int attGroup, unsigned int defGroup) {
    auto row = mCells.find(attGroup);
    if (row == mCells.end())
        return nullptr;
    auto cell = row->second.find(defGroup);
    return cell == row->second.end() ? nullptr : cell->second.get();
}

// Material 0 stands in for every index that was not defined: if only 0 and 3 exist, index 7 reads
// the values of 0. The answer is null only when material 0 is absent too.
Material* MaterialManager::materialOrFirst(unsigned int index) {
    Material* material = getMaterialPtr(index);
    return material ? material : getMaterialPtr(0);
}

MMCell* MaterialManager::pairCell(unsigned int attMaterial, unsigned int defMaterial, bool& haveMaterials) {
    Material* attacker = materialOrFirst(attMaterial);
    Material* defender = materialOrFirst(defMaterial);
    haveMaterials = attacker && defender;
    if (!haveMaterials)
        return nullptr;
    // The order of the arguments matters: an attacker with mAttGroup 2 hitting a defender with
    // mDefGroup 5 reads row 2, column 5, and the reverse hit uses the other two groups. A group of
    // -1 turns into the largest unsigned value and is looked up like any other key.
    return getCell(static_cast<unsigned int>(attacker->mAttGroup), static_cast<unsigned int>(defender->mDefGroup));
}

float MaterialManager::getDamageMod(unsigned int attMaterial, unsigned int defMaterial) {
    bool haveMaterials = false;
    MMCell* cell = pairCell(attMaterial, defMaterial, haveMaterials);
    // A pair without a cell gets the default modifier, which is 0.0 until it is set, whereas a
    // newly created cell starts at 1.0.
    return cell ? cell->mDamageMod : mDefaultDamageMod;
}

IObjectTemplate* MaterialManager::getEffectTemplate(unsigned int attMaterial, unsigned int defMaterial, float value) {
    bool haveMaterials = false;
    MMCell* cell = pairCell(attMaterial, defMaterial, haveMaterials);
    return cell ? cell->getEffectTemplate(value) : nullptr;
}

float MaterialManager::getDamageForMaterial(unsigned int index) {
    Material* material = materialOrFirst(index);
    return material ? material->mDamage : 0.0f;
}

float MaterialManager::getFrictionForMaterial(unsigned int index) {
    Material* material = materialOrFirst(index);
    return material ? material->mFriction : 1.0f;
}

float MaterialManager::getElasticityForMaterial(unsigned int index) {
    Material* material = materialOrFirst(index);
    // The fallback of 1.0 applies only without material 0; a material whose elasticity was never
    // set answers 0.0.
    return material ? material->mElasticity : 1.0f;
}

float MaterialManager::getResistanceForMaterial(unsigned int index) {
    Material* material = materialOrFirst(index);
    return material ? material->mResistance : 1.0f;
}

// Uses the attacker group set beforehand and takes the defender group as an argument, so mDefGroup
// stays as it was. Without an attacker group nothing happens.
void MaterialManager::setCell(unsigned int defGroup, float damageMod) {
    if (mAttGroup == kNoMaterial)
        return;
    if (MMCell* cell = getCreateCell(mAttGroup, defGroup))
        cell->mDamageMod = damageMod;
}

void MaterialManager::setCell(unsigned int defGroup, float damageMod, const std::string& effectTemplate) {
    if (mAttGroup == kNoMaterial)
        return;
    if (MMCell* cell = getCreateCell(mAttGroup, defGroup)) {
        cell->mDamageMod = damageMod;
        // The template goes under the highest key that a clamped value can reach. Calling this
        // again for the same cell replaces the modifier but keeps the template already stored
        // under 1.0.
        cell->setEffectTemplate(effectTemplate, 1.0f);
    }
}

// Only the template pointers go; the cells and their damage modifiers stay.
void MaterialManager::allTemplatesDeleted() {
    for (auto& row : mCells)
        for (auto& cell : row.second)
            if (cell.second)
                cell.second->dropEffectTemplates();
}

// Writes the tables as console commands that rebuild them when run in order. Nothing is written if
// the file cannot be opened.
void MaterialManager::dumpMaterialList() {
    io::File file;
    if (!file.open(*io::GamePath::confine("Logs/materialList.con"), io::FM_CREATE, io::FA_READ_WRITE))
        return;
    std::ostringstream out;
    for (const auto& [index, material] : mMaterials) {
        // Has to precede the property lines, which act on the active material.
        out << "MaterialManager.material " << index << "\n";
        out << "MaterialManager.materialDefGroup " << material->mDefGroup << "\n";
        out << "MaterialManager.materialAttGroup " << material->mAttGroup << "\n";
        out << "MaterialManager.materialDamage " << floatText(material->mDamage) << "\n";
        out << "MaterialManager.materialFriction " << floatText(material->mFriction) << "\n";
        out << "MaterialManager.materialElasticity " << floatText(material->mElasticity) << "\n";
        out << "MaterialManager.materialResistance " << floatText(material->mResistance) << "\n";
    }
    for (const auto& [attGroup, row] : mCells) {
        // Sets the row for the setCell lines below, which name only the defender group.
        out << "MaterialManager.attGroup " << attGroup << "\n";
        for (const auto& [defGroup, cell] : row) {
            if (!cell)
                continue;
            out << "MaterialManager.setCell " << defGroup << " " << floatText(cell->mDamageMod) << "\n";
            if (cell->getEffectTemplates().empty())
                continue;
            // setCell leaves the edited defender group alone: the effect lines need it set to reach this cell.
            out << "MaterialManager.defGroup " << defGroup << "\n";
            for (const auto& [key, effect] : cell->getEffectTemplates())
                if (effect)
                    out << "MaterialManager.setEffectTemplate " << scriptArg(effect->getName()) << " " << floatText(key)
                        << "\n";
        }
    }
    file.write(out.str());
}

void setMaterialManager(unsigned int classId) {
    // The old manager is released before the new one is made, so the global slot holds no manager
    // in between, and materials or cells taken from the old one must not be kept across this call.
    safeRelease(materialManager);
    if (classManager)
        materialManager =
            static_cast<IMaterialManager*>(classManager->createInstance(classId, IID_IMaterialManager, nullptr));
}

}  // namespace quor::tal2::world
