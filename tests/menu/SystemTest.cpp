/*
 * Exercises the System as a whole: filing and finding named objects, loading menus, input, the
 * focus lock, the pointer and shutting down. Results show in the printed lines, in the painted
 * quads and in a static journal to which recording nodes add an entry as a pass reaches them.
 * Menus to load are built in a second system, saved there and handed over as files, so the system
 * under test makes its own nodes from them. The last two cases run large graphs to bound
 * allocations and stack depth.
 */
#include <algorithm>

#include "menu/Data.h"
#include "menu/Function.h"
#include "menu/Iterator.h"
#include "menu/Message.h"
#include "menu/NameLink.h"
#include "menu/NodeGraph.h"
#include "menu/Pointer.h"
#include "menu/Style.h"
#include "tests/menu/Framework.h"
#include "tests/support/menu/FailingAllocation.h"

namespace quor::vyne::test {
namespace {

using J = std::vector<std::string>;

class Systems : public Framework {
protected:
    Data* data(const char* name) { return new Data(name); }
    // A named node kept in a file of its own, saved by another System and handed to this one.
    void saveMenu(const char* name, Object* root, RecordingSystem& from) {
        // The name has to come first, as registering refuses an object without one, and saving
        // writes what is registered. The root then belongs to the other system.
        root->setName(name);
        ASSERT_TRUE(from.registerObject(root, nullptr));
        ASSERT_TRUE(from.saveNamedObjects());
        // Replaces all files this system had, so a second call would drop the first menu.
        system.files = from.files;
    }
};

TEST_F(Systems, TheClipRectangleIsCentredOnTheOrigin) {
    // Kept as a reference, so the new size set below shows in the same rectangle.
    Rectangle& r = system.clipRect();
    EXPECT_EQ(r.position.x, -400);
    EXPECT_EQ(r.position.y, -300);
    EXPECT_EQ(r.size.x, 800);
    EXPECT_EQ(r.size.y, 600);
    EXPECT_EQ(r.depth, 0);
    system.setSize(1024, 768);
    EXPECT_EQ(r.position.x, -512);
    EXPECT_EQ(r.size.y, 768);
}

TEST_F(Systems, RegistrationFilesObjectsUnderPathsAndRefusesWithTheMessages) {
    Data* volume = data("Volume");
    // The folders on the path are made as needed: Sound exists afterwards without having been
    // registered itself.
    ASSERT_EQ(system.registerData(volume, "Sound/Options"), volume);
    EXPECT_EQ(system.findNamedObject("Sound/Options/Volume"), volume);
    NameLink* sound = system.nameTree()->findLink("Sound");
    ASSERT_NE(sound, nullptr);
    EXPECT_TRUE(sound->isDirectory());

    Data* first = data("Twin");
    Data* second = data("Twin");
    ASSERT_TRUE(system.registerData(first, "Pair"));
    // A name already taken isn't refused, but a lookup still gives the object that came first.
    ASSERT_TRUE(system.registerData(second, "Pair"));
    EXPECT_EQ(system.findNamedObject("Pair/Twin"), first);

    // Drops what has been printed so far, so the lines can be compared as a whole below.
    system.forget();
    Data* below = data("Level");
    Data* unnamed = data(nullptr);
    // Volume is a data object and not a folder, so nothing can be filed beneath it.
    EXPECT_EQ(system.registerData(below, "Sound/Options/Volume"), nullptr);
    EXPECT_EQ(system.registerObject(nullptr, nullptr), nullptr);
    EXPECT_EQ(system.registerData(unnamed, nullptr), nullptr);
    EXPECT_EQ(system.lines(),
        (J{"Vyne: Error: Adding named object to nodetree (Level Sound/Options/Volume)",
            "Vyne: Error: Cannot register null pointers", "Vyne: Error: Cannot register objects without name"}));
    // Refused objects were not taken over, so the caller has to release them.
    below->kill();
    unnamed->kill();

    auto* exit = new Function("Exit");
    ASSERT_EQ(system.registerFunction(exit, "Error"), exit);
    EXPECT_TRUE(exit->call(system));
    EXPECT_EQ(system.lines().back(), "Vyne: FunctionCall: Exit");
}

TEST_F(Systems, AnObjectWhoseNameLinkOrFolderCannotBeMadeIsRefusedAndStaysTheCallers) {
    struct Case {
        std::size_t size;  // of what the allocator does not make
        const char* folder;
    };
    // Each case has a folder of its own. With Sound again, the folder could be there already from
    // the first round, and no DirectoryLink would have to be made.
    for (const Case& c : {Case{sizeof(ObjectLink), "Sound"}, Case{sizeof(DirectoryLink), "Music"}}) {
        SCOPED_TRACE(c.folder);
        // Made before the failing allocator is in place, so just the registration is hit.
        Data* refused = data("Volume");
        {
            FailingAllocation fail(1, c.size);
            EXPECT_EQ(system.registerData(refused, c.folder), nullptr);
            // Proves that the null came from the failed allocation and not from some other
            // refusal.
            EXPECT_TRUE(fail.failed());
        }
        // No half-made link may stay in the tree, since it would lead to an object that the caller
        // is about to release.
        EXPECT_EQ(system.findNamedObject((std::string(c.folder) + "/Volume").c_str()), nullptr);
        EXPECT_TRUE(system.printedContains(
            "Vyne: Error: Adding named object to nodetree (Volume " + std::string(c.folder) + ")"));
        refused->kill();
    }
    FailingAllocation fail(1);
    // A null result needs an allocation function that reports failure without throwing; the
    // constructor is then skipped.
    EXPECT_EQ(new Data("Unmade"), nullptr) << "a new-expression makes nothing";
}

// Prints nowhere.
class SilentSystem : public RecordingSystem {
public:
    OStream* infoOStream() override { return nullptr; }
};

TEST_F(Systems, WithoutAnInformationStreamFailuresAreSilentButStillRefused) {
    // Both refusals below would print a line if there were a stream, so the missing stream has to
    // be checked for before printing.
    SilentSystem silent;
    Data* unnamed = data(nullptr);
    EXPECT_EQ(silent.registerObject(nullptr, "x"), nullptr);
    EXPECT_EQ(silent.registerData(unnamed, nullptr), nullptr);
    EXPECT_TRUE(silent.lines().empty());
    unnamed->kill();
}

TEST_F(Systems, InitMakesThePointerAndTheSystemStyle) {
    ASSERT_NE(system.pointer(), nullptr);
    EXPECT_EQ(system.pointer()->actualClass(), Pointer::absoluteClass());
    ASSERT_NE(system.systemStyle(), nullptr);
    EXPECT_STREQ(system.systemStyle()->name(), "System");
    EXPECT_EQ(system.systemStyle()->fontHandle(), 0);
    // The system style is filed in the name tree like other named objects.
    EXPECT_EQ(system.findNamedObject("System"), system.systemStyle());
}

TEST_F(Systems, AStyleReadsItsFontBackByName) {
    system.fontHandle("Body.font");  // the reader numbers its fonts differently from the writer
    RecordingSystem author;
    auto* title = new Style("Title", author.fontHandle("Title.dif"));
    ASSERT_TRUE(author.registerStyle(title, "Styles"));
    auto* read = classCast<Style>(reload(title, &author));
    ASSERT_NE(read, nullptr);
    EXPECT_STREQ(system.fontName(read->fontHandle()), "Title.dif");
    // Body.font was asked for first here, so Title.dif comes after it. A handle copied straight
    // from the file would carry the author's number instead.
    EXPECT_EQ(read->fontHandle(), 2);
    EXPECT_EQ(system.findNamedObject("Styles/Title"), read);
}

TEST_F(Systems, InputBeforeInitAnswersTrueAndQueuesNothing) {
    // Constructed without init, so there is neither a pointer nor a message manager.
    RecordingSystem bare(false);
    EXPECT_TRUE(bare.buttonPress(1, 0, 1));
    EXPECT_TRUE(bare.buttonRelease(1, 0));
    EXPECT_TRUE(bare.unicodePress('a', 0, 1));
    EXPECT_TRUE(bare.unicodeRelease('a', 0));
    EXPECT_TRUE(bare.pointerMove(3, 4));
    // The move was answered with true, but there was no pointer to store it.
    EXPECT_EQ(bare.pointerPosition().x, 0);
    EXPECT_EQ(bare.messageManager(), nullptr);
    EXPECT_TRUE(bare.update(0.1f));
    EXPECT_TRUE(bare.paint());
}

TEST_F(Systems, TheLockCountStopsAtZero) {
    system.decreaseLockCount();
    EXPECT_EQ(system.focusLockCount(), 0);
    ASSERT_TRUE(system.update(0.1f));
    EXPECT_TRUE(system.mode().focused()) << "focus still moves after an unmatched release of the lock";
    system.increaseLockCount();
    system.increaseLockCount();
    system.decreaseLockCount();
    // From zero, two up and one down make 1. Had the unmatched decrease gone to -1, this would be
    // 0 and the lock would be lost.
    EXPECT_EQ(system.focusLockCount(), 1);
}

TEST_F(Systems, LoadingANodeMakesItTheStartNodeAndShowsTheWholeTree) {
    {
        // The author is gone at the end of this block, so the menu found after loading can't be
        // one of its nodes.
        RecordingSystem author;
        auto* menu = new OwnerNode();
        auto* inner = new RecordingNode();
        menu->setNextNode(0, inner);
        saveMenu("Menu", menu, author);
    }
    ASSERT_TRUE(system.load("Menu", nullptr));
    auto* menu = classCast<RecordingNode>(system.firstNode());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(system.findNamedObject("Menu"), menu);
    // Each event goes through both nodes before the next one starts, and the load closes with an
    // update of zero time.
    EXPECT_EQ(RecordingNode::journal, (J{"node event 17", "node event 17", "node event 13", "node event 13",
                                          "node event 14", "node event 14", "node update 0", "node update 0"}));
    auto* inner = classCast<RecordingNode>(menu->next());
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(types(*inner), (std::vector<int>{17, 13, 14}));

    // A second load keeps the start node and shows nothing.
    RecordingNode::journal.clear();
    system.files["Other"] = system.files["Menu"];
    ASSERT_TRUE(system.load("Other", nullptr));
    EXPECT_EQ(system.firstNode(), menu);
    // The two updates are those of the first menu's nodes, as the update starts from the start
    // node, which hasn't changed.
    EXPECT_EQ(RecordingNode::journal, (J{"node update 0", "node update 0"}));
    EXPECT_NE(system.findNamedObject("Other"), nullptr);
}

TEST_F(Systems, LoadingAnObjectThatIsNoNodeSetsNoStartNode) {
    {
        RecordingSystem author;
        saveMenu("Plain", new TestOwner(), author);
    }
    // The load succeeds even though there is no node to start from.
    ASSERT_TRUE(system.load("Plain", nullptr));
    EXPECT_EQ(system.firstNode(), nullptr);
    EXPECT_NE(system.findNamedObject("Plain"), nullptr);
    EXPECT_TRUE(RecordingNode::journal.empty());
    EXPECT_FALSE(system.load("Missing", nullptr));
}

TEST_F(Systems, AMenuWhoseNodesLeadBackToThemselvesIsRefusedAsStartNode) {
    {
        RecordingSystem author;
        auto* menu = new OwnerNode();
        auto* area = new ModeNode();
        auto* inner = new RecordingNode();
        menu->setNextNode(0, area);
        // The way back to the top leads through this child link, so a search along next nodes
        // alone would miss the loop.
        area->child = inner;
        inner->setNextNode(0, menu);  // a reference by name, back to the top
        saveMenu("Loop", menu, author);
    }
    system.forget();
    EXPECT_FALSE(system.load("Loop", nullptr));
    EXPECT_EQ(system.firstNode(), nullptr);
    EXPECT_NE(system.findNamedObject("Loop"), nullptr) << "what was loaded stays registered";
    EXPECT_TRUE(system.printedContains("Vyne: Error: Loading: the nodes of 'Loop' lead back to themselves"));
    EXPECT_TRUE(RecordingNode::journal.empty());
    // With no start node there is nothing to paint, which isn't a failure.
    EXPECT_TRUE(system.paint());
}

TEST_F(Systems, NodesSharedAlongTwoPathsAreNoCycle) {
    auto* shared = make("shared");
    shared->setName("Shared");
    ASSERT_TRUE(system.registerObject(shared, nullptr));
    auto* area = make<ModeNode>("area");
    area->child = shared;
    area->setNextNode(0, shared);
    // Shared is reached twice, as child and as next node, yet no path returns to a node it came
    // from. Marking visited nodes alone would therefore report too much; what counts is whether a
    // node is still on the current path.
    EXPECT_FALSE(NodeGraph::hasCycle(area));
    shared->setNextNode(0, area);
    EXPECT_TRUE(NodeGraph::hasCycle(area));
    // The loop and the other links are cut before the area is killed. Shared is registered and
    // stays with the system.
    shared->setNextNode(0, nullptr);
    area->child = nullptr;
    area->setNextNode(0, nullptr);
    area->kill();
}

TEST_F(Systems, AFailingFirstUpdateFailsTheLoad) {
    {
        RecordingSystem author;
        auto* menu = new OwnerNode();
        menu->updateAnswer = false;  // not streamed: the loaded node answers true
        saveMenu("Menu", menu, author);
    }
    // Set before loading, so the load keeps it as start node, and it is this node's failing update
    // that decides the answer.
    system.firstNode() = new RecordingNode();
    static_cast<RecordingNode*>(system.firstNode())->updateAnswer = false;
    EXPECT_FALSE(system.load("Menu", nullptr));
    EXPECT_NE(system.findNamedObject("Menu"), nullptr) << "what was loaded stays registered";
}

// Refers to another named object, which is released by clearing.
class Linked : public Data {
public:
    using Data::Data;
    bool onStream(System& system, Stream& stream) override {
        // The base class comes first, and if it fails the reference isn't streamed.
        return Data::onStream(system, stream) && stream.streamData(system, other, "Other", nullptr);
    }
    Data* other = nullptr;
};

TEST_F(Systems, ExitDestroysNamedObjectsThatReferToEachOtherOnce) {
    // A system of its own, because exit takes it apart and the fixture still needs the other one.
    RecordingSystem local;
    auto* a = new Linked("A");
    auto* b = new Linked("B");
    // The two now refer to each other, so an exit that destroyed along references would come back
    // to an object already gone.
    a->other = b;
    b->other = a;
    ASSERT_TRUE(local.registerData(a, nullptr));
    ASSERT_TRUE(local.registerData(b, "Dir"));
    const int before = Data::absoluteClass()->classInstanceCount();
    EXPECT_TRUE(local.exit());
    // Two fewer means that neither object was left behind and neither was counted down twice.
    EXPECT_EQ(Data::absoluteClass()->classInstanceCount(), before - 2);
    EXPECT_EQ(local.nameTree(), nullptr);
    EXPECT_EQ(local.systemStyle(), nullptr);
    EXPECT_EQ(local.pointer(), nullptr);
}

TEST_F(Systems, ThePointerKeepsThePositionAndMovesTheOldOneAtEachUpdate) {
    EXPECT_TRUE(system.pointerMove(12, -7));
    EXPECT_EQ(system.pointerPosition().x, 12);
    EXPECT_EQ(system.pointerPosition().y, -7);
    // A move changes the current position alone; the old one catches up in the update.
    EXPECT_EQ(system.pointerOldPosition().x, 0);
    ASSERT_TRUE(system.update(0.1f));
    EXPECT_EQ(system.pointerOldPosition().x, 12);
    EXPECT_EQ(system.pointerOldPosition().y, -7);
}

TEST_F(Systems, ThePointersGraphicalNodeRunsAtThePointer) {
    auto* cursor = make("cursor");
    cursor->picture = 4;
    system.pointer()->setGraphicalNode(system, cursor);
    system.pointerMove(30, 40);
    ASSERT_TRUE(system.update(0.5f));
    ASSERT_TRUE(system.paint());
    EXPECT_EQ(RecordingNode::journal, (J{"cursor update 0.5", "cursor paint"}));
    ASSERT_EQ(system.painted.size(), 1u);
    // The quad starts at the pointer's position, so its far corner is at 30 + 20 and 40 + 20.
    EXPECT_EQ(system.painted[0].data.vertices[0].x, 30);
    EXPECT_EQ(system.painted[0].data.vertices[2].x, 50) << "the pointer is 20 wide";
    EXPECT_EQ(system.painted[0].data.vertices[2].y, 60);
    cursor->updateAnswer = false;
    // A failure of the pointer's own node is passed on as the failure of the whole update.
    EXPECT_FALSE(system.update(0.1f));
    system.pointer()->setGraphicalNode(system, nullptr);
}

// The system's own fields as the registration stream lists them.
class FieldNames : public Stream {
public:
    bool stream() override { return true; }
    bool streamInt(int& value, const char* label) override {
        seen.push_back(std::string(label) + "=" + std::to_string(value));
        return true;
    }
    bool streamObject(System&, Object*& object, const char* label, RuntimeClass* kind) override {
        // A null reference is marked with none, so a start node that isn't set reads as Start
        // node:Node none.
        seen.push_back(std::string(label) + ":" + (kind ? kind->shortName() : "any") + (object ? "" : " none"));
        return true;
    }
    std::vector<std::string> seen;
};

TEST_F(Systems, RegistrationStreamsTheLockCountThePointerAndTheStartNode) {
    system.increaseLockCount();
    FieldNames fields;
    // The order is part of what is compared, since a stream that reads must meet the fields as
    // they were written.
    EXPECT_TRUE(system.onRegister(system, fields));
    EXPECT_EQ(fields.seen, (J{"Lock count=1", "Pointer:Pointer", "Start node:Node none"}));
    system.decreaseLockCount();
}

TEST_F(Systems, AThousandNodeGraphRunsItsPassesWithoutAllocating) {
    Node* first = nullptr;
    // Points at the link to fill next, so nodes are appended without walking the chain and the
    // first needs no special case.
    Node** tail = &first;
    for (int i = 0; i < 250; ++i) {
        auto* area = new ModeNode();
        area->wantFocus = i % 2 == 0;
        area->picture = 1;
        // Each area gets three leaves under its child link, chained by their next links: 250 * (1
        // + 3) makes 1000 nodes.
        Node** inner = &area->child;
        for (int k = 0; k < 3; ++k) {
            auto* leaf = new RecordingNode();
            leaf->picture = 2;
            *inner = leaf;
            inner = &leaf->nextNode(0);
        }
        *tail = area;
        tail = &area->nextNode(0);
    }
    system.firstNode() = first;
    ASSERT_TRUE(system.update(0.1f));  // enables and focuses: the events allocate nothing either
    // The input is queued here and handled in the measured update, so handling messages falls
    // under the count as well.
    system.buttonPress(1, 0, 1);
    system.buttonRelease(1, 0);
    system.unicodePress('a', 1, 1);
    system.pointerMove(1, 1);
    // The journal and the list of quads belong to the test; with room reserved, their growth
    // doesn't show up in the count.
    RecordingNode::journal.reserve(100000);
    system.painted.reserve(4000);
    AllocationCounter allocations;
    ASSERT_TRUE(system.update(0.1f));
    ASSERT_TRUE(system.paint());
    // Runs an event over the graph by hand, so that this pass is measured too, along with the
    // cache flush after it.
    EventIterator show(0, EventData(EVENT_PRE_SHOW));
    show.iterate(system, system.firstNode(), system.clipRect(), system.mode());
    system.firstNode()->iterateFlushCache();
    EXPECT_EQ(allocations.count(), 0u);
    EXPECT_EQ(system.painted.size(), 1000u);
}

TEST_F(Systems, AChainAtTheFileBoundRunsEveryPassOnTheDefaultStack) {
    RecordingSystem author;
    auto* menu = new OwnerNode();
    Node* tail = menu;
    // Starts at 1 because the menu itself is the first, which makes 4096 nodes in one chain. A
    // pass that calls itself for each next node would go that many calls deep.
    for (int i = 1; i < 4096; ++i) {
        auto* node = new RecordingNode();
        node->picture = 1;
        tail->setNextNode(0, node);
        tail = node;
    }
    saveMenu("Long", menu, author);
    ASSERT_TRUE(system.load("Long", nullptr));
    ASSERT_NE(system.firstNode(), nullptr);
    // Drops the entries made by loading and showing, so the count at the end starts from nothing.
    RecordingNode::journal.clear();
    ASSERT_TRUE(system.update(0.1f));
    system.buttonPress(3, 0, 1);
    ASSERT_TRUE(system.update(0.0f));
    ASSERT_TRUE(system.paint());
    // The menu node has no picture, which leaves 4095 of the 4096 nodes to paint.
    EXPECT_EQ(system.painted.size(), 4095u);
    // Whole strings are compared, so the entries of events 13, 14 and 17 don't count. The press
    // has to reach the last node of the chain.
    EXPECT_EQ(std::count(RecordingNode::journal.begin(), RecordingNode::journal.end(), "node event 1"), 4096);
}

}  // namespace
}  // namespace quor::vyne::test
