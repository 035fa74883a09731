// Bundles: the member list and its commands, the script lines that rebuild it, the child tree a bundle
// object gets, its input ids, member placements, and the parts that fly off when destroyed.
#include "tests/support/DebugCapture.h"
#include "tests/world/template/BaseTemplateTest.h"

#include "core/ConsoleObject.h"
#include "world/template/Bundle.h"
#include "world/template/BundleTemplate.h"
#include "world/template/BaseTemplateClasses.h"
#include "world/object/ObjectTree.h"

#include <algorithm>
#include <tuple>

namespace tarvos::test {
namespace {

// The comparison is exact, with no tolerance: a matrix that rounding left a hair away from the
// identity fails. It suits results that are expected to be the identity itself, not the outcome of
// a calculation.
bool isIdentity(const Mat4& m) {
    for (int i = 0; i < 16; ++i)
        if (m(i) != Mat4::getIdentity()(i))
            return false;
    return true;
}

// The helpers talk to whichever template is active in the console. Making a template activates it,
// so set and get reach the one made last, until another is made or "ObjectTemplate.active" names
// one.
class BundleTest : public BaseTemplateTest {
protected:
    BundleTemplate* makeBundleTemplate(const std::string& name) {
        return makeTemplateOf<BundleTemplate>(CID_BundleTemplate, name);
    }
    // Runs "ObjectTemplate." lines on the active template; each must succeed silently.
    void set(std::initializer_list<const char*> lines) {
        // The loop goes on after a failed line, so one run reports each line that printed
        // something. Later lines may then fail only because an earlier one did.
        for (const char* line : lines)
            EXPECT_EQ(run(std::string("ObjectTemplate.") + line), "") << line;
    }
    // Returns whatever the console prints: a value, an empty text for a command without a result,
    // or an error text. That is why tests also send setters through it and compare with "".
    std::string get(const std::string& line) { return run("ObjectTemplate." + line); }

