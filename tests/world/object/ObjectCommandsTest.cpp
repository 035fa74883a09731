// The Object and ObjectTemplate commands of the world module and the commands common to every
// template, run the way the console runs them.
#include "tests/world/object/WorldCommandTest.h"

#include "core/ConsoleObject.h"
#include "core/VectorConsole.h"
#include "tests/support/ScopedSlot.h"
#include "world/object/WorldCommands.h"
#include "world/object/ObjectTransform.h"

#include <cmath>

namespace tarvos::test {
namespace {

// run() sends a console line and returns its answer as text. A write or void method that succeeds
// answers with empty text, so the tests compare the answer and then look at the object or template
// itself. After activeObject(), ObjectTemplate lines work too.
class ObjectCommandsTest : public WorldCommandTest {
protected:
    // An object of the test template made the active object.
    PlayerObject* activeObject(const char* templateName = "crate") {
        // The template is looked up before it is made, so a second call with the same name shares
        // the one already registered.
        const IObjectTemplate* objectTemplate = templates().getTemplate(templateName);
        if (!objectTemplate)
            objectTemplate = makeTemplate(templateName);
        PlayerObject* object = makeObject(objectTemplate);
        // The object has to be active before a dynamic Object command can find it; without this
        // step the same lines answer "Unknown object or method!".
        manager().setActiveObject(object);
        return object;
    }
};

// The table is matched with worldCommands() by position, so a command that is added, removed or
// moved there needs the same change at the same place in rows.
TEST_F(ObjectCommandsTest, TheWorldRegistersItsCommandsInTableOrder) {
    struct Row {
        const char* object;
        const char* member;
        // 0 is a method, 1 a property that can be read and written, 2 a property that can only be
        // read: rows of kind 1 carry one argument type, the value to write, and rows of kind 2
        // carry none.
        int kind;
        const char* result;
        std::vector<const char*> args;
        // True for rows whose object name starts with a small letter, false for those with a
        // capital, such as ObjectTemplate.create, which needs no active template.
        bool dynamic;
        int defaults = 0;  // trailing arguments that may be left out
    };
    const std::vector<const char*> none, boolean{"bool"};
    const Row rows[] = {
        {"object", "template", 2, "const IObjectTemplate*", none, true},
        {"object", "name", 1, "std::string", {"std::string"}, true},
        {"object", "absolutePosition", 1, "Pos3", {"Pos3"}, true},
        {"object", "setIsInTweakModeRecursive", 0, "void", boolean, true},
        {"object", "rotation", 1, "Vec3", {"Vec3"}, true},
        {"object", "initGrid", 0, "void", {"Vec2", "Vec2", "int", "Vec3"}, true},
        {"object", "isVisible", 1, "bool", boolean, true},
        {"object", "isInTweakMode", 1, "bool", boolean, true},
        {"object", "hasUpdate", 1, "bool", boolean, true},
        {"object", "hasCollision", 1, "bool", boolean, true},
        {"object", "isInGrid", 1, "bool", boolean, true},
        {"object", "hasDynamicShadow", 1, "bool", boolean, true},
        {"object", "isSaveable", 1, "bool", boolean, true},
        {"object", "isVisibleInEditor", 1, "bool", boolean, true},
        {"object", "setIsVisibleRecursive", 0, "void", boolean, true},
        {"object", "setIsSaveableRecursive", 0, "void", boolean, true},
        {"object", "setIsDisabledRecursive", 0, "void", boolean, true},
        {"objectTemplate", "name", 2, "std::string", none, true},
        {"ObjectTemplate", "create", 0, "IObjectTemplate*", {"std::string", "std::string"}, false},
        {"ObjectTemplate", "listTemplateClasses", 0, "std::string", none, false},
        {"objectTemplate", "saveInSeparateFile", 1, "bool", boolean, true},
        {"objectTemplate", "createNotInGrid", 1, "bool", boolean, true},
        {"objectTemplate", "createInvisible", 1, "bool", boolean, true},
        {"objectTemplate", "createVisibleInEditor", 1, "bool", boolean, true},
        {"objectTemplate", "isNotSaveable", 1, "bool", boolean, true},
        {"objectTemplate", "templateHasBeenUsed", 1, "bool", boolean, true},
        {"objectTemplate", "preCacheObject", 1, "bool", boolean, true},
        {"objectTemplate", "removeAtRestart", 1, "bool", boolean, true},
        {"Player", "create", 0, "IPlayer*", {"std::string", "std::string"}, false},
        {"Player", "active", 1, "IPlayer*", {"IPlayer*"}, false},
        {"Player", "listPlayerClasses", 0, "std::string", none, false},
        {"Player", "list", 0, "std::string", none, false},
        {"Player", "saveAll", 0, "bool", {"GamePath"}, false, 1},
        {"player", "isAi", 1, "bool", boolean, true},
        {"player", "isNetwork", 1, "bool", boolean, true},
        {"player", "name", 2, "std::string", none, true},
        {"player", "vehicle", 1, "IObject*", {"IObject*"}, true},
        {"player", "setVehicleWithInputId", 0, "bool", {"IObject*", "int"}, true},
        {"physics", "gravity", 1, "float", {"float"}, true},
        {"physics", "wind", 1, "Vec3", {"Vec3"}, true},
        {"physics", "airDensityZeroAtHeight", 1, "float", {"float"}, true},
        {"physics", "listProperties", 0, "std::string", none, true},
        {"ObjectGrid", "getMinMaxObject", 0, "std::string", none, false},
        {"ObjectGrid", "getMinMaxTrack", 0, "std::string", none, false},
        {"ObjectGrid", "listObjectsOutsideMinMax", 0, "std::string", {"Vec3", "Vec3"}, false},
        {"ObjectGrid", "autoInit", 0, "void", {"int"}, false, 1},
    };
    const ConsoleObjectList& bindings = world::worldCommands();
    // The sizes must agree before the loop, since rows is indexed with the binding's position; an
    // expectation that lets the test run on would read past the end of rows when there are more
    // bindings.
    ASSERT_EQ(bindings.size(), std::size(rows));
    for (std::size_t i = 0; i < bindings.size(); ++i) {
        const ConsoleObject& b = *bindings[i];
        const Row& row = rows[i];
        SCOPED_TRACE(row.member);
        EXPECT_STREQ(b.getObjectName(), row.object);
        EXPECT_STREQ(b.getFunctionName(), row.member);
        EXPECT_EQ(b.getType(), row.kind);
        EXPECT_EQ(b.getAccess(), 2u);
        EXPECT_STREQ(b.getReturnType(), row.result);
        // Properties may be called with no argument, which reads them, so their minimum is 0. A
        // method needs its arguments less the optional ones: initGrid gives 4 - 0 = 4, and
        // Player.saveAll gives 1 - 1 = 0 with a maximum of 1.
        EXPECT_EQ(b.getMinNoArgs(), row.kind == 0 ? static_cast<int>(row.args.size()) - row.defaults : 0);
        EXPECT_EQ(b.getMaxNoArgs(), static_cast<int>(row.args.size()));
        for (std::size_t a = 0; a < row.args.size(); ++a)
            EXPECT_STREQ(b.getArgType(static_cast<int>(a)), row.args[a]);
        EXPECT_EQ(b.isDynamic(), row.dynamic);
    }
    const std::pair<const char*, const char*> shown[] = {{"IObject*", "object"},
        {"world::IObject*", "object"}, {"IObjectTemplate*", "objectTemplate"},
        {"world::IObjectTemplate*", "objectTemplate"}, {"const IObjectTemplate*", "objectTemplate"},
        {"const world::IObjectTemplate*", "objectTemplate"}};
    for (const auto& [type, name] : shown)
        EXPECT_EQ(mainConsoleObjects.typeAsString(type), name);
    // The first name registered for a type stays: a second one is refused and changes nothing. A
    // type without a conversion, such as IPlayer*, comes back as it was given.
    EXPECT_FALSE(mainConsoleObjects.registerTypeConversion("IObject*", "thing"));
    EXPECT_EQ(mainConsoleObjects.typeAsString("IObject*"), "object");
    EXPECT_EQ(mainConsoleObjects.typeAsString("IPlayer*"), "IPlayer*");
}

// No object or template is made in this test, so dynamic commands have nothing to work on and
// answer as if they did not exist, while class-wide commands still run.
TEST_F(ObjectCommandsTest, CommandsOnTheActiveObjectOrTemplateExistOnlyWhileThereIsOne) {
    for (const char* line : {"Object.name", "object.isVisible", "Object.template", "ObjectTemplate.name",
             "ObjectTemplate.isNotSaveable", "ObjectTemplate.cullRadiusScale"})
        EXPECT_EQ(run(line), "Unknown object or method!") << line;
    EXPECT_EQ(run("ObjectTemplate.listTemplateClasses"), "PlayerObjectTemplate\nCamera\n");
    // Setting the grid up needs only the object manager; the arguments arrive in their order.
    struct GridRecorder : ObjectManager {
        // The four values are written in the order of the parameters, so swapped corners or a
        // wrong cell count would change the recorded text.
        void initGrid(const Vec2& min, const Vec2& max, int cells, const Vec3& v) override {
            std::ostringstream text;
            text << min << " " << max << " " << cells << " " << v;
            grids.push_back(text.str());
        }
        std::vector<std::string> grids;
    };
    SmartPtr<GridRecorder> recorder(new GridRecorder());
    {
        // The slot lives in an inner block so that it is gone before recorder.reset() gives up the
        // pointer it was set to.
        ScopedSlot<IObjectManager*> objectSlot(objectManager, recorder);
        // There is still no active object here: initGrid is listed under object but goes to
        // objectManager.
        EXPECT_EQ(run("Object.initGrid 0/-8 2048/2040 16 1/2/3"), "");
        EXPECT_EQ(recorder->grids, std::vector<std::string>{"0/-8 2048/2040 16 1/2/3"});
        objectSlot.set(nullptr);
        EXPECT_EQ(run("Object.initGrid 0/0 1/1 1 0/0/0"), "Unknown object or method!");
    }
    recorder.reset();
    // Class-wide template commands stay known without a template manager. The list is then empty
    // and create answers NoObjectTemplate, the text for a null template.
    ScopedSlot noTemplates(objectTemplateManager, nullptr);
    EXPECT_EQ(run("ObjectTemplate.listTemplateClasses"), "");
    EXPECT_EQ(run("ObjectTemplate.create PlayerObjectTemplate crate"), "NoObjectTemplate");
}

TEST_F(ObjectCommandsTest, ObjectFlagPropertiesReadAndChangeTheirBitThroughUpdateFlags) {
    const std::pair<const char*, unsigned int> flags[] = {{"isVisible", OFIsVisible},
        {"isInTweakMode", OFIsInTweakMode}, {"hasUpdate", OFHasUpdate}, {"hasCollision", OFHasCollision},
        {"isInGrid", OFIsInGrid}, {"hasDynamicShadow", OFHasDynamicShadow}, {"isSaveable", OFIsSaveable},
        {"isVisibleInEditor", OFIsVisibleInEditor}};
    // The loop relies on a new object having these eight bits clear, because the first read of
    // each is expected to be 0.
    PlayerObject* object = activeObject();
    for (const auto& [command, bit] : flags) {
        SCOPED_TRACE(command);
        const std::string line = std::string("Object.") + command;
        // Taken before the write and without the command's own bit, so comparing the whole word
        // also catches a command that disturbs a neighbour. The last write of the round restores
        // this value for the next command.
        const unsigned int others = object->getFlags() & ~bit;
        EXPECT_EQ(run(line), "0");
        EXPECT_EQ(run(line + " 1"), "");
        EXPECT_EQ(object->getFlags(), others | bit);
        EXPECT_EQ(run(line), "1");
        EXPECT_EQ(run(line + " 0"), "");
        EXPECT_EQ(object->getFlags(), others);
    }
    // The bit's consequences follow: joining and leaving the grid.
    manager().clearCalls();
    // The loop above has already joined and left the grid once through its isInGrid row, which is
    // why the recorded calls are cleared before this pair.
    run("Object.isInGrid 1");
    run("Object.isInGrid 0");
    EXPECT_EQ(manager().operations(), (std::vector<std::string>{"addObjectToGrid", "removeObjectFromGrid"}));
}

// The active object sits below above and has two children, child and childSibling, with grandchild
// under childSibling. A walk has to go sideways as well as down to reach them all, and must not
// climb to above.
TEST_F(ObjectCommandsTest, RecursiveFlagMethodsReachTheActiveObjectAndEverythingBelowIt) {
    const std::pair<const char*, unsigned int> methods[] = {{"setIsInTweakModeRecursive", OFIsInTweakMode},
        {"setIsVisibleRecursive", OFIsVisible}, {"setIsSaveableRecursive", OFIsSaveable},
        {"setIsDisabledRecursive", OFIsDisabled}};
    CompositeObject* above = makeComposite();
    CompositeObject* active = makeComposite();
    CompositeObject* child = makeComposite();
    CompositeObject* childSibling = makeComposite();
    CompositeObject* grandchild = makeComposite();
    above->addChild(active);
    active->addChild(child);
    active->addChild(childSibling);
    childSibling->addChild(grandchild);
    manager().setActiveObject(active);
    for (const auto& [command, bit] : methods) {
        SCOPED_TRACE(command);
        const std::string line = std::string("Object.") + command;
        EXPECT_EQ(run(line + " 1"), "");
        for (IObject* o : {static_cast<IObject*>(active), static_cast<IObject*>(child),
                 static_cast<IObject*>(childSibling), static_cast<IObject*>(grandchild)})
            EXPECT_TRUE(o->getFlags() & bit);
        EXPECT_FALSE(above->getFlags() & bit);
        EXPECT_EQ(run(line + " 0"), "");
        EXPECT_FALSE(grandchild->getFlags() & bit);
        EXPECT_FALSE(active->getFlags() & bit);
    }
    above->immediateDestroy();
}

TEST_F(ObjectCommandsTest, NamePositionRotationAndTemplateOfTheActiveObject) {
    PlayerObject* object = activeObject("barrel");
    EXPECT_EQ(run("Object.template"), "barrel");
    EXPECT_EQ(run("Object.name"), "");
    EXPECT_EQ(run("Object.name Tank_1"), "");
    EXPECT_EQ(object->getName(), "Tank_1");
    // The name is found under tank_1 although it was set as Tank_1: setting it through the console
    // also enters it in the manager's name lookup, which ignores case.
    EXPECT_EQ(manager().getObjectFromNameHash("tank_1"), object);
    EXPECT_EQ(run("Object.getName"), "Tank_1");

    EXPECT_EQ(run("Object.absolutePosition 10/20/30"), "");
    EXPECT_EQ(object->getAbsolutePosition(), Pos3(10, 20, 30));
    EXPECT_EQ(run("Object.absolutePosition"), "10/20/30");

    // The angles are in degrees. With 30 as the second one, the forward axis, row 2 of the
    // transformation, gets x = cos 30 = 0.866 and z = 0.
    EXPECT_EQ(run("Object.rotation 90/30/0"), "");
    EXPECT_EQ(object->getAbsolutePosition(), Pos3(10, 20, 30));  // turning keeps the place
    const Vec3 forward = object->getAbsoluteTransformation().at(2);
    EXPECT_NEAR(forward.x, std::cos(30 * 3.14159265f / 180), 1e-5f);
    EXPECT_NEAR(forward.z, 0.0f, 1e-5f);
    Vec3 angles;
    ASSERT_TRUE(console::Text<Vec3>::read(run("Object.rotation"), angles));
    EXPECT_NEAR(angles.x, 90.0f, 1e-3f);
    EXPECT_NEAR(angles.y, 30.0f, 1e-3f);
    EXPECT_NEAR(angles.z, 0.0f, 0.05f);  // acos near 1 is coarse in float

    // An object made without a template is valid: its null template is answered as
    // NoObjectTemplate rather than refused.
    PlayerObject* bare = makeObject();
    manager().setActiveObject(bare);
    EXPECT_EQ(run("Object.template"), "NoObjectTemplate");
    EXPECT_EQ(run("Object.name"), "");
}

TEST_F(ObjectCommandsTest, TemplatesAreCreatedNamedAndFlagged) {
    EXPECT_EQ(run("ObjectTemplate.create PlayerObjectTemplate crate"), "crate");
    IObjectTemplate* crate = templates().getTemplate("crate");
    ASSERT_NE(crate, nullptr);
    EXPECT_EQ(crate->getClassID(), CID_TestTemplate);
    // Creating a template also makes it the active one, so the commands that follow reach it
    // without a selection step.
    EXPECT_EQ(templates().getActiveObjectTemplate(), crate);
    EXPECT_EQ(run("ObjectTemplate.name"), "crate");

    const std::pair<const char*, unsigned int> flags[] = {{"saveInSeparateFile", 0x01}, {"createNotInGrid", 0x02},
        {"createInvisible", 0x04}, {"createVisibleInEditor", 0x08}, {"isNotSaveable", 0x10},
        {"templateHasBeenUsed", 0x20}, {"preCacheObject", 0x40}, {"removeAtRestart", 0x80}};
    crate->updateFlags(0x100, 0);  // a bit no command owns
    for (const auto& [command, bit] : flags) {
        SCOPED_TRACE(command);
        const std::string line = std::string("ObjectTemplate.") + command;
        // Bits stay set from round to round here, so others grows: 0x100 before the first command,
        // 0x101 before the second, and the flags reach 0x1FF after the eighth.
        const unsigned int others = crate->getFlags() & ~bit;
        EXPECT_EQ(run(line), "0");
        EXPECT_EQ(run(line + " 1"), "");
        EXPECT_EQ(crate->getFlags(), others | bit);
        EXPECT_EQ(run(line), "1");
    }
    EXPECT_EQ(crate->getFlags(), 0x1FFu);
    EXPECT_EQ(run("ObjectTemplate.removeAtRestart 0"), "");
    EXPECT_EQ(crate->getFlags(), 0x17Fu);

    // The class name may be abbreviated; a name in use or an unknown class makes nothing and leaves no
    // active template.
    EXPECT_EQ(run("ObjectTemplate.create Cam cam1"), "cam1");
    // CRATE collides with crate, so names are compared without regard to case. The failed create
    // also takes away the active template cam1, so the next two lines find nothing to change.
    EXPECT_EQ(run("ObjectTemplate.create PlayerObjectTemplate CRATE"), "NoObjectTemplate");
    EXPECT_EQ(run("ObjectTemplate.isNotSaveable 1"), "Unknown object or method!");
    EXPECT_EQ(run("ObjectTemplate.cullRadiusScale 2"), "Unknown object or method!");
    EXPECT_EQ(run("ObjectTemplate.create Tree oak"), "NoObjectTemplate");
    EXPECT_EQ(templates().getTemplate("oak"), nullptr);
    EXPECT_EQ(crate->getCullRadiusScale(), 1.0f);
}

TEST_F(ObjectCommandsTest, EveryTemplateHasACullRadiusScaleAndNetworkableSettings) {
    run("ObjectTemplate.create Camera eye");
    IObjectTemplate* eye = templates().getTemplate("eye");
    EXPECT_EQ(run("ObjectTemplate.cullRadiusScale"), "1");
    EXPECT_EQ(run("ObjectTemplate.cullRadiusScale 0.5"), "");
    EXPECT_EQ(run("ObjectTemplate.cullRadiusScale"), "0.5");
    EXPECT_EQ(eye->getCullRadiusScale(), 0.5f);
    EXPECT_EQ(run("ObjectTemplate.networkableInfo"), "");
    // The form template scripts write.
    EXPECT_EQ(run("ObjectTemplate.setNetworkableInfo eyeInfo"), "");
    EXPECT_EQ(eye->getNetworkableInfo(), "eyeInfo");
    EXPECT_EQ(run("ObjectTemplate.getNetworkableInfo"), "eyeInfo");
}

TEST_F(ObjectCommandsTest, AnArgumentThatDoesNotReadRefusesTheCommand) {
    PlayerObject* object = activeObject();
    // The position and the scale set below differ from their defaults, so a command that applied
    // part of its argument, such as the 5 and 6 of 5/6, would be noticed at the end.
    object->setAbsolutePosition(Pos3(1, 2, 3));
    const unsigned int flags = object->getFlags();
    run("ObjectTemplate.cullRadiusScale 0.5");
    struct Case {
        const char* line;
        const char* error;
    };
    // A bool reads from 0 or 1; 2 and words such as yes, on and true are refused. A vector needs
    // all three parts. The message counts arguments from 1 and names the expected type.
    const Case cases[] = {
        {"Object.isVisible yes", "Wrong argument 1: \"yes\" does not read as bool!"},
        {"Object.isSaveable 2", "Wrong argument 1: \"2\" does not read as bool!"},
        {"Object.setIsDisabledRecursive on", "Wrong argument 1: \"on\" does not read as bool!"},
        {"Object.absolutePosition 5/6", "Wrong argument 1: \"5/6\" does not read as Pos3!"},
        {"Object.rotation x/0/0", "Wrong argument 1: \"x/0/0\" does not read as Vec3!"},
        {"ObjectTemplate.cullRadiusScale half", "Wrong argument 1: \"half\" does not read as float!"},
        {"ObjectTemplate.removeAtRestart true", "Wrong argument 1: \"true\" does not read as bool!"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(run(c.line), c.error);
    EXPECT_EQ(object->getFlags(), flags);
    EXPECT_EQ(object->getAbsolutePosition(), Pos3(1, 2, 3));
    EXPECT_EQ(world::getRotation(object), Vec3(0, 0, 0));
    // 0.5 was set by the valid command above, so a fall back to the default of 1 would show here
    // as well as a wrong write.
    EXPECT_EQ(templates().getTemplate("crate")->getCullRadiusScale(), 0.5f);
    EXPECT_EQ(templates().getTemplate("crate")->getFlags() & TFRemoveAtRestart, 0u);
}

}  // namespace
}  // namespace tarvos::test
