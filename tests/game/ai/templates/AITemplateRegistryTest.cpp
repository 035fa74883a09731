// AI templates and their registries: the console's answers, the kind of AI object a template makes and the
// parts it gives it, shared plug-in templates, the script files in use, and templates that outlive a reset
// of their registry while objects made from them live.
#include "tests/fakes/FakeConsole.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/RefCount.h"
#include "tests/support/ScopedSlot.h"

#include "core/ClassManager.h"
#include "game/api/GameModules.h"
#include "game/ai/AILifetime.h"
#include "game/ai/api/AISingletons.h"
#include "game/ai/templates/AITemplateControlInfo.h"
#include "game/ai/templates/AITemplatePlugIns.h"
#include "game/ai/templates/AITemplateRegistry.h"
#include "game/ai/templates/KitTemplateRegistry.h"
#include "game/ai/templates/WeaponTemplateRegistry.h"
#include "game/ai/world/AIObjectControlInfo.h"
#include "game/ai/world/AIObjectKinds.h"
#include "game/ai/world/AIObjectPhysical.h"
#include "game/ai/world/AIObjectUnit.h"

#include <gtest/gtest.h>

namespace tarvos::test::ai_templates {
namespace {

using namespace quor::gw::ai;
using quor::tal2::SmartPtr;

// Drives the AI template registries through the calls the console uses, then checks the templates,
// AI objects and reference counts that come out. A plug-in is created under a name in one
// registry, added by that name to the active template of the other, and turned into a part when
// the template creates an object. The fixture never hands one registry to the other; they meet
// through the global manager slots it fills. Order matters throughout: a plug-in must exist, and a
// template must be active, before the one can be added to the other.
class AITemplateRegistryTest : public ::testing::Test {
protected:
    SmartPtr<AITemplatePlugInRegistry> plugIns{new AITemplatePlugInRegistry()};
    SmartPtr<AITemplateRegistry> templates{new AITemplateRegistry()};
    ScopedSlot<AITemplatePlugInManager*> plugInSlot{aiTemplatePlugInManager, plugIns.get()};
    ScopedSlot<AITemplateManager*> templateSlot{aiTemplateManager, templates.get()};
    DebugCapture debug;
};

TEST_F(AITemplateRegistryTest, TheRegistriesAnswerTheConsoleInTheirOwnWords) {
    struct Step {
        // Lambdas without captures convert to this plain function pointer, so every row gets both
        // registries as arguments and uses the one it needs.
        std::string (*run)(AITemplateRegistry&, AITemplatePlugInRegistry&);
        std::string answer;
        std::string active;  // the AI template registry's active name afterwards
    };
    // The rows share both registries and run in order, so each depends on those before it. The
    // second takes the name 'legs', which the third then finds in use even for another type. The
    // fourth fails because type names are case-sensitive. Creating 'jeep AI' a second time clears
    // the active name, so the last row has no template to add to, although the first 'jeep AI'
    // still exists.
    const Step steps[] = {
        {[](AITemplateRegistry& t, AITemplatePlugInRegistry&) { return t.addPlugIn("legs"); },
            "Error: No active template", ""},
        {[](AITemplateRegistry&, AITemplatePlugInRegistry& p) { return p.create("Mobile", "legs"); },
            "AITemplatePlugIn 'legs' successfully created", ""},
        {[](AITemplateRegistry&, AITemplatePlugInRegistry& p) { return p.create("Physical", "legs"); },
            "Error: TemplatePlugIn 'legs' already exists", ""},
        {[](AITemplateRegistry&, AITemplatePlugInRegistry& p) { return p.create("mobile", "wheels"); },
            "TemplatePlugIn type 'mobile' doesn't exist", ""},
        {[](AITemplateRegistry& t, AITemplatePlugInRegistry&) { return t.create("jeep AI"); },
            "AITemplate 'jeep AI' successfully created", "jeep AI"},
        {[](AITemplateRegistry& t, AITemplatePlugInRegistry&) { return t.addPlugIn("wheels"); },
            "AITemplatePlugIn 'wheels' doesn't exist", "jeep AI"},
        {[](AITemplateRegistry& t, AITemplatePlugInRegistry&) { return t.addPlugIn("legs"); },
            "Successfully added plugin legs", "jeep AI"},
        {[](AITemplateRegistry& t, AITemplatePlugInRegistry&) { return t.create("jeep AI"); },
            "Error: Template 'jeep AI' already exists", ""},
        {[](AITemplateRegistry& t, AITemplatePlugInRegistry&) { return t.addPlugIn("legs"); },
            "Error: No active template", ""},
    };
    for (const Step& step : steps) {
        EXPECT_EQ(step.run(*templates, *plugIns), step.answer);
        EXPECT_EQ(templates->getActive(), step.active) << step.answer;
    }
    // Only the two duplicate names reach the debug output, without the console's "Error: " prefix;
    // the other refusals are told to the console alone.
    EXPECT_EQ(debug.errors(),
        (std::vector<std::string>{"TemplatePlugIn 'legs' already exists", "Template 'jeep AI' already exists"}));
    EXPECT_EQ(plugIns->getActive(), "") << "the unknown type left none active";
    EXPECT_EQ(plugIns->getTemplatePlugIn("wheels"), nullptr) << "and the name free";
    templates->setActive("jeep AI");
    EXPECT_EQ(templates->getActiveTemplate(), templates->getTemplate("jeep AI"));
    // An unknown name doesn't leave the previous template active: there is no active template
    // until a known name is set.
    templates->setActive("tank AI");
    EXPECT_EQ(templates->getActiveTemplate(), nullptr);
}

TEST_F(AITemplateRegistryTest, EachConsoleTypeNameMakesItsKind) {
    struct Kind {
        const char* type;
        int id, templateKind;
    };
    // The id is also the slot a plug-in takes in a template. Both control-info types share slot 5
    // and differ only in their template kind, 0 or 1.
    for (const Kind& k : {Kind{"Cover", 0, 0}, Kind{"Physical", 1, 0}, Kind{"Mobile", 2, 0}, Kind{"Unit", 3, 0},
             Kind{"Armament", 4, 0}, Kind{"ControlInfo", 5, 0}, Kind{"ControlInfo3d", 5, 1}}) {
        plugIns->create(k.type, k.type);
        // The assertion stops the test before the lines below go through a null pointer.
        ASSERT_NE(plugIns->getActiveTemplatePlugIn(), nullptr) << k.type;
        EXPECT_EQ(plugIns->getActiveTemplatePlugIn(), plugIns->getTemplatePlugIn(k.type));
        EXPECT_EQ(plugIns->getActiveTemplatePlugIn()->getId(), k.id) << k.type;
        EXPECT_EQ(plugIns->getActiveTemplatePlugIn()->getTemplateKind(), k.templateKind) << k.type;
    }
}

TEST_F(AITemplateRegistryTest, AddTypeSetsOnlyTheBitsOfAMask) {
    templates->create("hut");
    AITemplateImpl& hut = *templates->getActiveTemplate();
    // Starting with bit 4 set shows both a stray bit being added and an existing one being lost.
    hut.setTypes(0x10);
    // Shifting a 32-bit value by a negative count, or by 32 or more, is undefined in C++, so these
    // types have to be turned away before the shift.
    for (int outside : {-1, 32, 40})
        hut.addType(outside);
    EXPECT_EQ(hut.getTypes(), 0x10);
    hut.addType(0);
    hut.addType(31);
    // 0x10 with bits 0 and 31 added is 0x80000011. Bit 31 makes the int negative, hence the
    // unsigned comparison.
    EXPECT_EQ(static_cast<unsigned int>(hut.getTypes()), 0x80000011u);
}

// Each instance is an ordinary function, so the table below can hold one per expected class. A
// null object counts as not of the kind.
template <class Kind>
bool isKind(AIObject* made) {
    return dynamic_cast<Kind*>(made) != nullptr;
}

TEST_F(AITemplateRegistryTest, TheTemplatesFlagsChooseTheObjectsKind) {
    struct Case {
        bool secondary, commonKnowledge;
        bool (*is)(AIObject*);
    };
    templates->create("thing");
    AITemplateImpl& thing = *templates->getActiveTemplate();
    // Only a distinct address is needed. No IObject lives there, so a call through the pointer
    // would be undefined; creating the AI object must do no more than store it.
    int object = 0;
    auto* world = reinterpret_cast<quor::tal2::world::IObject*>(&object);  // only passed on
    for (const Case& c :
        {Case{false, false, &isKind<AIObjectPrimaryReal>}, Case{false, true, &isKind<AIObjectPrimaryShared>},
            Case{true, false, &isKind<AIObjectSecondaryReal>}, Case{true, true, &isKind<AIObjectSecondaryShared>}}) {
        // One template serves all four cases: the flags are read when an object is created, so
        // changing them affects the next object.
        thing.setSecondary(c.secondary);
        thing.setCommonKnowledge(c.commonKnowledge);
        SmartPtr<AIObject> made(static_cast<AIObject*>(thing.createObject(2, world)));
        ASSERT_NE(made, nullptr);
        EXPECT_TRUE(c.is(made.get())) << c.secondary << c.commonKnowledge;
        EXPECT_EQ(made->getSide(), 2);
        EXPECT_EQ(made->getObject(), world);
        EXPECT_EQ(made->getTemplate(), &thing);
        for (int kind = 0; kind < AIObject::kPlugInKinds; ++kind)
            EXPECT_EQ(made->getPlugIn(kind), nullptr) << "no plug-in, no part";
    }
    EXPECT_TRUE(debug.errors().empty());
}

TEST_F(AITemplateRegistryTest, PartsComeInSlotOrderAndASlotHoldsOnePlugIn) {
    for (const char* type : {"Unit", "ControlInfo", "Physical", "ControlInfo3d"})
        plugIns->create(type, type);
    templates->create("tank AI");
    // The names are added out of slot order, with one repeated and two competing for slot 5. The
    // answer is the same success message each time, even where a plug-in is replaced or already
    // there.
    for (const char* name : {"Unit", "ControlInfo", "Physical", "Physical", "ControlInfo3d"})
        EXPECT_EQ(templates->addPlugIn(name), std::string("Successfully added plugin ") + name);
    AITemplateImpl& tank = *templates->getActiveTemplate();
    // Bits 1, 3 and 5 give 0x2A: five additions fill three slots.
    EXPECT_EQ(tank.getPlugInMask(), (1u << 1) | (1u << 3) | (1u << 5));
    EXPECT_EQ(tank.getPlugIn(5), plugIns->getTemplatePlugIn("ControlInfo3d")) << "the later one replaced it";
    // The remaining share is the registry's own.
    EXPECT_EQ(refCount(plugIns->getTemplatePlugIn("ControlInfo")), 1) << "the replaced one's share was let go";
    // One share is the registry's and one the template's; adding it again must not leak a third.
    EXPECT_EQ(refCount(plugIns->getTemplatePlugIn("Physical")), 2) << "added twice, held once";

    SmartPtr<AIObject> made(static_cast<AIObject*>(tank.createObject(0, nullptr)));
    auto* physical = dynamic_cast<AIObjectPhysical*>(made->getPlugIn(1));
    auto* unit = dynamic_cast<AIObjectUnit*>(made->getPlugIn(3));
    ASSERT_NE(physical, nullptr);
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(made->getUnitPlugIn(), unit);
    auto* controlInfo = dynamic_cast<AIObjectControlInfo*>(made->getPlugIn(5));
    ASSERT_NE(controlInfo, nullptr);
    // Both sides are brought to the same interface type before comparing. The registry returns a
    // general plug-in pointer, so it is first cast down to the concrete class and then up to the
    // interface.
    EXPECT_EQ(controlInfo->getTemplate(),
        static_cast<IAIControlInfoTemplate*>(
            static_cast<AITemplateControlInfo3d*>(plugIns->getTemplatePlugIn("ControlInfo3d"))))
        << "the slot's plug-in made the part";
    for (int kind : {0, 2, 4})
        EXPECT_EQ(made->getPlugIn(kind), nullptr) << kind;
    EXPECT_EQ(static_cast<IAIPhysicalTemplate*>(
                  static_cast<AITemplatePhysical*>(plugIns->getTemplatePlugIn("Physical"))),
        physical->getTemplate());
    // Registry, template and the new part hold one share each; destroying the object below takes
    // its parts along and brings the count back to 2.
    EXPECT_EQ(refCount(plugIns->getTemplatePlugIn("Physical")), 3) << "the part holds its plug-in template";
    made.reset();
    EXPECT_EQ(refCount(plugIns->getTemplatePlugIn("Physical")), 2);
}

TEST_F(AITemplateRegistryTest, UsedTemplateFilesAreTheDistinctScriptsInOrder) {
    FakeConsole console;
    ScopedSlot<quor::tal2::io::Console*> consoleSlot{quor::tal2::io::mainConsole, &console};
    SmartPtr<WeaponTemplateRegistry> weapons(new WeaponTemplateRegistry());
    SmartPtr<KitTemplateRegistry> kits(new KitTemplateRegistry());
    // A template remembers the script the console is working on when it is created, so this has to
    // be set before the create calls.
    console.workingFile = "objects/vehicles.con";
    templates->create("jeep");
    templates->create("tank");
    plugIns->create("Mobile", "wheels");
    weapons->create("cannon");
    console.workingFile = "objects/AI.con";
    templates->create("hut");
    kits->create("medic", quor::gw::KTMedic);
    // With no script running, as for a command typed by hand, a template has no file to report and
    // adds nothing to the lists.
    console.workingFile.clear();
    templates->create("typed in");
    weapons->create("typed in");

    // The entry already in the vector shows that the call appends and doesn't clear.
    std::vector<std::string> files{"first"};
    templates->getAllUsedTemplateFiles(files);
    // Two templates from vehicles.con give one entry. AI.con comes first although it was used
    // later, so the list doesn't follow the order of creation.
    EXPECT_EQ(files, (std::vector<std::string>{"first", "objects/AI.con", "objects/vehicles.con"}));
    // Each of these registries keeps its own list: one file for the plug-ins and one each for
    // weapons and kits, whose "typed in" weapon adds none.
    for (UsedTemplateFiles* registry : std::initializer_list<UsedTemplateFiles*>{plugIns, weapons, kits}) {
        files.clear();
        registry->getAllUsedTemplateFiles(files);
        EXPECT_EQ(files.size(), 1u);
    }
    templates->reset();
    files.clear();
    templates->getAllUsedTemplateFiles(files);
    EXPECT_TRUE(files.empty());
}

// An AI reset makes the registries anew while the level's objects live on: each object keeps the template it
// was made from, and the template its plug-in templates.
TEST_F(AITemplateRegistryTest, TemplatesOutliveAnAIResetWhileTheirObjectsLive) {
    SmartPtr<quor::tal2::ClassManager> classes(new quor::tal2::ClassManager());
    ScopedSlot<quor::tal2::IClassManager*> classSlot{quor::tal2::classManager, classes.get()};
    SmartPtr<quor::tal2::IModule> module(newAIModule());
    classes->registerServer(module.get());
    // With the fixture's registries out of the slots, the managers found after the reset can only
    // be the ones it made.
    plugInSlot.set(nullptr);
    templateSlot.set(nullptr);
    ASSERT_EQ(resetAI(aiSingletons()), "AI reseted.");
    ASSERT_NE(aiTemplateManagerImpl(), nullptr);
    ASSERT_NE(aiTemplatePlugInManagerImpl(), nullptr);
    ASSERT_NE(weaponTemplateManagerImpl(), nullptr);
    ASSERT_NE(kitTemplateManagerImpl(), nullptr);
    aiTemplatePlugInManagerImpl()->create("Unit", "crew");
    aiTemplateManagerImpl()->create("truck AI");
    aiTemplateManagerImpl()->addPlugIn("crew");
    // A plain pointer without a share. After the second reset only the object keeps this template
    // alive, which is why the checks below go through the object.
    AITemplateImpl* truck = aiTemplateManagerImpl()->getActiveTemplate();
    truck->setTypes(0x8);
    SmartPtr<AIObject> made(static_cast<AIObject*>(truck->createObject(0, nullptr)));

    EXPECT_EQ(resetAI(aiSingletons()), "AI reseted.");
    // The new registry starts empty: the name is gone even though the template itself still
    // exists.
    EXPECT_EQ(aiTemplateManagerImpl()->getTemplate("truck AI"), nullptr);
    EXPECT_EQ(made->getTemplate()->getTypes(), 0x8);
    EXPECT_TRUE(made->isOfType(ITUnit));
    auto* unit = static_cast<AIObjectUnit*>(made->getPlugIn(3));
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->getTemplate()->getAmmo(), -1) << "the part still reads its plug-in template";
    made.reset();  // the last share: template and plug-in go now
    // The object goes before the AI is shut down, and the module is unregistered last, while the
    // class manager and the module are both still held by this test.
    killAI();
    quor::tal2::safeRelease(smartFunctionContainer);
    classes->unregisterServer(module.get());
}

}  // namespace
}  // namespace tarvos::test::ai_templates
