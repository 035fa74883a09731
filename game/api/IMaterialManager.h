#pragma once
// The game's material manager: per material index the damage of a hit with it and the friction,
// elasticity and resistance of collisions, and per pair of groups (attacker group x defender group) a
// damage modifier and the effect templates a collision between them shows. Scripts fill it through the
// materialManager commands. It also makes the armour component of damageable objects from the armour pool.
#include "core/IBase.h"
#include "world/api/DamageEffects.h"

#include <string>

namespace quor::tal2::world {

class IArmor;
class IObjectTemplate;
class MMCell;
struct Material;

inline constexpr unsigned int IID_IMaterialManager = 50350;
inline constexpr unsigned int CID_MaterialManager = 50351;

// Material indexes and group numbers are unsigned; all bits set means none.
inline constexpr unsigned int kNoMaterial = 0xffffffffu;

class IMaterialManager : public IBase {
public:
    static constexpr unsigned int IID = IID_IMaterialManager;

    // A new armour with one reference in a block of the armour pool; it keeps the effect map by
    // reference. Null when the pool is missing.
    virtual IArmor* createArmor(const DamageEffectMap& effects) = 0;

    // Finds or creates the material and makes it the active one.
    virtual void setMaterial(unsigned int index) = 0;
    virtual unsigned int getMaterial() = 0;
    // Null when missing; without an index, the active material.
    virtual Material* getMaterialPtr(unsigned int index) = 0;
    virtual Material* getMaterialPtr() = 0;
    virtual void setSpeedDamageMod(float value) = 0;
    virtual float getSpeedDamageMod() = 0;
    virtual void setDefaultDamageMod(float value) = 0;
    virtual float getDefaultDamageMod() = 0;
    // The groups of the cell being edited.
    virtual void setAttGroup(unsigned int group) = 0;
    virtual unsigned int getAttGroup() = 0;
    virtual void setDefGroup(unsigned int group) = 0;
    virtual unsigned int getDefGroup() = 0;
    // The cell of the pair, created when missing; null when either group is none. Without arguments: of the
    // groups being edited.
    virtual MMCell* getCreateCell(unsigned int attGroup, unsigned int defGroup) = 0;
    virtual MMCell* getCreateCell() = 0;
    // The same, never creating.
    virtual MMCell* getCell(unsigned int attGroup, unsigned int defGroup) = 0;
    virtual MMCell* getCell() = 0;
    // The pair's modifier by the materials' groups (unknown materials count as material 0); the default
    // damage mod without a cell.
    virtual float getDamageMod(unsigned int attMaterial, unsigned int defMaterial) = 0;
    // The pair's effect template for a value in [0, 1]; null without one.
    virtual IObjectTemplate* getEffectTemplate(unsigned int attMaterial, unsigned int defMaterial, float value) = 0;
    // The material's values, else material 0's, else 0, 1, 1, 1 (the contact physics takes the last three).
    virtual float getDamageForMaterial(unsigned int index) = 0;
    virtual float getFrictionForMaterial(unsigned int index) = 0;
    virtual float getElasticityForMaterial(unsigned int index) = 0;
    virtual float getResistanceForMaterial(unsigned int index) = 0;
    // The cell (attacker group being edited, defGroup) gets the modifier, and the named effect under 1.0.
    virtual void setCell(unsigned int defGroup, float damageMod) = 0;
    virtual void setCell(unsigned int defGroup, float damageMod, const std::string& effectTemplate) = 0;
    // Materials and cells stay for the whole run.
    virtual void removeAll() = 0;
    // Writes the tables as a script to "Logs/materialList.con".
    virtual void dumpMaterialList() = 0;
    // The template manager deleted all templates (every level load): the cells drop their effect templates,
    // and each level's settings script fills them again from its own.
    virtual void allTemplatesDeleted() = 0;

protected:
    ~IMaterialManager() = default;
};

// Made by the application at start-up, once per run; null while there is none.
extern IMaterialManager* materialManager;

}  // namespace quor::tal2::world
