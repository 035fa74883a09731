// The material manager in the running engine: material fallbacks, the asymmetric pair table, effect
// templates by value, and the cells' effects across template deletion.
#include "game/rules/Armor.h"
#include "game/rules/MaterialManager.h"
#include "tests/support/RunningEngine.h"
#include "world/api/IObjectTemplate.h"
#include "world/api/IObjectTemplateManager.h"

#include <gtest/gtest.h>

namespace tarvos::test {

namespace {

using namespace quor::tal2::world;

class MaterialManagerTest : public ::testing::Test {
protected:
    // manager() dereferences the global without a check, so a missing manager is reported here
    // first.
    MaterialManagerTest() { EXPECT_NE(materialManager, nullptr); }

    IMaterialManager& manager() { return *materialManager; }
    // Goes through the console as a script would, and the reply must be the new name. The name is
    // put in unquoted, so it must not contain a blank.
    IObjectTemplate* makeTemplate(const std::string& name) {
        EXPECT_EQ(engine.run("ObjectTemplate.create SimpleObject " + name), name);
        return objectTemplateManager->getTemplate(name);
    }
    // setMaterial makes the material if needed and leaves it chosen, so the last call decides
    // which one getMaterialPtr returns. A group of -1 leaves the material without a group on that
    // side.
    void makeMaterial(unsigned int index, int attGroup, int defGroup) {
        manager().setMaterial(index);
        manager().getMaterialPtr()->mAttGroup = attGroup;
        manager().getMaterialPtr()->mDefGroup = defGroup;
    }
    // Turns a missing template into text, so a failed comparison shows names instead of
    // dereferencing null.
    std::string nameOf(const IObjectTemplate* found) { return found ? found->getName() : "none"; }

