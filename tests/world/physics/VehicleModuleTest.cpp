// The vehicle component module: the five part templates by type name and class id, the physics nodes
// their objects get and give back, the engine-type constants and the text forms of the engine type and
// the heat-bar colour.
#include "core/ClassManager.h"
#include "io/api/Console.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/RefCount.h"
#include "tests/world/template/BaseTemplateTest.h"
#include "world/object/ObjectPools.h"
#include "world/physics/EngineTemplate.h"
#include "world/physics/EngineType.h"
#include "world/physics/FloatingBundleTemplate.h"
#include "world/physics/LandingGearTemplate.h"
#include "world/api/WorldModules.h"
#include "world/physics/SpringTemplate.h"
#include "world/physics/WingTemplate.h"

#include <map>
#include <sstream>

namespace tarvos::test {
namespace {

// One expected row per part kind: the name scripts create it by, and the id and full class name
// the module must report for it.
struct PartKind {
    const char* typeName;
    unsigned int classId;
    const char* className;
};
// The rows stand in the order in which the module lists its classes, because the first test
// compares the two lists index by index. A new kind belongs at the matching place, not simply at
// the end.
const PartKind kKinds[] = {
    {"Engine", 38006, "quor.tal2.world.ObjectTemplate.Engine"},
    {"FloatingBundle", 38008, "quor.tal2.world.ObjectTemplate.FloatingBundle"},
    {"Spring", 38017, "quor.tal2.world.ObjectTemplate.Spring"},
    {"Wing", 38019, "quor.tal2.world.ObjectTemplate.Wing"},
    {"LandingGear", 38062, "quor.tal2.world.ObjectTemplate.LandingGear"},
};

class VehicleModuleTest : public BaseTemplateTest {
protected:
    // The module is registered before it is initialised. The destructor closes it while the base
    // fixture, and with it the class manager, still exists.
    VehicleModuleTest() {
        classManager->registerServer(mModule);
        EXPECT_TRUE(mModule->init());
    }
    ~VehicleModuleTest() override { EXPECT_TRUE(mModule->close()); }

    // A vehicle whose one member is a part of the type; the part.
    IObject* mountPart(const char* typeName) {
        // The names are derived from the type, so one test can mount several kinds in turn without
        // a clash: "Wing" gives the part template "partWing" and the vehicle template "vWing".
        run(std::string("ObjectTemplate.create ") + typeName + " part" + typeName);
        BundleTemplate* vehicleTemplate =
            makeTemplateOf<BundleTemplate>(CID_BundleTemplate, std::string("v") + typeName);
        vehicleTemplate->addTemplate(std::string("part") + typeName);
        // Set before the object is made from the template; the node test reads a speed off the
        // vehicle's physics node afterwards.
        vehicleTemplate->settings().hasMobilePhysics = true;
        mVehicle = makeSimpleObject<Bundle>(vehicleTemplate);
        return mVehicle->getChild();
    }

