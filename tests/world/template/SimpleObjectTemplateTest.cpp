// Simple-object templates: their console commands, the components they give their objects, the armour
// effects they resolve, and the script lines they write (every setting that differs from its default).
#include "tests/support/DebugCapture.h"
#include "tests/support/RefCount.h"
#include "tests/world/template/BaseTemplateTest.h"

#include "core/ConsoleObject.h"
#include "world/physics/PhysicsNodeManager.h"
#include "world/template/BaseTemplateClasses.h"

namespace tarvos::test {
namespace {

// The grip constants let scripts read and write a grip by name, as in c_PGFRollGrip. Without them
// the expected lines with such names would not match.
class SimpleObjectTemplateTest : public BaseTemplateTest {
protected:
    SimpleObjectTemplateTest() { addGripConstants(); }
};

// The order is part of the check: row i is compared with binding i, so a command put in anywhere
// but behind the listed ones shifts those after it. networkableInfo stands twice because it is
// registered twice.
TEST_F(SimpleObjectTemplateTest, TheBaseTemplateModuleRegistersItsCommandsInTableOrder) {
    // name, kind, result, first argument type (properties and one-argument methods)
    const std::vector<std::tuple<const char*, const char*, int, const char*, const char*>> rows = {
        {"Game", "EnableFreeCamera", 1, "bool", "bool"},
        {"Game", "freeCameraBaseSpeed", 1, "float", "float"},
        {"Game", "freeCameraSlowSpeed", 1, "float", "float"},
        {"Game", "freeCameraFastSpeed", 1, "float", "float"},
        {"Sound", "reloadSoundScript", 1, "bool", "bool"},
        {"Sound", "disableSoundScript", 1, "bool", "bool"},
        {"objectTemplate", "networkableInfo", 1, "std::string", "std::string"},
        {"objectTemplate", "cullRadiusScale", 1, "float", "float"},
        {"objectTemplate", "mesh", 1, "std::string", "std::string"},
        {"objectTemplate", "networkableInfo", 1, "std::string", "std::string"},
        {"objectTemplate", "hasMobilePhysics", 1, "bool", "bool"},
        {"objectTemplate", "hasCollisionPhysics", 1, "bool", "bool"},
        {"objectTemplate", "hasPointPhysics", 1, "bool", "bool"},
        {"objectTemplate", "addToCollisionGroup", 0, "void", "U32"},
        {"objectTemplate", "hasResponsePhysics", 1, "bool", "bool"},
        {"objectTemplate", "physicsFrequency", 1, "int", "int"},
        {"objectTemplate", "isBundable", 1, "bool", "bool"},
        {"objectTemplate", "drag", 1, "float", "float"},
        {"objectTemplate", "dragOffset", 1, "Vec3", "Vec3"},
        {"objectTemplate", "mass", 1, "float", "float"},
        {"objectTemplate", "centerOfMassOffset", 1, "Vec3", "Vec3"},
        {"objectTemplate", "inertiaModifier", 1, "Vec3", "Vec3"},
        {"objectTemplate", "hasDynamicShadow", 1, "bool", "bool"},
        {"objectTemplate", "hasDecalEmitter", 1, "bool", "bool"},
        {"objectTemplate", "geometry", 1, "std::string", "std::string"},
        {"objectTemplate", "grip", 1, "int", "int"},
        {"objectTemplate", "aiTemplate", 1, "std::string", "std::string"},
        {"objectTemplate", "hasArmor", 1, "bool", "bool"},
        {"objectTemplate", "material", 1, "int", "int"},
        {"objectTemplate", "hitPoints", 1, "float", "float"},
        {"objectTemplate", "maxHitPoints", 1, "float", "float"},
        {"objectTemplate", "damageMod", 1, "float", "float"},
        {"objectTemplate", "speedMod", 1, "float", "float"},
        {"objectTemplate", "angleMod", 1, "float", "float"},
        {"objectTemplate", "addArmorEffect", 0, "void", "int"},
        {"objectTemplate", "timeToLiveAfterDeath", 1, "float", "float"},
        {"objectTemplate", "fadeAtTimeToLiveAfterDeath", 1, "bool", "bool"},
        {"objectTemplate", "timeToStartFadeAfterDeath", 1, "float", "float"},
        {"objectTemplate", "resetWhenRemoved", 1, "bool", "bool"},
        {"objectTemplate", "damageFromWater", 1, "bool", "bool"},
        {"objectTemplate", "waterDamageDelay", 1, "float", "float"},
        {"objectTemplate", "criticalDamage", 1, "float", "float"},
        {"objectTemplate", "explosionRadius", 1, "float", "float"},
        {"objectTemplate", "explosionDamage", 1, "float", "float"},
        {"objectTemplate", "explosionMaterial", 1, "int", "int"},
        {"objectTemplate", "explosionForce", 1, "float", "float"},
        {"objectTemplate", "explosionForceMod", 1, "float", "float"},
        {"objectTemplate", "explosionForceMax", 1, "float", "float"},
        {"objectTemplate", "sinkInToLandAfterDeathSpeed", 1, "float", "float"},
        {"objectTemplate", "hpLostWhileCriticalDamage", 1, "float", "float"},
        {"objectTemplate", "hpLostWhileUpSideDown", 1, "float", "float"},
        {"objectTemplate", "hpLostWhileDamageFromWater", 1, "float", "float"},
        {"objectTemplate", "destroyed", 1, "bool", "bool"},
        {"objectTemplate", "noCollisionAsDestroyed", 1, "bool", "bool"},
        {"objectTemplate", "canBeRepairedAndDestroyed", 1, "bool", "bool"},
        {"objectTemplate", "stayAsDestroyed", 1, "bool", "bool"},
        {"objectTemplate", "damageFromDeepWater", 1, "bool", "bool"},
        {"objectTemplate", "deepWaterDamageDelay", 1, "float", "float"},
        {"objectTemplate", "deepWaterLevel", 1, "float", "float"},
        {"objectTemplate", "hpLostWhileDamageFromDeepWater", 1, "float", "float"},
        {"objectTemplate", "loadSoundScript", 0, "void", "std::string"},
        {"objectTemplate", "attachToListener", 1, "bool", "bool"},
        {"objectTemplate", "isPortalPassing", 1, "bool", "bool"},
        {"objectTemplate", "portalPassingPosition", 1, "Vec3", "Vec3"},
    };
    const ConsoleObjectList& bindings = baseTemplateCommands();
    // More commands may follow the listed ones. Fewer would make the loop read past the end, so
    // the test stops here.
    ASSERT_GE(bindings.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& [object, member, kind, result, arg] = rows[i];
        const ConsoleObject& b = *bindings[i];
        SCOPED_TRACE(member);
        EXPECT_STREQ(b.getObjectName(), object);
        EXPECT_STREQ(b.getFunctionName(), member);
        EXPECT_EQ(b.getType(), kind);
        // Game commands have access 1, those of Sound and objectTemplate 2.
        const bool game = std::string(object) == "Game";
        EXPECT_EQ(b.getAccess(), game ? 1u : 2u);
        // The objectTemplate commands are the dynamic ones: they depend on the active template, as
        // the next test shows.
        EXPECT_EQ(b.isDynamic(), std::string(object) == "objectTemplate");
        EXPECT_STREQ(b.getReturnType(), result);
        EXPECT_STREQ(b.getArgType(0), arg);
    }
    // 34 is the position of addArmorEffect in the table above, counted from zero. It has to move
    // along when a row is put in before it.
    EXPECT_EQ(bindings[34]->getMinNoArgs(), 3);  // addArmorEffect level, template name, position
    EXPECT_STREQ(bindings[34]->getArgType(1), "std::string");
    EXPECT_STREQ(bindings[34]->getArgType(2), "Vec3");
}

// The lines run in order on one template and build on each other, so moving a line can change what
// later ones expect.
TEST_F(SimpleObjectTemplateTest, SettingsAreReadAndWrittenOnTheActiveSimpleTemplateOnly) {
    makeTemplate("crate");  // a template class that is no simple-object template
    // While a template of another class is active, the setting is answered like a name that does
    // not exist.
    EXPECT_EQ(run("ObjectTemplate.mass 2"), "Unknown object or method!");
    makeSimpleTemplate("tank");
    struct Case {
        const char* line;
        const char* expected;
    };
    // Several values change on the way in. Hit points are rounded up (2.1 gives 3), negative ones
    // become 0, and 1e12 stops at the largest 32-bit value. A grip keeps its low byte: 300 - 256 =
    // 44. Switching resetWhenRemoved on also switches canBeRepairedAndDestroyed on, but switching
    // it off leaves that alone. A fade start switches the fade on again, even after it was set to
    // 0.
    const Case cases[] = {
        {"ObjectTemplate.mass", "1"},
        {"ObjectTemplate.mass 2.5", ""},
        {"ObjectTemplate.mass", "2.5"},
        {"ObjectTemplate.mesh tank", ""},
        {"ObjectTemplate.geometry", "MRMMesh:tank"},
        {"ObjectTemplate.geometry tank_hull", ""},
        {"ObjectTemplate.mesh", "tank_hull"},
        {"ObjectTemplate.hitPoints 2.1", ""},
        {"ObjectTemplate.hitPoints", "3"},
        {"ObjectTemplate.hitPoints 3", ""},
        {"ObjectTemplate.hitPoints", "3"},
        {"ObjectTemplate.hitPoints -5", ""},
        {"ObjectTemplate.hitPoints", "0"},
        {"ObjectTemplate.maxHitPoints 1e12", ""},
        {"ObjectTemplate.maxHitPoints", "4.29497e+09"},
        {"ObjectTemplate.addToCollisionGroup 1", ""},
        {"ObjectTemplate.addToCollisionGroup 4", ""},
        {"ObjectTemplate.addToCollisionGroup -1", "Wrong argument 1: \"-1\" does not read as U32!"},
        {"ObjectTemplate.mass 12abc", "Wrong argument 1: \"12abc\" does not read as float!"},
        {"ObjectTemplate.grip 300", ""},
        {"ObjectTemplate.grip", "44"},
        {"ObjectTemplate.resetWhenRemoved 0", ""},
        {"ObjectTemplate.canBeRepairedAndDestroyed", "0"},
        {"ObjectTemplate.resetWhenRemoved 1", ""},
        {"ObjectTemplate.canBeRepairedAndDestroyed", "1"},
        {"ObjectTemplate.resetWhenRemoved 0", ""},
        {"ObjectTemplate.canBeRepairedAndDestroyed", "1"},
        {"ObjectTemplate.fadeAtTimeToLiveAfterDeath 0", ""},
        {"ObjectTemplate.timeToStartFadeAfterDeath 5", ""},
        {"ObjectTemplate.fadeAtTimeToLiveAfterDeath", "1"},
        {"ObjectTemplate.sinkInToLandAfterDeathSpeed 0.5", ""},
        {"ObjectTemplate.sinkInToLandAfterDeathSpeed", "0.5"},
        {"ObjectTemplate.timeToLiveAfterDeath", "10"},
        {"ObjectTemplate.dragOffset 1/0/-2", ""},
        {"ObjectTemplate.dragOffset", "1/0/-2"},
        {"ObjectTemplate.addArmorEffect 50 smoke 0/1/0", ""},
        {"ObjectTemplate.aiTemplate tankAI", ""},
        {"ObjectTemplate.aiTemplate", "tankAI"},
        {"ObjectTemplate.mass 1 2", "Properties only takes one argument!"},
        {"ObjectTemplate.addArmorEffect 50 smoke", "Too few arguments, the min no of arguments is 3!"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(run(c.line), c.expected) << c.line;
    // The cast holds because "tank" came from makeSimpleTemplate.
    const SimpleObjectSettings& s = static_cast<SimpleObjectTemplate*>(templates().getTemplate("tank"))->settings();
    // Groups add up as bits: 1 and 4 give 5, and the refused -1 left them as they were.
    EXPECT_EQ(s.collisionGroups, 5u);
    EXPECT_EQ(s.hitPoints, 0u);
    // Read back through the console this value is shortened to 4.29497e+09, so the exact number is
    // checked here.
    EXPECT_EQ(s.maxHitPoints, 4294967295u);
    // The speed is kept as given and nothing else changes with it.
    EXPECT_EQ(s.sinkInToLandAfterDeathSpeed, 0.5f);
    // Still the default: neither the sink speed nor the fade start moves the time to live.
    EXPECT_EQ(s.timeToLiveAfterDeath, 10.0f);
    EXPECT_EQ(s.timeToStartFadeAfterDeath, 5.0f);
}

TEST_F(SimpleObjectTemplateTest, ANewTemplateWritesOnlyItsHeader) {
    // A new template must equal the defaults it is compared with in every saved setting; one that
    // differs would add a line here.
    EXPECT_EQ(scriptOf(makeSimpleTemplate("plain")), "ObjectTemplate.create SimpleObject plain\n");
}

// Lines come out in the order of the template's list, not in the order they were set: hitPoints
// set before hasArmor is written after it.
TEST_F(SimpleObjectTemplateTest, EverySettingThatDiffersFromItsDefaultIsWritten) {
    struct Case {
        const char* lines;     // set on a new template
        const char* expected;  // written after the header
    };
    // Some lines bring others along: hasArmor adds hpLostWhileCriticalDamage 1, and
    // resetWhenRemoved adds canBeRepairedAndDestroyed 1. Groups are written as one sum, so 3 and 8
    // become 11. A grip is written by name where a constant is known, as for 0 and 36, and as a
    // number otherwise, as for 6 and 128; 1 is the default and writes nothing.
    const Case cases[] = {
        {"hasArmor 1", "hasArmor 1\nhpLostWhileCriticalDamage 1\n"},
        // Written also without armour: a reload keeps them.
        {"hitPoints 20", "hitpoints 20\n"},
        {"hitPoints 20\nhasArmor 1", "hasArmor 1\nhitpoints 20\nhpLostWhileCriticalDamage 1\n"},
        {"dragOffset 1/0/0", "dragOffset 1/0/0\n"},
        {"drag 2", "drag 2\n"},
        {"drag -1", "drag -1\n"},
        {"inertiaModifier 1/2/1", "inertiaModifier 1/2/1\n"},
        {"inertiaModifier 1/1/1", ""},
        {"grip 0", "grip c_PGFNoGrip\n"},
        {"grip 36", "grip c_PGFEngineDummyGrip\n"},
        {"grip 1", ""},
        {"grip 6", "grip 6\n"},
        {"grip 128", "grip 128\n"},
        {"sinkInToLandAfterDeathSpeed 0.00001", "sinkInToLandAfterDeathSpeed 1e-05\n"},
        {"isBundable 0", "isBundable 0\n"},
        {"hasResponsePhysics 1\nhasPointPhysics 1", "hasResponsePhysics 1\nhasPointPhysics 1\n"},
        {"addToCollisionGroup 3\naddToCollisionGroup 8", "addToCollisionGroup 11\n"},
        {"physicsFrequency 2\ncenterOfMassOffset 0/-1/0",
         "physicsFrequency 2\ncenterOfMassOffset 0/-1/0\n"},
        {"damageMod 2\nangleMod 0.5\nspeedMod 0.1\nwaterDamageDelay 3",
         "damageMod 2\nangleMod 0.5\nspeedMod 0.1\nwaterDamageDelay 3\n"},
        {"timeToLiveAfterDeath 20", "timeToLiveAfterDeath 20\n"},
        {"fadeAtTimeToLiveAfterDeath 0", "fadeAtTimeToLiveAfterDeath 0\n"},
        // The fade start switches the fade on when it is read: the switch comes after it.
        {"timeToStartFadeAfterDeath 5\nfadeAtTimeToLiveAfterDeath 0",
         "timeToStartFadeAfterDeath 5\nfadeAtTimeToLiveAfterDeath 0\n"},
        {"timeToStartFadeAfterDeath 5", "timeToStartFadeAfterDeath 5\n"},
        {"resetWhenRemoved 1", "resetWhenRemoved 1\ncanBeRepairedAndDestroyed 1\n"},
        {"resetWhenRemoved 1\ncanBeRepairedAndDestroyed 0", "resetWhenRemoved 1\ncanBeRepairedAndDestroyed 0\n"},
        {"canBeRepairedAndDestroyed 1", "canBeRepairedAndDestroyed 1\n"},
        {"hpLostWhileUpSideDown 2\nhpLostWhileDamageFromWater 3",
         "hpLostWhileUpSideDown 2\nhpLostWhileDamageFromWater 3\n"},
        {"noCollisionAsDestroyed 1\ndestroyed 1\nstayAsDestroyed 1",
         "noCollisionAsDestroyed 1\ndestroyed 1\nstayAsDestroyed 1\n"},
        {"isPortalPassing 1\nportalPassingPosition 0/2/0", "isPortalPassing 1\nportalPassingPosition 0/2/0\n"},
        {"hpLostWhileDamageFromDeepWater 4\ndamageFromDeepWater 1\ndeepWaterLevel -1\ndeepWaterDamageDelay 2",
         "hpLostWhileDamageFromDeepWater 4\ndamageFromDeepWater 1\ndeepWaterLevel -1\ndeepWaterDamageDelay 2\n"},
        {"explosionRadius 5\nexplosionDamage 20\nexplosionMaterial 3\nexplosionForce 50\nexplosionForceMod 2\n"
         "explosionForceMax 100",
         "explosionRadius 5\nexplosionDamage 20\nexplosionMaterial 3\nexplosionForce 50\nexplosionForceMod 2\n"
         "explosionForceMax 100\n"},
    };
    int n = 0;
    for (const Case& c : cases) {
        // A name of its own gives each case a new template, so settings of earlier cases cannot
        // show up in its script.
        const std::string name = "t" + std::to_string(n++);
        SimpleObjectTemplate* t = makeSimpleTemplate(name);
        std::string expected, line;
        // Both texts leave out the "ObjectTemplate." in front, which is added line by line here
        // and for the expected text below. An empty expected text adds no line, which leaves just
        // the header.
        std::istringstream in(c.lines);
        while (std::getline(in, line))
            EXPECT_EQ(run("ObjectTemplate." + line), "") << line;
        std::istringstream lines(c.expected);
        while (std::getline(lines, line))
            expected += "ObjectTemplate." + line + "\n";
        // The whole script is compared, so an extra line or a changed order fails as well as a
        // line left out.
        EXPECT_EQ(scriptOf(t), "ObjectTemplate.create SimpleObject " + name + "\n" + expected) << c.lines;
    }
}

// Two things are checked: the script gives back its own lines in written form, and that form, run
// again, gives exactly itself.
TEST_F(SimpleObjectTemplateTest, AWrittenTemplateReadsBackTheSame) {
    makeTemplate("smoke");
    // The lines already stand in the order a template writes them, since the comparison is on the
    // whole text. A new saved setting belongs at its written place. The fade switch must come
    // after the fade start, which would turn it on again, and canBeRepairedAndDestroyed 0 after
    // resetWhenRemoved 1 for the same reason.
    const std::string text = R"(ObjectTemplate.create SimpleObject tank
ObjectTemplate.setNetworkableInfo tankInfo
ObjectTemplate.isNotSaveable 1
ObjectTemplate.attachToListener 1
ObjectTemplate.loadSoundScript tank.ssc
ObjectTemplate.mesh tank_hull
ObjectTemplate.hasMobilePhysics 1
ObjectTemplate.drag 0.5
ObjectTemplate.dragOffset 0/0.5/-1
ObjectTemplate.mass 1200
ObjectTemplate.inertiaModifier 2/1/1.5
ObjectTemplate.hasCollisionPhysics 1
ObjectTemplate.hasResponsePhysics 1
ObjectTemplate.hasDecalEmitter 1
ObjectTemplate.hasArmor 1
ObjectTemplate.hitPoints 80
ObjectTemplate.maxHitPoints 100
ObjectTemplate.material 12
ObjectTemplate.criticalDamage 20
ObjectTemplate.hpLostWhileCriticalDamage 0.5
ObjectTemplate.addArmorEffect 50 smoke 0/2/0
ObjectTemplate.addArmorEffect 0 none 0/0/0
ObjectTemplate.sinkInToLandAfterDeathSpeed 0.25
ObjectTemplate.damageFromWater 1
ObjectTemplate.grip c_PGFRollGrip
ObjectTemplate.aiTemplate tankAI
ObjectTemplate.hasDynamicShadow 1
ObjectTemplate.explosionRadius 25
ObjectTemplate.isBundable 0
ObjectTemplate.hasPointPhysics 1
ObjectTemplate.physicsFrequency 1
ObjectTemplate.addToCollisionGroup 6
ObjectTemplate.centerOfMassOffset 0/-0.5/0
ObjectTemplate.damageMod 1.5
ObjectTemplate.angleMod 0.25
ObjectTemplate.speedMod 0.1
ObjectTemplate.waterDamageDelay 2
ObjectTemplate.timeToLiveAfterDeath 30
ObjectTemplate.timeToStartFadeAfterDeath 25
ObjectTemplate.fadeAtTimeToLiveAfterDeath 0
ObjectTemplate.hpLostWhileUpSideDown 3
ObjectTemplate.hpLostWhileDamageFromWater 4
ObjectTemplate.resetWhenRemoved 1
ObjectTemplate.canBeRepairedAndDestroyed 0
ObjectTemplate.noCollisionAsDestroyed 1
ObjectTemplate.destroyed 1
ObjectTemplate.stayAsDestroyed 1
ObjectTemplate.isPortalPassing 1
ObjectTemplate.portalPassingPosition 0/1/0
ObjectTemplate.hpLostWhileDamageFromDeepWater 5
ObjectTemplate.damageFromDeepWater 1
ObjectTemplate.deepWaterLevel -2
ObjectTemplate.deepWaterDamageDelay 3
)";
    // loadSoundScript names tank.ssc alone; the listed path has the folder of the script that is
    // run.
    sound.scripts = {"vehicles/tank.ssc"};
    EXPECT_EQ(runScript("vehicles/tank.con", text), "");
    const std::string written = scriptOf(templates().getTemplate("tank"));
    std::string expected = text;
    // mesh is a short form that is written back as geometry with its kind in front. 29 is the
    // length of the text replaced and must change with it.
    expected.replace(expected.find("ObjectTemplate.mesh tank_hull"), 29, "ObjectTemplate.geometry MRMMesh:tank_hull");
    // The search is case-sensitive, so it finds the hitPoints line and not maxHitPoints, which has
    // a capital H.
    expected.replace(expected.find("hitPoints"), 9, "hitpoints");
    // The command is read under one name and written under another; 31 is the length of the
    // replaced text.
    expected.replace(expected.find("ObjectTemplate.attachToListener"), 31, "ObjectTemplate.setAttachToListener");
    EXPECT_EQ(written, asWrittenByThisBuild(expected));

    // Running the written lines again gives the same template.
    templates().deleteAll();
    // deleteAll took the smoke template away too, and the written armour effect names it.
    makeTemplate("smoke");
    // Another file name in the same folder, so that tank.ssc is still found beside it.
    EXPECT_EQ(runScript("vehicles/tank2.con", written), "");
    // Compared with the first written text and not with the source, because the short forms are
    // already gone from it.
    EXPECT_EQ(scriptOf(templates().getTemplate("tank")), written);
}

// The node depends on both switches and the response too, but not in the same way: point physics
// without mobile physics leaves the node static and still gives a point response.
TEST_F(SimpleObjectTemplateTest, ObjectsGetThePhysicsKindTheirTemplateAsksFor) {
    // The kind of node expected; the checks below derive the mobile and point flags and the
    // accepted settings from it.
    enum Node { Static, Point, Rigid };
    struct Case {
        const char* lines;
        Node node;
        unsigned int response;
    };
    // The four combinations of the two switches. With both on, point wins over the full rigid
    // kind.
    const Case cases[] = {
        {"", Static, CID_StaticResponsePhysics},
        {"hasPointPhysics 1", Static, CID_PointResponsePhysics},
        {"hasMobilePhysics 1", Rigid, CID_ResponsePhysics},
        {"hasMobilePhysics 1\nhasPointPhysics 1", Point, CID_PointResponsePhysics},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        SimpleObjectTemplate* t = makeSimpleTemplate("p" + std::to_string(n++));
        std::string line;
        std::istringstream in(c.lines);
        while (std::getline(in, line))
            run("ObjectTemplate." + line);
        // The same settings go to every kind, none of them at its default, so the checks below can
        // tell a setting that was taken from one that was passed over.
        for (const char* setting : {"drag 0.5", "dragOffset 1/2/3", "mass 4", "centerOfMassOffset 0/1/0",
                 "inertiaModifier 2/2/2", "grip 2", "addToCollisionGroup 6"})
            run(std::string("ObjectTemplate.") + setting);
        // Drops the calls of earlier cases, so the lists compared below hold this object's calls
        // alone.
        nodeManager.calls.clear();
        responseManager.calls.clear();
        SimpleObject* object = makeSimpleObject(t);
        IPhysicsNode* node = object->getPhysicsNode();
        IResponsePhysics* response = object->mResponsePhysics;
        // The node and the response are used through their pointers from here on, so the test must
        // stop if one is null.
        ASSERT_NE(node, nullptr);
        ASSERT_NE(response, nullptr);
        EXPECT_EQ(node->getIsMobile(), c.node != Static);
        EXPECT_EQ(node->getIsPoint(), c.node == Point);
        EXPECT_EQ(node->getCompositeObject(), object);
        // The object's dynamic flag goes with a mobile node, point or rigid.
        EXPECT_EQ((object->getFlags() & OFIsDynamic) != 0, c.node != Static);
        // A static node takes no settings; a point node no centre of mass and no inertia.
        EXPECT_EQ(node->getMass(), c.node == Static ? 1e12f : 4.0f);
        // Mass and drag reach both mobile kinds, so here point and rigid expect the same.
        EXPECT_EQ(node->getDrag(), c.node == Static ? 0.0f : 0.5f);
        EXPECT_EQ(node->getCenterOfMassOffset(), c.node == Rigid ? Vec3(0, 1, 0) : Vec3(0, 0, 0));
        EXPECT_EQ(node->getInertiaModifier(), c.node == Rigid ? Vec3(2, 2, 2) : Vec3(1, 1, 1));
        // The drag offset goes to the rigid node alone, although a point node does take the drag
        // itself.
        EXPECT_EQ(node->getDragOffset(), c.node == Rigid ? Vec3(1, 2, 3) : Vec3(0, 0, 0));
        using NodeCalls = decltype(nodeManager.calls);
        // A static node is not added to the manager, so its list of calls stays empty.
        EXPECT_EQ(nodeManager.calls, (c.node == Static ? NodeCalls{} : NodeCalls{{"add", node}}));
        EXPECT_EQ(response->getClassID(), c.response);
        EXPECT_EQ(response->getObject(), object);
        // Only the full kind keeps a grip.
        EXPECT_EQ(response->getPermanentGrip(), c.response == CID_ResponsePhysics ? 2 : 0);
        // The collision groups, unlike the grip, reach all three response kinds.
        EXPECT_EQ(response->getCollisionGroups(), 6u);
        // The response manager is told of the object and not of the response, and this also holds
        // for an object with a static node.
        EXPECT_EQ(responseManager.calls, (decltype(responseManager.calls){{"add", object}}));
        // The object's and the one it was made with.
        EXPECT_EQ(refCount(node), 2);
        EXPECT_EQ(refCount(response), 2);
        // Holds a reference of the test's own, so node and response are still there to be looked
        // at after the object is destroyed. The count of 1 below is this reference: the other two
        // have been given up.
        SmartPtr<IPhysicsNode> keptNode = addRefed(node);
        SmartPtr<IResponsePhysics> keptResponse = addRefed(response);
        object->immediateDestroy();
        EXPECT_EQ(refCount(node), 1);
        EXPECT_EQ(refCount(response), 1);
        // A static node is offered to the manager too, which passes it over.
        EXPECT_EQ(nodeManager.calls.back(), std::make_pair(std::string("remove"), node));
        EXPECT_EQ(responseManager.calls.back().first, "remove");
    }
}

// Making an object goes on after each report; the checks cover both the messages and what the
// object has afterwards.
TEST_F(SimpleObjectTemplateTest, MissingPartsAndManagersAreReported) {
    DebugCapture debug;
    SimpleObjectTemplate* loose = makeSimpleTemplate("loose");
    // An object that is not bundable and asks for no physics ends up without a node.
    run("ObjectTemplate.isBundable 0");
    run("ObjectTemplate.hasArmor 1");
    EXPECT_EQ(makeSimpleObject(loose)->getPhysicsNode(), nullptr);
    // A second object shows that the report comes for each object made and not once for each
    // template, which is why the message is expected twice.
    makeSimpleObject(loose);
    // With no node set there is nothing to add to the manager.
    EXPECT_TRUE(nodeManager.calls.empty());
    EXPECT_EQ(debug.errors(), (std::vector<std::string>{"Should not set PhysicsComponent but PhysicsNodeComponent!",
                                  "Should not set PhysicsComponent but PhysicsNodeComponent!"}));

    // Without the physics managers an object still gets its physics parts, which stay attached and
    // unlisted; without the material manager it gets no armour.
    debug.clear();
    // Empties the three manager slots before the object is made. The slot for the nodes is kept by
    // name because a manager is put into it further down.
    ScopedSlot noNodes(physicsNodeManager, nullptr);
    ScopedSlot noResponses(responsePhysicsManager, nullptr);
    ScopedSlot noMaterials(quor::tal2::world::materialManager, nullptr);
    SimpleObjectTemplate* mobile = makeSimpleTemplate("mobile");
    run("ObjectTemplate.hasMobilePhysics 1");
    run("ObjectTemplate.hasArmor 1");
    SimpleObject* object = makeSimpleObject(mobile);
    // The list is compared whole, so the order counts: node, then response, then armour.
    EXPECT_EQ(debug.errors(),
        (std::vector<std::string>{"No physicsNodeManager allocated.", "No responsePhysicsManager allocated.",
            "mem err: no armour for an object of mobile (no material manager)"}));
    ASSERT_NE(object->getPhysicsNode(), nullptr);
    EXPECT_TRUE(object->getPhysicsNode()->getIsMobile());
    EXPECT_EQ(object->mResponsePhysics->getClassID(), CID_ResponsePhysics);
    // The flag follows the template's mobile physics and does not depend on the node having been
    // added to a manager.
    EXPECT_TRUE(object->getFlags() & OFIsDynamic);
    // Removed once a manager exists, the never listed node leaves the manager's list as it was.
    SmartPtr<PhysicsNodeManager> manager(new PhysicsNodeManager());
    noNodes.set(manager);
    SmartPtr<FakePhysicsNode> listed(new FakePhysicsNode());
    // One listed node, so that a removal that took out the wrong entry would be noticed.
    manager->addPhysicsNode(listed);
    debug.clear();
    // Hands the manager a node it never had, which must pass without a report.
    object->immediateDestroy();
    EXPECT_TRUE(debug.errors().empty());
    // One update must step the listed node once; a count of 0 would mean that the destroy had
    // taken it off the list.
    manager->update(0.1f, 0, nullptr);
    EXPECT_EQ(listed->steps.size(), 1u);
    // Locals go in reverse order, so the node's pointer is gone before the manager's. The node is
    // therefore taken off the list first.
    manager->removePhysicsNode(listed);
}

// The effects are resolved with the first object. Later objects share the template's map, and
// records added after that do not change it.
TEST_F(SimpleObjectTemplateTest, TheArmourGetsTheTemplatesSettingsAndTheEffectsResolvedOnce) {
    IObjectTemplate* fire = makeTemplate("fire");
    IObjectTemplate* smoke = makeTemplate("smoke");
    SimpleObjectTemplate* tank = makeSimpleTemplate("tank");
    // Level 50 gets two effects, to show that they are kept together. Level 0 starts with NONE in
    // capitals and then gets a real template. Level 20 names a template that does not exist.
    for (const char* line : {"hasArmor 1", "hitPoints 30", "maxHitPoints 40", "damageMod 2", "criticalDamage 10",
             "explosionMaterial 7", "canBeRepairedAndDestroyed 1", "deepWaterDamageDelay 4",
             "addArmorEffect 50 fire 0/1/0", "addArmorEffect 50 smoke 0/2/0", "addArmorEffect 0 NONE 0/0/0",
             "addArmorEffect 20 nothing 0/0/0", "addArmorEffect 0 fire 0/0/0"})
        EXPECT_EQ(run(std::string("ObjectTemplate.") + line), "") << line;
    SimpleObject* first = makeSimpleObject(tank);
    // The armour is fetched next, so the test stops if the object got none.
    ASSERT_EQ(materials.armors.size(), 1u);
    FakeArmor& a = armor();
    EXPECT_EQ(a.object, first);
    // The address is compared: the armour uses the template's own map and not a copy.
    EXPECT_EQ(a.effects, &tank->getEffectMap());
    EXPECT_EQ(a.values["setMaxHitPoints"], 40.0f);
    EXPECT_EQ(a.values["setHitPoints"], 30.0f);
    EXPECT_EQ(a.values["setDamageMod"], 2.0f);
    EXPECT_EQ(a.values["setCriticalDamage"], 10.0f);
    EXPECT_EQ(a.values["setExplosionMaterial"], 7.0f);
    // All values are recorded as floats under the name of the setter, so a switch that is on reads
    // as 1.
    EXPECT_EQ(a.values["setCanBeRepairedAndDestroyed"], 1.0f);
    EXPECT_EQ(a.values["setDeepWaterDamageDelay"], 4.0f);
    // Not among the lines above: settings left at their default are handed to the armour as well.
    EXPECT_EQ(a.values["setSpeedMod"], 0.05f);
    // The number of different setters called. A setting newly passed to the armour has to raise
    // it.
    EXPECT_EQ(a.values.size(), 22u);
    EXPECT_EQ(refCount(&a), 2);  // the object's and the material manager's own
    EXPECT_TRUE(first->getFlags() & OFHasUpdate);

    // A reference, so the size checked after the second object is that of the live map.
    const DamageEffectMap& effects = tank->getEffectMap();
    // The levels 50 and 0. Level 20 gets no entry, because its only template was not found.
    ASSERT_EQ(effects.size(), 2u);
    ASSERT_NE(effects.at(50), nullptr);
    // Templates keep the order in which they were added, and positions run alongside them: index 1
    // is smoke with 0/2/0.
    EXPECT_EQ(effects.at(50)->mTemplates, (std::vector<IObjectTemplate*>{fire, smoke}));
    EXPECT_EQ(effects.at(50)->mPositions[1], Vec3(0, 2, 0));
    EXPECT_EQ(effects.at(0), nullptr);  // "none", and a later effect there keeps it so

    // Records added later are written but reach no armour.
    run("ObjectTemplate.addArmorEffect 10 smoke 0/0/0");
    // A second object gives the template a chance to resolve again; the map must still have its
    // two levels, without 10.
    makeSimpleObject(tank);
    EXPECT_EQ(effects.size(), 2u);
    // The script is made from the records and not from the resolved map, so the late line is in
    // it.
    EXPECT_NE(scriptOf(tank).find("ObjectTemplate.addArmorEffect 10 smoke 0/0/0\n"), std::string::npos);
    first->immediateDestroy();
    // The object has given up its reference, and the one the material manager holds is left.
    EXPECT_EQ(refCount(&a), 1);
}

}  // namespace
}  // namespace tarvos::test