    RunningEngine engine;
};

TEST_F(MaterialManagerTest, UnknownMaterialsAnswerMaterialZeroElseFixedValues) {
    // No material exists yet, not even 0, so each index gets the fixed answers: no damage and a
    // factor of 1 for the rest.
    for (unsigned int index : {0u, 3u, kNoMaterial}) {
        EXPECT_EQ(manager().getDamageForMaterial(index), 0.0f);
        EXPECT_EQ(manager().getFrictionForMaterial(index), 1.0f);
        EXPECT_EQ(manager().getElasticityForMaterial(index), 1.0f);
        EXPECT_EQ(manager().getResistanceForMaterial(index), 1.0f);
    }
    EXPECT_EQ(manager().getDamageMod(3, 5), 0.0f);
    EXPECT_EQ(manager().getEffectTemplate(3, 5, 0.5f), nullptr);

    // Once material 0 exists, the unknown index 12 takes its values: elasticity changes from the
    // fixed 1 to 0, and resistance from 1 to 0.01.
    manager().setMaterial(0);
    EXPECT_EQ(manager().getElasticityForMaterial(12), 0.0f) << "a new material's own values";
    EXPECT_EQ(manager().getResistanceForMaterial(12), 0.01f);
    manager().getMaterialPtr()->mDamage = 7.0f;
    manager().getMaterialPtr()->mFriction = 0.25f;
    manager().setMaterial(4);
    EXPECT_EQ(manager().getDamageForMaterial(12), 7.0f);
    EXPECT_EQ(manager().getFrictionForMaterial(12), 0.25f);
    EXPECT_EQ(manager().getDamageForMaterial(4), 0.0f) << "material 4 answers for itself";
    // Asking about material 12 has not changed which material is chosen.
    EXPECT_EQ(manager().getMaterial(), 4u);
}

TEST_F(MaterialManagerTest, ThePairTableIsNotSymmetricAndNeedsAnAttackerGroupToEdit) {
    // Material 3 can only attack, from group 2, and material 5 can only defend, in group 4. Damage
    // from 3 to 5 therefore uses cell (2, 4), while from 5 to 3 both groups are missing and the
    // modifier is 0.
    makeMaterial(3, 2, -1);
    makeMaterial(5, -1, 4);
    manager().setCell(4, 0.25f);
    EXPECT_EQ(manager().getCell(2, 4), nullptr) << "no attacker group: nothing changes";
    manager().setAttGroup(2);
    manager().setCell(4, 0.5f);
    EXPECT_EQ(manager().getDamageMod(3, 5), 0.5f);
    EXPECT_EQ(manager().getDamageMod(5, 3), 0.0f);
    EXPECT_EQ(manager().getDefGroup(), kNoMaterial) << "setCell leaves the edited defender group alone";
    // Without arguments the chosen groups are used, and the defender group is still unset, so no
    // cell is made.
    EXPECT_EQ(manager().getCreateCell(), nullptr);
    EXPECT_EQ(manager().getCreateCell(kNoMaterial, 4), nullptr);
    // A new cell starts with the modifier 1, unlike a pair without a cell, which answers 0.
    EXPECT_EQ(manager().getCreateCell(2, 9)->mDamageMod, 1.0f);
    EXPECT_NE(manager().getCell(2, 9), nullptr);
}

TEST_F(MaterialManagerTest, EffectTemplatesAreChosenByTheirKeys) {
    makeTemplate("low");
    makeTemplate("high");
    makeTemplate("other");
    makeMaterial(3, 2, 4);
    MMCell& cell = *manager().getCreateCell(2, 4);
    cell.setEffectTemplate("high", 0.8f);
    EXPECT_EQ(nameOf(manager().getEffectTemplate(3, 3, -5.0f)), "high") << "the only template answers every value";
    cell.setEffectTemplate("low", 0.3f);
    // The key 0.3 is already taken by "low", so this call changes nothing.
    cell.setEffectTemplate("other", 0.3f);
    cell.setEffectTemplate("missing", 0.5f);
    // With the keys 0.3 and 0.8, a value gets the smallest key that is not below it, or the
    // largest key when there is none. So 0.5 gives "high" although 0.3 is nearer, 0.3 itself gives
    // "low", and 1.5 falls back to "high".
    const struct {
        float value;
        const char* shown;
    } cases[] = {{0.2f, "low"}, {0.3f, "low"}, {-1.0f, "low"}, {0.5f, "high"}, {0.9f, "high"}, {1.5f, "high"}};
    for (const auto& c : cases)
        EXPECT_EQ(nameOf(manager().getEffectTemplate(3, 3, c.value)), c.shown) << c.value;
    EXPECT_EQ(cell.getEffectTemplates().size(), 2u) << "a key keeps its first template; unknown names add nothing";
}

TEST_F(MaterialManagerTest, DeletingAllTemplatesEmptiesTheCellsEffectsButKeepsTheirModifiers) {
    makeTemplate("spark");
    makeMaterial(3, 2, 4);
    manager().setAttGroup(2);
    manager().setCell(4, 0.5f, "spark");
    ASSERT_EQ(nameOf(manager().getEffectTemplate(3, 3, 1.0f)), "spark");

    // The cell refers to templates it does not own, so it has to let go of them when they are
    // deleted or it would be left with dangling pointers.
    objectTemplateManager->deleteAll();  // as every level load does
    EXPECT_EQ(manager().getEffectTemplate(3, 3, 1.0f), nullptr);
    EXPECT_EQ(manager().getDamageMod(3, 3), 0.5f);

    // The next level's settings fill the cell from that level's templates.
    makeTemplate("spark");
    // The cell still exists, and a key keeps its first template, so this works because the
    // deletion freed the key 1. The pointer comparison below shows that the cell holds the new
    // template and not the old one.
    manager().setCell(4, 0.5f, "spark");
    EXPECT_EQ(manager().getEffectTemplate(3, 3, 1.0f), objectTemplateManager->getTemplate("spark"));
}

TEST_F(MaterialManagerTest, TheModuleRegistersTheArmourAndTheManagerAndMakesArmoursFromItsPool) {
    SmartPtr<IBase> made(classManager->createInstance(CID_MaterialManager, IID_IMaterialManager, nullptr));
    EXPECT_NE(made.get(), nullptr);
    // The third argument is the outer object. Passing one asks for aggregation, which the factory
    // refuses by returning null.
    SmartPtr<IBase> outer(classManager->createInstance(CID_MaterialManager, IID_IMaterialManager, made.get()));
    EXPECT_EQ(outer.get(), nullptr) << "no aggregation";
    SmartPtr<IBase> armor(classManager->createInstance(CID_Armor, IID_IArmor, nullptr));
    EXPECT_NE(armor.get(), nullptr);
    // Even with an empty effect map, an armour from the pool must come with its starting 10 hit
    // points.
    DamageEffectMap none;
    SmartPtr<IArmor> pooled(manager().createArmor(none));
    ASSERT_NE(pooled.get(), nullptr);
    EXPECT_EQ(pooled->getHitPoints(), 10.0f);
}

}  // namespace

}  // namespace tarvos::test