    SmartPtr<IModule> mModule{newObjTemplVehicleModule()};
    // Replaced by each mountPart call. Once a test has destroyed the vehicle, the pointer is not
    // to be used until the next mount.
    Bundle* mVehicle = nullptr;
};

TEST_F(VehicleModuleTest, ScriptsCreateEachPartKindByItsTypeName) {
    std::vector<ClassRegInfo> classes;
    mModule->getClassList(classes);
    // Stops the test on a mismatch, since the loop indexes kKinds by the size of the other list
    // and a sixth class would read past its end.
    ASSERT_EQ(classes.size(), std::size(kKinds));
    for (std::size_t i = 0; i < classes.size(); ++i) {
        const PartKind& kind = kKinds[i];
        EXPECT_EQ(classes[i].classId, kind.classId);
        EXPECT_EQ(classes[i].name, kind.className);
        const std::string name = std::string("my") + kind.typeName;
        // The create command answers with the new template's name, so "ObjectTemplate.create
        // Engine myEngine" returns "myEngine".
        EXPECT_EQ(run("ObjectTemplate.create " + std::string(kind.typeName) + " " + name), name);
        IObjectTemplate* made = templates().getTemplate(name);
        ASSERT_NE(made, nullptr) << kind.typeName;
        EXPECT_EQ(made->getClassID(), kind.classId);
    }
    // The module registers "Bundle" as well.
    EXPECT_EQ(run("ObjectTemplate.create Bundle body"), "body");
}

TEST_F(VehicleModuleTest, APartTemplateIsItselfForItsOwnAndItsBasesIdsOnly) {
    struct Case {
        const char* typeName;
        unsigned int asked;
        bool itself;
    };
    // Ids of both sorts are asked for: 38006, 38019 and 38062 are kinds' own ids, while 38001,
    // 38013 and 38014 belong to bases. Engine and LandingGear answer to 38013 but Spring does not,
    // so the kinds don't all share the same bases.
    const Case cases[] = {{"Engine", 38001, true}, {"Engine", 38013, true}, {"Engine", 38014, true},
        {"Engine", 38006, true}, {"Engine", 38019, false}, {"Spring", 38001, true}, {"Spring", 38013, false},
        {"LandingGear", 38013, true}, {"Wing", 38062, false}};
    for (const Case& c : cases) {
        run(std::string("ObjectTemplate.create ") + c.typeName + " t");
        IObjectTemplate* made = templates().getTemplate("t");
        EXPECT_EQ(made->queryImplementation(c.asked), c.itself ? made : nullptr) << c.typeName << " " << c.asked;
        // Frees the name "t" for the next case, which would otherwise meet the template of the
        // previous kind. The pointer in made is dead from here on.
        templates().deleteAll();
    }
}

TEST_F(VehicleModuleTest, EachPartGetsItsKindsNodeListedAndGivesItBack) {
    struct Case {
        const char* typeName;
        bool ownNode;  // else the rotational bundle's (static, by its template's settings)
        bool fixed;    // a speed added at the part reaches the vehicle
    };
    const Case cases[] = {{"Engine", true, true}, {"FloatingBundle", true, true}, {"Wing", true, true},
        {"Spring", true, false}, {"LandingGear", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typeName);
        // The recorder keeps calls from earlier cases, including the removal of the last vehicle's
        // nodes, and the list is compared as a whole below.
        nodeManager.calls.clear();
        IObject* part = mountPart(c.typeName);
        IPhysicsNode* node = part->getPhysicsNode();
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->getCompositeObject(), part);
        EXPECT_EQ(node->getIsMobile(), c.ownNode);
        // The kind's own node knows the part's template.
        const IObjectTemplate* known = nullptr;
        // At most one cast is expected to fit. For the landing gear none does, so known stays
        // null, which is what the check below expects of a part without its own node.
        if (auto* engine = dynamic_cast<PhysicsEngine*>(node))
            known = engine->getEngineTemplate();
        else if (auto* floating = dynamic_cast<PhysicsFloatingBundle*>(node))
            known = floating->getFloatingBundleTemplate();
        else if (auto* wing = dynamic_cast<PhysicsWing*>(node))
            known = wing->getWingTemplate();
        else if (auto* spring = dynamic_cast<PhysicsSpring*>(node))
            known = spring->getSpringTemplate();
        EXPECT_EQ(known, c.ownNode ? part->getTemplate() : nullptr);
        // The vehicle's node and the part's own (the landing gear's a static one, not listed).
        using Calls = decltype(nodeManager.calls);
        Calls added{{"add", mVehicle->getPhysicsNode()}};
        if (c.ownNode)
            added.emplace_back("add", node);
        // Comparing whole lists also fixes the order, vehicle before part, and rules out
        // additional calls.
        EXPECT_EQ(nodeManager.calls, added);

        node->addSpeedAtAbsolutePosition(Pos3(0, 0, 0), Vec3(0, 1, 0));
        EXPECT_EQ(mVehicle->getPhysicsNode()->getPositionalSpeed(), c.fixed ? Vec3(0, 1, 0) : Vec3(0, 0, 0));

        // Holds the node past the vehicle's destruction; without this reference the checks below
        // could read a freed node. It is also the one reference that the count of 1 stands for.
        SmartPtr<IPhysicsNode> kept = addRefed(node);
        mVehicle->immediateDestroy();
        EXPECT_EQ(refCount(node), 1);  // the object's and the creation reference are gone
        // Exactly one removal is expected for every kind, even for the landing gear's node, which
        // was never added.
        EXPECT_EQ(std::count(nodeManager.calls.begin(), nodeManager.calls.end(),
                      std::make_pair(std::string("remove"), node)),
            1);
    }
}

TEST_F(VehicleModuleTest, WithoutTheObjectPoolAPartTemplateMakesNoObject) {
    run("ObjectTemplate.create Wing w");
    IObjectTemplate* wing = templates().getTemplate("w");
    releaseObjectPools();
    DebugCapture debug;
    EXPECT_EQ(wing->createObject(), nullptr);
    EXPECT_EQ(debug.errors().size(), 1u);
    // Searching backwards from position 0 can only match at the very start, so this tests for a
    // prefix.
    EXPECT_EQ(debug.errors().at(0).rfind("mem err", 0), 0u);
    // Puts the pools back before the fixture is torn down, undoing the release above.
    createObjectPools();
}

TEST_F(VehicleModuleTest, TheEngineTypesAreConstantsAndWrittenByTheirNames) {
    std::map<std::string, std::string> constants;
    std::istringstream listing(io::mainConsole->listConstants("c_ET"));
    // The listing is read as pairs of words; the loop ends when a full pair can no longer be read.
    for (std::string name, value; listing >> name >> value;)
        constants[name] = value;
    // A map makes the listing's order irrelevant, yet a missing, extra or renumbered constant
    // still fails.
    EXPECT_EQ(constants, (std::map<std::string, std::string>{{"c_ETPlane", "1"}, {"c_ETCar", "2"}, {"c_ETTank", "6"},
                             {"c_ETShip", "9"}, {"c_ETRocket", "17"}, {"c_ETTorpedo", "25"}}));
    // Values between or outside the named ones, such as 4 or -1, write nothing, leaving the line
    // ending in the space after the property name.
    const std::pair<int, const char*> names[] = {{1, "c_ETPlane"}, {2, "c_ETCar"}, {6, "c_ETTank"}, {9, "c_ETShip"},
        {17, "c_ETRocket"}, {25, "c_ETTorpedo"}, {0, ""}, {4, ""}, {-1, ""}};
    for (const auto& [value, name] : names) {
        std::ostringstream out;
        out << "ObjectTemplate.engineType " << EngineType(value);
        EXPECT_EQ(out.str(), std::string("ObjectTemplate.engineType ") + name) << value;
    }
}

TEST_F(VehicleModuleTest, AnyWordReadsAsAHeatBarColourRedUnlessItNamesAnother) {
    // Letters count in either case, and each colour has two digits: 1 and 5 both give green, 5.
    // The whole word must match, so "green" is not taken for "g" and falls back to red, 4.
    const std::pair<const char*, int> words[] = {{"r", 4}, {"R", 4}, {"0", 4}, {"4", 4}, {"g", 5}, {"G", 5}, {"1", 5},
        {"5", 5}, {"b", 6}, {"B", 6}, {"2", 6}, {"6", 6}, {"x", 4}, {"7", 4}, {"green", 4}, {"", 4}};
    for (const auto& [word, colour] : words) {
        std::istringstream in(word);
        // Starting from blue shows that the fallback is really assigned: if reading the empty text
        // left the variable alone, it would hold 6 instead of 4.
        heatBarType type = HBTBlue;
        in >> type;
        EXPECT_EQ(type, colour) << "'" << word << "'";
    }
    // One word is read; the rest stays.
    std::istringstream in("b 1");
    heatBarType first, second;
    in >> first >> second;
    EXPECT_EQ(first, HBTBlue);
    EXPECT_EQ(second, HBTGreen);
}

}  // namespace
}  // namespace tarvos::test
