// Templates: their common part, the header lines they write, and the template manager.
#include "tests/world/object/WorldTest.h"

#include "tests/fakes/FakeConsole.h"
#include "tests/fakes/FakeGeometry.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/RefCount.h"
#include "tests/support/ScopedSlot.h"

namespace tarvos::test {
namespace {

// Exercises object templates and the manager that keeps them: defaults, shared components, script
// text, pre-caching, lookup and deletion. Most tests build templates through the fixture's
// makeTemplate and then question templates(), which finds them by name, id or class, and
// manager(), which holds the objects and the pre-cache list. Ids, the active template and the
// recorded script all depend on the creations that came before, so the order of calls inside a
// test matters. Reference counts serve as the proof of ownership: each test that checks them
// accounts for who holds the template or component at that moment.
class ObjectTemplateTest : public WorldTest {};

using Lines = std::string;

TEST_F(ObjectTemplateTest, ANewTemplateHasItsDefaultsAndUpdateFlagsClearsLast) {
    auto* objectTemplate = new PlayerObjectTemplate();
    EXPECT_EQ(objectTemplate->getFlags(), 0u);
    EXPECT_EQ(objectTemplate->getId(), 0u);
    EXPECT_EQ(objectTemplate->getCullRadiusScale(), 1.0f);
    EXPECT_EQ(objectTemplate->getNetworkableInfo(), "");
    // Bits of the first argument are set, then bits of the second are cleared, so a bit named in
    // both ends up clear: (0 | 0x04) & ~0x04 = 0. The next call gives (0 | 0x06) & ~0x02 = 0x04.
    objectTemplate->updateFlags(0x04, 0x04);
    EXPECT_EQ(objectTemplate->getFlags(), 0u);
    objectTemplate->updateFlags(0x06, 0x02);
    EXPECT_EQ(objectTemplate->getFlags(), 0x04u);
    EXPECT_EQ(objectTemplate->queryImplementation(CID_ObjectTemplate), objectTemplate);
    EXPECT_EQ(objectTemplate->queryImplementation(CID_TestTemplate), objectTemplate);
    EXPECT_EQ(objectTemplate->queryImplementation(0), nullptr);
    // A result of 0 shows that the template began with one reference and that the
    // queryImplementation calls added none. The pointer must not be used after this.
    EXPECT_EQ(objectTemplate->release(), 0);
}

TEST_F(ObjectTemplateTest, SharedComponentsHoldOneReferenceEach) {
    FakeGeometry a, b;
    SmartPtr<PlayerObjectTemplate> objectTemplate(new PlayerObjectTemplate());
    objectTemplate->setComponent(7, a.asBase());
    objectTemplate->setComponent(7, b.asBase());
    // Setting key 7 again replaced a and gave its reference back, leaving the one it started with;
    // b has its own plus the template's.
    EXPECT_EQ(refCount(&a), 1);
    EXPECT_EQ(refCount(&b), 2);
    EXPECT_EQ(objectTemplate->queryComponent(7, geom::IID_IGeometry), static_cast<geom::IGeometry*>(&b));
    // A null component removes the entry. The count of b falls from 2 to 1, which also shows that
    // the queryComponent call above left no reference behind.
    objectTemplate->setComponent(7, nullptr);
    EXPECT_EQ(refCount(&b), 1);
    EXPECT_EQ(objectTemplate->queryComponent(7, IID_IBase), nullptr);
    EXPECT_EQ(objectTemplate->queryComponent(8, IID_IBase), nullptr);
    // This component is still set when the template goes away, so a count of 1 afterwards proves
    // that the destructor releases what is left.
    objectTemplate->setComponent(9, a.asBase());
    objectTemplate.reset();
    EXPECT_EQ(refCount(&a), 1);
}

TEST_F(ObjectTemplateTest, TheHeaderLinesAreTheCreateLineTheNetworkableLineTheSavedFlagsAndTheCullScale) {
    struct {
        unsigned int flags;
        const char* networkable;
        Lines expected;
    } cases[] = {
        {0, "", "ObjectTemplate.create PlayerObjectTemplate t0\n"},
        {0xFF, "", "ObjectTemplate.create PlayerObjectTemplate t1\nObjectTemplate.saveInSeparateFile 1\n"
                   "ObjectTemplate.createNotInGrid 1\nObjectTemplate.createInvisible 1\n"
                   "ObjectTemplate.createVisibleInEditor 1\nObjectTemplate.isNotSaveable 1\n"
                   "ObjectTemplate.preCacheObject 1\nObjectTemplate.removeAtRestart 1\n"},
        {0x10, "tankInfo", "ObjectTemplate.create PlayerObjectTemplate t2\n"
                           "ObjectTemplate.setNetworkableInfo tankInfo\nObjectTemplate.isNotSaveable 1\n"},
    };
    int n = 0;
    for (const auto& c : cases) {
        // The running number keeps the names distinct, as a name already taken would yield a null
        // template. The templates stay registered after the loop, and t0 is written again further
        // down.
        PlayerObjectTemplate* objectTemplate = makeTemplate("t" + std::to_string(n++), c.flags);
        objectTemplate->setNetworkableInfo(c.networkable);
        ScriptBuffer buffer;
        EXPECT_TRUE(objectTemplate->makeScript(buffer.stream()));
        EXPECT_EQ(buffer.text(), c.expected);
    }
    // A name with a blank is quoted; the scale is written when it is not 1, exactly.
    PlayerObjectTemplate* spaced = makeTemplate("my tank");
    spaced->setCullRadiusScale(1234.5678f);
    ScriptBuffer quoted;
    EXPECT_TRUE(spaced->makeScript(quoted.stream()));
    // The float nearest to 1234.5678 is about 1234.56775, and 1234.5677 is enough digits to read
    // back as that same float; six digits would give 1234.57.
    EXPECT_EQ(quoted.text(),
        "ObjectTemplate.create PlayerObjectTemplate \"my tank\"\nObjectTemplate.cullRadiusScale 1234.5677\n");

    // The class name is looked up when the script is written, not stored at creation: t0 already
    // exists, yet its create line changes to the new name.
    templates().registerTemplateClass(CID_TestTemplate, "Bundle");
    ScriptBuffer renamed;
    templates().getTemplate("t0")->makeScript(renamed.stream());
    EXPECT_EQ(renamed.text(), "ObjectTemplate.create Bundle t0\n");

    // This template is held by the test's own pointer and its class number has no registered name.
    // Writing still succeeds, with a placeholder in the create line.
    SmartPtr<TestTemplate<PlayerObject, 31337>> unregistered(new TestTemplate<PlayerObject, 31337>());
    unregistered->setName("odd");
    ScriptBuffer unknown;
    EXPECT_TRUE(unregistered->makeScript(unknown.stream()));
    EXPECT_EQ(unknown.text(), "ObjectTemplate.create UnknownTemplateClass odd\n");
    // A buffer this small cannot take the create line, and makeScript must hand the failed write
    // on as false.
    ScriptBuffer refusing(8);
    EXPECT_FALSE(unregistered->makeScript(refusing.stream()));
}

TEST_F(ObjectTemplateTest, PreCachingMakesOneObjectUnlessTheTemplateWasUsed) {
    PlayerObjectTemplate* objectTemplate = makeTemplate("tree", TFPreCacheObject);
    PlayerObjectTemplate* used = makeTemplate("rock", TFPreCacheObject | TFTemplateHasBeenUsed);
    PlayerObjectTemplate* plain = makeTemplate("bush");
    // Only "tree" qualifies: "rock" already carries the used flag and "bush" lacks the pre-cache
    // flag. Making the object sets the used flag on "tree".
    templates().preCacheObjects();
    EXPECT_EQ(objectTemplate->created, 1);
    EXPECT_EQ(used->created, 0);
    EXPECT_EQ(plain->created, 0);
    EXPECT_TRUE(objectTemplate->getFlags() & TFTemplateHasBeenUsed);
    EXPECT_EQ(manager().getAllRegisteredObjects().size(), 1u);  // destroyed at the next pass
    manager().destroyObjects();
    EXPECT_TRUE(manager().getAllRegisteredObjects().empty());
    // The list goes by the flag and not by objects made: "rock" is in it although its created
    // count is 0.
    std::vector<const IObjectTemplate*> usedTemplates;
    templates().getAllUsedTemplates(usedTemplates);
    EXPECT_EQ(usedTemplates, (std::vector<const IObjectTemplate*>{objectTemplate, used}));
}

TEST_F(ObjectTemplateTest, TemplatesAreFoundByNameWithoutRegardToCaseAndByIdAndClass) {
    PlayerObjectTemplate* first = makeTemplate("Jeep");
    EXPECT_EQ(first->getId(), 0u);
    EXPECT_EQ(templates().getActiveObjectTemplate(), first);
    // Names are unique without regard to case, so the second creation is refused. It also clears
    // the active template, so that later script lines cannot land on "Jeep", which itself stays
    // registered.
    EXPECT_EQ(makeTemplate("JEEP"), nullptr);
    EXPECT_EQ(templates().getActiveObjectTemplate(), nullptr);
    EXPECT_EQ(templates().getTemplate("jeep"), first);
    EXPECT_EQ(templates().getTemplate(""), nullptr);
    EXPECT_EQ(templates().getTemplate("jEEp", CID_TestTemplate), first);
    EXPECT_EQ(templates().getTemplate("jeep", CID_ObjectTemplate), nullptr);  // a base class does not count
    PlayerObjectTemplate* second = makeTemplate("Tank");
    // The refused "JEEP" used up no id: "Jeep" has 0 and "Tank" gets 1.
    EXPECT_EQ(second->getId(), 1u);
    EXPECT_EQ(templates().getTemplate(1u), second);
    EXPECT_EQ(templates().createTemplate(99999, "Boat"), nullptr);  // a class nobody can make
    const TemplateList& listed = templates().getTemplateList();
    EXPECT_EQ(std::vector<const IObjectTemplate*>(listed.begin(), listed.end()),
        (std::vector<const IObjectTemplate*>{first, second}));

    templates().deleteAll();
    EXPECT_EQ(templates().getTemplate(0u), nullptr);
    EXPECT_EQ(templates().getTemplate("jeep"), nullptr);
    EXPECT_EQ(templates().getActiveObjectTemplate(), nullptr);
    // Ids 0 and 1 were given before deleteAll and are not handed out again; the refused "Boat"
    // took none either, so the next is 2.
    EXPECT_EQ(makeTemplate("Jeep")->getId(), 2u);  // ids go on counting
}

TEST_F(ObjectTemplateTest, ClassNamesMatchExactlyFirstThenAsPrefixes) {
    templates().registerTemplateClass(38026, "SpawnPoint");
    templates().registerTemplateClass(38020, "SpawnPointManagerThing");
    templates().registerTemplateClass(38030, "Spawn");
    EXPECT_EQ(templates().getClassIDFromTemplateClassName("spawnpoint"), 38026u);
    // An exact match wins even over lower ids: "SPAWN" is also a prefix of the names under 38020
    // and 38026, but 38030 has it exactly.
    EXPECT_EQ(templates().getClassIDFromTemplateClassName("SPAWN"), 38030u);
    EXPECT_EQ(templates().getClassIDFromTemplateClassName("SpawnP"), 38020u);  // lowest id with the prefix
    // Prefixes work one way only: the text may be shorter than a registered name, never longer.
    EXPECT_EQ(templates().getClassIDFromTemplateClassName("SpawnPointX"), 0u);
    DebugCapture capture;
    EXPECT_EQ(templates().getClassIDFromTemplateClassName(""), 0u);
    EXPECT_EQ(capture.errors().size(), 1u);
    EXPECT_EQ(templates().createTemplate("", "nothing"), nullptr);

    templates().registerTemplateClass(5, "spawnpoint");  // the name moves to the new id
    EXPECT_EQ(templates().getClassNameFromTemplateClassID(5), "spawnpoint");
    EXPECT_EQ(templates().getClassNameFromTemplateClassID(38026), "UnknownTemplateClass");
    TemplateClassList classes;
    templates().getTemplateClasses(classes);
    EXPECT_EQ(classes.front(), (std::pair<unsigned int, std::string>{5, "spawnpoint"}));
    EXPECT_NE(templates().createTemplate("PLAYEROBJECTTEMPLATE", "made"), nullptr);
}

TEST_F(ObjectTemplateTest, TheScriptATemplateCameFromIsRemembered) {
    FakeConsole console;
    {
        // The console is in its slot only inside this scope. The lookups below run after it, so
        // the path must come from a record made at creation.
        ScopedSlot<io::Console*> consoleSlot(io::mainConsole, &console);
        console.workingFile = "objects/jeep/jeep.con";
        makeTemplate("Jeep");
        console.workingFile.clear();
        makeTemplate("Tank");
    }
    EXPECT_EQ(templates().getWorkingFolderAndFile("JEEP"), "objects/jeep/jeep.con");
    EXPECT_EQ(templates().getWorkingFolderAndFile("Tank"), "");
    EXPECT_EQ(templates().getWorkingFolderAndFile("Boat"), "");
}

TEST_F(ObjectTemplateTest, ADeletedTemplateLeavesNoRecordsEvenWhenAScriptChangedItsId) {
    FakeConsole console;
    ScopedSlot<io::Console*> consoleSlot(io::mainConsole, &console);
    console.workingFile = "objects/jeep/jeep.con";
    // Zero keeps the given id; 4000 lies far past the ids in use, and -7 wraps to a huge unsigned
    // value, so an id cannot be trusted as an index.
    for (const unsigned int scriptId : {0u, 4000u, static_cast<unsigned int>(-7)}) {
        SCOPED_TRACE(scriptId);
        SmartPtr<PlayerObjectTemplate> jeep = addRefed(makeTemplate("jeep"));
        // The given id is noted before it is changed, because deletion has to clear the template
        // under both numbers.
        const unsigned int given = jeep->getId();
        if (scriptId)
            jeep->setId(scriptId);  // as the console's id property does
        templates().deleteTemplate("jeep");
        // The template is held here still, so its address cannot come back as another template's.
        EXPECT_EQ(templates().getTemplate(given), nullptr);
        EXPECT_EQ(templates().getTemplate(jeep->getId()), nullptr);
        // A template made from another script now has that script only.
        console.workingFile = "objects/boat.con";
        makeTemplate("boat");
        EXPECT_EQ(templates().getWorkingFolderAndFile("boat"), "objects/boat.con");
        templates().deleteTemplate("boat");
        console.workingFile = "objects/jeep/jeep.con";
    }
}

TEST_F(ObjectTemplateTest, ObjectsOfAClassAndInputIdAreFoundDepthFirst) {
    PlayerObjectTemplate* seat = makeTemplate("seat");
    PlayerObject* root = makeObject();
    PlayerObject* child = makeObject();
    PlayerObject* grandchild = makeObject(seat);
    PlayerObject* later = makeObject(seat);
    DebugCapture quiet;
    root->addChild(child);
    root->addChild(later);
    child->addChild(grandchild);
    grandchild->setInputId(2);
    later->setInputId(2);
    // Both "grandchild" and "later" have input id 2. The search goes down through "child" before
    // it turns to "later", so the deeper object is found first.
    EXPECT_EQ(templates().getObjectOfCIDAndInputId(root, CID_TestTemplate, 2), grandchild);
    EXPECT_EQ(templates().getObjectOfCIDAndInputId(root, CID_TestTemplate, 1), nullptr);
    // The search includes the object it starts from.
    EXPECT_EQ(templates().getObjectOfIIDAndInputId(root, IID_IConsoleSaveable, -1), root);
    EXPECT_EQ(templates().getObjectOfIIDAndInputId(root, IID_IConsoleSaveable, 2), grandchild);
    EXPECT_EQ(templates().getTemplate(grandchild, CID_TestTemplate), seat);
    EXPECT_EQ(templates().getTemplate(root, CID_TestTemplate), nullptr);
    root->immediateDestroy();
}

TEST_F(ObjectTemplateTest, ADeletedTemplateLivesOnWhileObjectsMadeFromItDo) {
    PlayerObjectTemplate* objectTemplate = makeTemplate("crate", TFPreCacheObject);
    manager().addObjectToPreCache(objectTemplate);
    PlayerObject* object = makeObject(objectTemplate);
    // One reference is the template manager's and one is the object's. The pre-cache list counts
    // none, so deletion must take the entry out or the list would keep a dangling pointer.
    EXPECT_EQ(refCount(objectTemplate), 2);
    templates().deleteTemplate("CRATE");
    EXPECT_EQ(templates().getTemplate("crate"), nullptr);
    EXPECT_TRUE(manager().getObjectToPreCacheList().empty());
    EXPECT_EQ(refCount(objectTemplate), 1);
    object->init();  // still reaches its template
    EXPECT_EQ(object->getTemplate()->getName(), "crate");
    // Releasing here would drop the object's own reference, the last one, and destroy a template
    // still in use.
    templates().deleteTemplate(objectTemplate);  // not the manager's any more: nothing happens
    EXPECT_EQ(refCount(objectTemplate), 1);
    object->immediateDestroy();

    PlayerObjectTemplate* another = makeTemplate("barrel");
    manager().addObjectToPreCache(another);
    templates().deleteAll();
    EXPECT_TRUE(manager().getObjectToPreCacheList().empty());
}

}  // namespace
}  // namespace tarvos::test