    // The members' template names of an object's children, in child order, with their child ids.
    static std::string childrenOf(IObject* object) {
        std::string text;
        // Each entry ends in a space, so an object without children gives an empty text, and the
        // texts of several objects can be appended to each other.
        for (ICompositeObject* child = object->getChild(); child; child = child->getSibling())
            text += logName(child) + ":" + std::to_string(child->getChildId()) + " ";
        return text;
    }
};

// addTemplate makes the new member the one being edited, so the cases start at seat, member 1.
// They run in order on one template and each relies on the state the earlier ones left.
TEST_F(BundleTest, MemberCommandsAddressTheMemberBeingEditedUnlessGivenAnIndex) {
    makeBundleTemplate("jeep");
    set({"addTemplate wheel", "addTemplate seat"});
    struct Case {
        const char* line;
        const char* result;
    };
    // A trailing index addresses a member without making it the one being edited: after
    // "setPosition 5/5/5 1", a plain getPosition still reads wheel, 0/0/0. Indexes out of range
    // read as an empty name or a zero vector, and setting through them changes nothing.
    const Case cases[] = {
        {"getTemplate", "seat"},
        {"setPosition 1/2/3", ""},
        {"getPosition", "1/2/3"},
        {"getPosition 0", "0/0/0"},
        {"setActiveTemplate 2", ""},  // the count: ignored
        {"setActiveTemplate -1", ""},
        {"getTemplate", "seat"},
        {"setActiveTemplate 0", ""},
        {"getTemplate", "wheel"},
        {"setRotation 90/0/0", ""},
        {"getRotation", "90/0/0"},
        {"getRotation 1", "0/0/0"},
        {"setPosition 5/5/5 1", ""},
        {"getPosition 1", "5/5/5"},
        {"getPosition", "0/0/0"},
        {"getTemplate 7", ""},
        {"getTemplate -1", ""},
        {"getPosition 7", "0/0/0"},
        {"setPosition 9/9/9 7", ""},
        {"listTemplates", "0 wheel\n1 seat\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(get(c.line), c.result) << c.line;
    // The transformation is read from the template itself, to show that the commands reached the
    // matrix. Row 2 is forward and row 3 the position, which is still zero because the setPosition
    // lines with an index went to seat or to no member.
    const Mat4& wheel = static_cast<BundleTemplate*>(templates().getTemplate("jeep"))->getTransformation(0);
    EXPECT_NEAR(wheel(2, 0), 1.0f, 1e-6f);  // turned 90 degrees about up: forward points along x
    EXPECT_EQ(Vec3(wheel.at(3)), Vec3(0, 0, 0));
}

TEST_F(BundleTest, BundleCommandsActOnlyOnBundleTemplatesButSimpleOnesActOnBundlesToo) {
    makeSimpleTemplate("rock");
    // The command exists, but the active template is a plain one, so the console answers as if the
    // name were unknown.
    EXPECT_EQ(get("addTemplate wheel"), "Unknown object or method!");
    makeBundleTemplate("jeep");
    set({"mass 3", "addTemplate wheel"});
    EXPECT_EQ(get("mass"), "3");
    EXPECT_EQ(get("listTemplates"), "0 wheel\n");
}

TEST_F(BundleTest, TheMemberBeingEditedBelongsToItsTemplateAndStaysOnTheList) {
    BundleTemplate* a = makeBundleTemplate("a");
    set({"addTemplate a0", "addTemplate a1", "addTemplate a2"});
    makeBundleTemplate("b");
    set({"addTemplate b0", "addTemplate b1"});
    // Three additions leave a at index 2, while b's two leave b at index 1. If the index were
    // shared by the templates, a would report 1 here.
    EXPECT_EQ(a->getActiveMemberId(), 2);  // b's commands did not move a's
    // A template that becomes active again starts at its first member.
    EXPECT_EQ(run("ObjectTemplate.active a"), "");
    EXPECT_EQ(get("getTemplate"), "a0");
    set({"setActiveTemplate 2"});

    // Removing the member being edited: its successor, or the new last member, takes its place.
    set({"removeTemplate 2"});
    // With a0, a1 and a2 on the list and index 2 removed, there is no successor, so the index
    // drops to 1 and a1 is edited.
    EXPECT_EQ(get("getTemplate"), "a1");
    set({"setPosition 1/1/1"});
    // The position was set without an index, and reading it back at index 1 proves that the edit
    // went to a1 and not past the end of the list.
    EXPECT_EQ(get("getPosition 1"), "1/1/1");
    // Removing one before it keeps the same member.
    set({"removeTemplate 0"});
    // Taking out a0 moves a1 from index 1 to 0, and the index of the edited member has to drop
    // with it.
    EXPECT_EQ(get("getTemplate"), "a1");
    set({"removeTemplate 5", "removeTemplate -1", "removeTemplate 0"});
    // Removing index 5 or -1 changes nothing; removing 0 then takes the last member. An empty list
    // has index 0 and an empty name, so the next member added lands on a valid index.
    EXPECT_EQ(get("getTemplate"), "");
    EXPECT_EQ(a->getActiveMemberId(), 0);
    set({"addTemplate c", "addTemplate d", "clearTemplateList", "addTemplate e"});
    // After clearing, e gets index 0 and is the member being edited; nothing of c or d remains.
    EXPECT_EQ(get("listTemplates"), "0 e\n");
    EXPECT_EQ(get("getTemplate"), "e");
}

// The member lines carry no index. They rely on addTemplate making its member the edited one, so a
// member's settings must follow its own addTemplate line and come before the next.
TEST_F(BundleTest, TheScriptRebuildsTheMembersWithEverySetting) {
    // Settings left at their default have no line: part_a has no setRotation and part_c no
    // setPosition. The order of the lines within a member is part of the expected text.
    const std::string text = R"(ObjectTemplate.create Bundle turret
ObjectTemplate.mass 2
ObjectTemplate.setExplodePartAtDestroy 1
rem -------------------------------------
ObjectTemplate.addTemplate part_a
ObjectTemplate.setPosition 0/0.5/1.25
ObjectTemplate.addTemplate part_b
ObjectTemplate.setInputId 3
ObjectTemplate.setPosition 0/1.7/0
ObjectTemplate.setRotation 90/0/0
ObjectTemplate.addTemplate part_c
ObjectTemplate.setRotation 45/-20/10
ObjectTemplate.setRandomGeometries 3
rem -------------------------------------
)";
    expectScriptReadsBack("turret", text);
}

TEST_F(BundleTest, MemberPlacementsAreWrittenExactlyAndRotationsWithTheFewestDecimalsThatRebuildThem) {
    struct Case {
        Vec3 position;
        Vec3 angles;
        const char* line;  // after the addTemplate line
    };
    // A zero position or rotation yields no line, but a tiny one such as 0.00005 still does, in
    // exponent form. The angles must come back from the stored matrix as they went in, so 80 must
    // not be written as a neighbouring decimal.
    const Case cases[] = {
        {Vec3(0, 0, 0), Vec3(0, 0, 0), ""},
        {Vec3(0, 0.00005f, 0), Vec3(0, 0, 0), "ObjectTemplate.setPosition 0/5e-05/0\n"},
        {Vec3(1.23456f, -0.0004f, -1.2345f), Vec3(0, 0, 0), "ObjectTemplate.setPosition 1.23456/-0.0004/-1.2345\n"},
        {Vec3(0, 0, 0), Vec3(30, 80, 20), "ObjectTemplate.setRotation 30/80/20\n"},
        {Vec3(0, 0, 0), Vec3(12.3456f, -45, 0.0004f), "ObjectTemplate.setRotation 12.3456/-45/0.0004\n"},
        {Vec3(0, 0, 0), Vec3(180, 0, 0), "ObjectTemplate.setRotation 180/0/0\n"},
    };
    for (const Case& c : cases) {
        // Each round makes a template named "b" again, so the former one has to go first. Pointers
        // from the round before are dead after this.
        templates().deleteAll();
        BundleTemplate* bundle = makeBundleTemplate("b");
        bundle->addTemplate("m");
        bundle->setPosition(c.position, 0);
        bundle->setRotation(c.angles, 0);
        // The rem lines enclose the member list, and the settings of the single member stand
        // between its addTemplate line and the closing rem line.
        EXPECT_EQ(scriptOf(bundle),
            std::string("ObjectTemplate.create Bundle b\nrem -------------------------------------\n"
                        "ObjectTemplate.addTemplate m\n") +
                c.line + "rem -------------------------------------\n")
            << c.position << " " << c.angles;
    }
    templates().deleteAll();
    // Without members both rem lines are left out as well.
    EXPECT_EQ(scriptOf(makeBundleTemplate("empty")), "ObjectTemplate.create Bundle empty\n");
}

TEST_F(BundleTest, AScriptThatCannotBeWrittenWhollyFails) {
    BundleTemplate* bundle = makeBundleTemplate("b");
    bundle->addTemplate("first");
    bundle->addTemplate("second");
    const std::string full = scriptOf(bundle);
    // The limits stop the writer at different places: 10 inside the create line, which takes 31
    // characters with its line end, 40 inside the first rem line, 90 inside the first addTemplate
    // line, and the last one just short of the full text. A failure at any depth has to reach the
    // caller.
    for (unsigned int limit : {10u, 40u, 90u, static_cast<unsigned int>(full.size()) - 1}) {
        ScriptBuffer buffer(limit);
        EXPECT_FALSE(bundle->makeScript(buffer.stream())) << limit;
    }
}

TEST_F(BundleTest, ABundleObjectBuildsItsMembersObjectsBelowItInMemberOrder) {
    makeSimpleTemplate("barrel");
    makeSimpleTemplate("hatch");
    BundleTemplate* turret = makeBundleTemplate("turret");
    turret->addTemplate("barrel");
    turret->setPosition(Vec3(0, 0, 2), 0);
    turret->addTemplate("hatch");
    BundleTemplate* tank = makeBundleTemplate("tank");
    // No template of this name exists. The member keeps index 0 all the same, so turret stays
    // member 1, the index that the next two calls use.
    tank->addTemplate("missing");
    tank->addTemplate("turret");
    tank->setPosition(Vec3(0, 1, 0), 1);
    tank->setRotation(Vec3(90, 0, 0), 1);

    DebugCapture debug;
    auto* object = makeSimpleObject<Bundle>(tank);
    ASSERT_NE(object, nullptr);
    // A member that can't be found is reported and passed over; the object is still made and its
    // other members are built.
    EXPECT_EQ(debug.errors(), std::vector<std::string>{"tank addBundleChilds() template not found:missing"});
    // The child id is the index in the member list, not the position among the children. With
    // member 0 absent, the only child still has id 1, which is how it finds its placement in the
    // template.
    EXPECT_EQ(childrenOf(object), "turret:1 ");
    ICompositeObject* turretObject = object->getChild();
    EXPECT_EQ(childrenOf(turretObject), "barrel:0 hatch:1 ");
    // The barrel sits 2 ahead of the turret, which is turned to face x and raised by 1.
    object->setAbsolutePosition(Pos3(10, 0, 0));
    // Worked through: (0,0,2) turned 90 degrees becomes (2,0,0), the turret's own place adds
    // (0,1,0), and the tank stands at (10,0,0), which gives (12,1,0).
    const Pos3 barrel = turretObject->getChild()->getAbsolutePosition();
    EXPECT_NEAR(barrel.x, 12.0f, 1e-5f);
    EXPECT_NEAR(barrel.y, 1.0f, 1e-5f);
    EXPECT_NEAR(barrel.z, 0.0f, 1e-5f);
    EXPECT_TRUE(turretObject->getChild()->getFlags() & OFIsVisible);  // initialised when attached

    // Each child finds its member's placement in its parent's template.
    EXPECT_EQ(static_cast<Bundle*>(turretObject)->getBundleTransformation()(3, 1), 1.0f);
    EXPECT_TRUE(isIdentity(object->getBundleTransformation()));  // a root
    // The holder takes children but has no member list, so a child id can't be looked up in it and
    // the identity is returned.
    PlayerObject* holder = makeObject(makeTemplate("holder"));
    auto* loose = makeSimpleObject<Bundle>(turret);
    holder->addChild(loose);
    EXPECT_TRUE(isIdentity(loose->getBundleTransformation()));  // the parent is no bundle
}

TEST_F(BundleTest, MembersWithRandomGeometriesTakeTheVariantsInTurn) {
    for (const char* name : {"tree1", "tree2", "tree3"})
        makeSimpleTemplate(name);
    BundleTemplate* grove = makeBundleTemplate("grove");
    grove->addTemplate("tree");
    grove->setRandomGeometries(3, 0);
    // The counter is static and shared by all bundles, so it keeps its value between tests. It is
    // set here to make the sequence predictable.
    BundleTemplate::m_randomGeometriesCounter = 1;
    std::string used;
    for (int i = 0; i < 4; ++i)
        used += childrenOf(makeSimpleObject(grove));
    // A counter of 1 picks tree2, then come tree3, the wrap to tree1, and tree2 again. The child
    // id stays 0, as each variant stands for the same member.
    EXPECT_EQ(used, "tree2:0 tree3:0 tree1:0 tree2:0 ");

    // A missing variant is reported under the member's own name.
    grove->setRandomGeometries(4, 0);
    // With four variants a counter of 3 picks tree4, which has no template. No other variant is
    // tried in its place, so the object gets no child.
    BundleTemplate::m_randomGeometriesCounter = 3;
    DebugCapture debug;
    EXPECT_EQ(childrenOf(makeSimpleObject(grove)), "");
    EXPECT_EQ(debug.errors(), std::vector<std::string>{"grove addBundleChilds() template not found:tree"});
}

TEST_F(BundleTest, TheInputIdReachesEveryMemberObjectOfTheTree) {
    makeSimpleTemplate("gun");
    BundleTemplate* turret = makeBundleTemplate("turret");
    turret->addTemplate("gun");
    turret->addTemplate("gun");
    // The id belongs to the second member, not to the gun template, which both members and the
    // tank share.
    turret->setInputId(5, 1);
    BundleTemplate* tank = makeBundleTemplate("tank");
    tank->addTemplate("turret");
    tank->addTemplate("gun");
    auto* object = makeSimpleObject<Bundle>(tank);
    PlayerObject* extra = makeObject(makeTemplate("flag"));
    // This child is attached by hand and comes from no member of the tank; it keeps its 9 when the
    // tank's id is set.
    object->addChild(extra);
    extra->setInputId(9);

    object->setInputId(2);
    std::vector<int> ids;
    std::vector<IObject*> all;
    // The list starts with the object itself and goes down into each child before its next
    // sibling. The expected ids depend on that order.
    getChilds(object, all);
    for (IObject* o : all)
        ids.push_back(o->getInputId());
    // tank, turret, its two guns (the second with its member's own id), the tank's gun, the extra child
    EXPECT_EQ(ids, (std::vector<int>{2, 2, 2, 5, 2, 9}));
}

TEST_F(BundleTest, ADestroyedPartFliesOffWhenItsTemplateSaysSo) {
    makeSimpleTemplate("hull");
    BundleTemplate* wing = makeBundleTemplate("wing");
    // Gives each wing an armour component, which the test reaches as armor(n), counted from 0 in
    // the order the wings are made.
    wing->settings().hasArmor = true;
    wing->settings().hasMobilePhysics = true;  // a part that flies off takes a speed
    BundleTemplate* plane = makeBundleTemplate("plane");
    plane->addTemplate("hull");
    plane->addTemplate("wing");
    plane->setPosition(Vec3(3, 0, 0), 1);
    // The armour's message that the part is destroyed; n: the part's armour.
    auto destroyed = [&](Bundle* part, std::size_t n, bool explode, bool armorSending) {
        // The flag is on the template, so it holds for every wing object at once; the armour's
        // sending state belongs to one part.
        wing->setExplodePartAtDestroy(explode);
        armor(n).sending = armorSending;
        part->handleMessage(TemplateMessage(kArmorMessageDestroyed), nullptr);
    };

    auto* object = makeSimpleObject<Bundle>(plane);
    object->setAbsolutePosition(Pos3(0, 10, 0));
    auto* part = static_cast<Bundle*>(object->getChild()->getSibling());
    destroyed(part, 0, false, true);
    destroyed(part, 0, true, false);
    // One of the two conditions was missing each time: first the template's flag, then the
    // armour's sending state. The part has to stay attached unless both hold.
    EXPECT_EQ(part->getParent(), object);

    destroyed(part, 0, true, true);
    EXPECT_EQ(part->getParent(), nullptr);
    // Off its parent the part is the root of its own tree, and it must carry the update flag
    // itself.
    EXPECT_TRUE(part->getFlags() & OFHasUpdate);
    EXPECT_TRUE(part->getIsDestroyed());
    IPhysicsNode& node = *part->getPhysicsNode();
    // The direction is the part's offset from the parent, with twice the parent's bounding radius
    // as height, scaled to a speed of 10. With a radius of 2 it would be (3,4,0), of length 5,
    // giving (6,8,0). The parent's own height of 10 does not enter into it.
    Vec3 expected(3, 2 * object->getBoundingRadius(), 0);
    expected.normalize();
    expected *= 10.0f;
    EXPECT_NEAR(node.getPositionalSpeed().x, expected.x, 1e-4f);
    EXPECT_NEAR(node.getPositionalSpeed().y, expected.y, 1e-4f);
    EXPECT_NEAR(node.getPositionalSpeed().z, 0.0f, 1e-6f);
    EXPECT_EQ(node.getRotationalSpeed(), Vec3(0, 0, 0));

    // A part without a physics node is detached but given no speed.
    auto* second = makeSimpleObject<Bundle>(plane);
    // Each plane makes three objects, itself, its hull and its wing, so this second wing is the
    // sixth object, the id6 of the message below. It is also the second armour, hence the 1 passed
    // to destroyed.
    auto* bare = static_cast<Bundle*>(second->getChild()->getSibling());
    // Taken off by hand, the node still has the reference it was made with: the test drops that.
    SmartPtr<IPhysicsNode> made(bare->getPhysicsNode());
    bare->setComponent(IID_IPhysicsNode, nullptr);
    DebugCapture debug;
    destroyed(bare, 1, true, true);
    EXPECT_EQ(bare->getParent(), nullptr);
    // Reported by the tree as the part leaves it, then by the part.
    EXPECT_EQ(debug.errors(), std::vector<std::string>(2, "No physicsNodeComp!: id6 (wing) has no physics node"));
}

TEST_F(BundleTest, TheBundleRotationalAndCameraCommandsFollowTheSimpleOnesInTableOrder) {
    // name, kind, result, first argument (properties and methods with arguments)
    const std::vector<std::tuple<const char*, int, const char*, const char*>> rows = {
        {"listTemplates", 0, "std::string", nullptr},
        {"clearTemplateList", 0, "void", nullptr},
        {"getTemplate", 0, "std::string", "int"},
        {"addTemplate", 0, "void", "std::string"},
        {"removeTemplate", 0, "void", "int"},
        {"setActiveTemplate", 0, "void", "int"},
        {"setRandomGeometries", 0, "void", "int"},
        {"setPosition", 0, "void", "Math::Vec3"},
        {"setRotation", 0, "void", "Math::Vec3"},
        {"getPosition", 0, "Math::Vec3", "int"},
        {"getRotation", 0, "Math::Vec3", "int"},
        {"setExplodePartAtDestroy", 0, "void", "bool"},
        {"setInputId", 0, "void", "int"},
        {"minRotation", 1, "Math::Vec3", "Math::Vec3"},
        {"maxRotation", 1, "Math::Vec3", "Math::Vec3"},
        {"PivotPosition", 1, "Math::Vec3", "Math::Vec3"},
        {"maxSpeed", 1, "Math::Vec3", "Math::Vec3"},
        {"acceleration", 1, "Math::Vec3", "Math::Vec3"},
        {"continousRotationSpeed", 1, "Math::Vec3", "Math::Vec3"},
        {"inputToYaw", 1, "int", "int"},
        {"inputToPitch", 1, "int", "int"},
        {"inputToRoll", 1, "int", "int"},
        {"automaticReset", 1, "bool", "bool"},
        {"rememberExcessInput", 1, "bool", "bool"},
        {"lesserYawAtSpeed", 1, "float", "float"},
        {"automaticYawStabilization", 1, "bool", "bool"},
        {"automaticPitchStabilization", 1, "bool", "bool"},
        {"setHasTarget", 0, "void", "bool"},
        {"pcoId", 1, "int", "int"},
        {"cameraId", 1, "int", "int"},
        {"CVMInside", 1, "bool", "bool"},
        {"CVMChase", 1, "bool", "bool"},
        {"CVMFrontChase", 1, "bool", "bool"},
        {"CVMFlyBy", 1, "bool", "bool"},
        {"CVMTrace", 1, "bool", "bool"},
        {"CVMExternTrace", 1, "bool", "bool"},
        {"toggleMouseLook", 1, "bool", "bool"},
        {"outsideHudOffset", 1, "Vec3", "Vec3"},
    };
    const ConsoleObjectList& bindings = baseTemplateCommands();
    // The search gives the row offset: from listTemplates on, the rows are compared by position. A
    // command added, dropped or moved within this stretch makes the rows after it fail too.
    const auto first = std::find_if(bindings.begin(), bindings.end(),
        [](const ConsoleObject* b) { return std::string(b->getFunctionName()) == "listTemplates"; });
    // Has to be an ASSERT, since the loop would otherwise index past the end. It also covers a
    // missing listTemplates, where first equals end and the difference is 0.
    ASSERT_GE(bindings.end() - first, static_cast<long>(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& [name, kind, result, arg] = rows[i];
        const ConsoleObject& b = *first[static_cast<long>(i)];
        SCOPED_TRACE(name);
        EXPECT_STREQ(b.getObjectName(), "objectTemplate");
        EXPECT_STREQ(b.getFunctionName(), name);
        // Kind 0 stands for a method that is called, 1 for a property that is read and set under
        // one name.
        EXPECT_EQ(b.getType(), kind);
        EXPECT_EQ(b.getAccess(), 2u);
        EXPECT_TRUE(b.isDynamic());
        EXPECT_STREQ(b.getReturnType(), result);
        // Rows with a null argument take none, so there is no first argument type to ask for.
        if (arg) {
            EXPECT_STREQ(b.getArgType(0), arg);
        }
    }
}

}  // namespace
}  // namespace tarvos::test
