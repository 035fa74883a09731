// Which game-object binding a line reaches: the active template of a class or of one derived from it,
// the active object of exactly a class, the objective manager while there is one, or a class-wide value;
// the first row of a name that applies, and the "get"/"set" forms only when no row of the name applies.
#include "tests/game/bindings/GameBindingTest.h"

#include "world/api/IObjectManager.h"

namespace tarvos::test {
namespace {

using BindingTargetsTest = GameBindingTest;

const std::string kUnknown = "Unknown object or method!";

TEST_F(BindingTargetsTest, ATemplateCommandActsOnTheActiveTemplateOfItsClassOrOfADerivedClass) {
    EXPECT_EQ(run("objectTemplate.testValue 3"), kUnknown);  // no active template
    run("ObjectTemplate.create Bundle crate");
    EXPECT_EQ(run("objectTemplate.testValue 3"), kUnknown);  // the active template is of another class
    run("ObjectTemplate.create TestChildKind beta");
    EXPECT_EQ(run("objectTemplate.testValue 3"), "");
    EXPECT_EQ(run("objectTemplate.testValue"), "3");
    EXPECT_EQ(run("objectTemplate.childOnly"), "1");
    run("ObjectTemplate.create TestKind alpha");
    EXPECT_EQ(run("objectTemplate.testValue"), "0");  // the new template's own value
    EXPECT_EQ(run("objectTemplate.childOnly"), kUnknown);
    run("ObjectTemplate.active beta");
    EXPECT_EQ(run("objectTemplate.testValue"), "3");
}

TEST_F(BindingTargetsTest, AnObjectCommandActsOnlyOnAnObjectOfExactlyItsClass) {
    run("ObjectTemplate.create TestKind alpha");
    run("ObjectTemplate.create TestChildKind beta");
    EXPECT_EQ(run("object.testTemplateName"), kUnknown);  // no active object
    run("Object.create beta");
    ASSERT_NE(objectManager->getActiveObject(), nullptr);
    EXPECT_EQ(run("object.testTemplateName"), kUnknown);  // a derived class does not count
    run("Object.create alpha");
    EXPECT_EQ(run("object.testTemplateName"), "alpha");
    EXPECT_EQ(run("Object.testTemplateName"), "alpha");
}

TEST_F(BindingTargetsTest, AnObjectiveManagerCommandActsWhileThereIsAManager) {
    EXPECT_EQ(run("objectiveManager.testSetDefender 2"), kUnknown);
    ScopedSlot<IObjectiveManager*> slot(objectiveManager, &objectives);
    EXPECT_EQ(run("objectiveManager.testSetDefender 2"), "");
    EXPECT_EQ(objectives.defender, 2);
    EXPECT_EQ(run("objectiveManager.testAttackerLoses"), "1");
    EXPECT_EQ(run("objectiveManager.testAttackerLoses 0"), "");
    EXPECT_FALSE(objectives.attackerLoses);
}

TEST_F(BindingTargetsTest, AClassWideCommandNeedsNothingActive) {
    EXPECT_EQ(run("Soldier.testWalkFactor 1.25"), "");
    EXPECT_EQ(run("soldier.testWalkFactor"), "1.25");
    EXPECT_EQ(run("Soldier.getTestWalkFactor"), "1.25");
}

TEST_F(BindingTargetsTest, TheFirstRowOfANameThatAppliesServesInRegistrationOrder) {
    run("ObjectTemplate.create TestChildKind beta");
    // Both rows apply to the derived class; the one registered first serves, however specific the other.
    EXPECT_EQ(run("objectTemplate.whoAnswers"), "base row");
    EXPECT_EQ(run("objectTemplate.whoAnswersFirst"), "child row");
    run("ObjectTemplate.create TestKind alpha");
    EXPECT_EQ(run("objectTemplate.whoAnswers"), "base row");
    EXPECT_EQ(run("objectTemplate.whoAnswersFirst"), "base row");
}

TEST_F(BindingTargetsTest, GetAndSetReachThePropertyOnlyWhenNoRowOfThatNameApplies) {
    run("ObjectTemplate.create TestKind alpha");
    EXPECT_EQ(run("objectTemplate.setTestValue 4"), "");
    EXPECT_EQ(run("objectTemplate.getTestValue"), "4");
    EXPECT_EQ(run("objectTemplate.setTestLabel x"), "");
    run("ObjectTemplate.create TestChildKind beta");
    // The child's own getTestValue command applies, so the property is not read.
    EXPECT_EQ(run("objectTemplate.getTestValue"), "");
    EXPECT_EQ(run("objectTemplate.testLabel"), "getter command ran");
    EXPECT_EQ(run("objectTemplate.setTestValue 5"), "");
    EXPECT_EQ(run("objectTemplate.testValue"), "5");
}

}  // namespace
}  // namespace tarvos::test
