#pragma once
// The run's one material manager (see IMaterialManager): materials by index and the sparse, asymmetric
// pair table of cells by attacker group and defender group. The cells' effect templates are dropped
// whenever the template manager deletes all templates, so that no cell answers a deleted template; each
// level's settings script fills them again from its own templates.
#include "core/RefCounted.h"
#include "game/api/IMaterialManager.h"
#include "game/rules/MMCell.h"
#include "game/rules/Material.h"

#include <map>
#include <memory>

namespace quor::tal2::world {

class MaterialManager final : public RefCounted<IMaterialManager> {
public:
    // Class factory: refuses an outer object.
    static IBase* create(unsigned int iid, IBase* outer);

    IArmor* createArmor(const DamageEffectMap& effects) override;

    void setMaterial(unsigned int index) override;
    unsigned int getMaterial() override { return mActiveMaterial; }
    Material* getMaterialPtr(unsigned int index) override;
    Material* getMaterialPtr() override { return getMaterialPtr(mActiveMaterial); }
    void setSpeedDamageMod(float value) override { mSpeedDamageMod = value; }
    float getSpeedDamageMod() override { return mSpeedDamageMod; }
    void setDefaultDamageMod(float value) override { mDefaultDamageMod = value; }
    float getDefaultDamageMod() override { return mDefaultDamageMod; }
    void setAttGroup(unsigned int group) override { mAttGroup = group; }
    unsigned int getAttGroup() override { return mAttGroup; }
    void setDefGroup(unsigned int group) override { mDefGroup = group; }
    unsigned int getDefGroup() override { return mDefGroup; }
    MMCell* getCreateCell(unsigned int attGroup, unsigned int defGroup) override;
    MMCell* getCreateCell() override { return getCreateCell(mAttGroup, mDefGroup); }
    MMCell* getCell(unsigned int attGroup, unsigned int defGroup) override;
    MMCell* getCell() override { return getCell(mAttGroup, mDefGroup); }
    float getDamageMod(unsigned int attMaterial, unsigned int defMaterial) override;
    IObjectTemplate* getEffectTemplate(unsigned int attMaterial, unsigned int defMaterial, float value) override;
    float getDamageForMaterial(unsigned int index) override;
    float getFrictionForMaterial(unsigned int index) override;
    float getElasticityForMaterial(unsigned int index) override;
    float getResistanceForMaterial(unsigned int index) override;
    void setCell(unsigned int defGroup, float damageMod) override;
    void setCell(unsigned int defGroup, float damageMod, const std::string& effectTemplate) override;
    void removeAll() override {}
    void dumpMaterialList() override;
    void allTemplatesDeleted() override;

private:
    ~MaterialManager() override;

    // The material with the index, else material 0, else null.
    Material* materialOrFirst(unsigned int index);
    // The cell of the two materials' groups (attacker's attacker group, defender's defender group).
    MMCell* pairCell(unsigned int attMaterial, unsigned int defMaterial, bool& haveMaterials);

    std::map<unsigned int, std::unique_ptr<Material>> mMaterials;
    unsigned int mActiveMaterial = kNoMaterial;
    unsigned int mDefGroup = kNoMaterial;
    unsigned int mAttGroup = kNoMaterial;
    float mSpeedDamageMod = 0.1f;
    float mDefaultDamageMod = 0.0f;
    std::map<unsigned int, std::map<unsigned int, std::unique_ptr<MMCell>>> mCells;
};

// Releases the current material manager and makes a new one of the class into the global slot (null when
// the class cannot be made).
void setMaterialManager(unsigned int classId);

}  // namespace quor::tal2::world
