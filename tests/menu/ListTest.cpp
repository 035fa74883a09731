/*
 * Tests object lists and trees, in memory and through their file form. Lists holds a list
 * restricted to Data and checks its handles, focus, counts and releases, then saves lists to bytes
 * and reads them back, including unsuitable and damaged input. Trees builds a NavigateTree link by
 * link, moves its focus about and compares it with its reloaded copy. Instance counts taken before
 * and after show whether objects were released. Ownership differs from test to test: some objects
 * belong to a list or tree, others are locals that have to be unlinked before cleanup.
 */
#include "menu/Action.h"
#include "menu/ClassIStream.h"
#include "menu/NavigateTree.h"
#include "menu/ObjectList.h"
#include "menu/ValueData.h"
#include "tests/menu/Framework.h"
#include "tests/support/menu/FileWriter.h"

namespace quor::vyne::test {
namespace {

// Records the events it runs on and answers as told.
class JournalAction : public Action {
public:
    // Keeps a copy of the event, so a test can look at it after the caller's own event is gone.
    bool onEvent(System&, Rectangle&, Mode&, EventData& event) override {
        events.push_back(event);
        return answer;
    }
    std::vector<EventData> events;
    bool answer = true;
};

class Lists : public Framework {
protected:
    // clear needs the system, so the list is emptied here while the fixture is still whole, not
    // left to a destructor.
    void TearDown() override {
        list.clear(system);
        Framework::TearDown();
    }
    // Made as a menu file makes them, so the class counts them.
    template <class T>
    T* made() {
        T* object = nullptr;
        EXPECT_TRUE(Object::create(system, object, T::absoluteClass()));
        return object;
    }
    FloatData* floatData(float v) {
        auto* d = made<FloatData>();
        d->set(system, v);
        return d;
    }
    // Three unnamed float data 1, 2 and 3.
    void fillThree() {
        // A failed ASSERT leaves fillThree but not the test calling it, which would go on with a
        // shorter list.
        for (float v : {1.0f, 2.0f, 3.0f})
            ASSERT_TRUE(list.appendObject(system, floatData(v)));
    }
    // The handle must lead to an element that holds a Data, since the result of the cast is used
    // without a test for null.
    float valueAt(List::Handle h) { return classCast<Data>(list.objectFromHandle(h))->value(system); }

    ObjectList list{Data::absoluteClass()};
};

TEST_F(Lists, AListOfDataRefusesAnActionAndStaysUnchanged) {
    fillThree();
    // Both ends are noted first, so a refused object that was linked in at either end would be
    // noticed.
    const List::Handle first = list.firstHandle(), last = list.lastHandle();
    // A local object will do here because the list has to refuse it and so never comes to release
    // it.
    RemoveEventAction action;
    EXPECT_FALSE(list.appendObject(system, &action));
    EXPECT_FALSE(list.addObject(system, first, &action));
    EXPECT_FALSE(list.appendObject(system, nullptr));
    EXPECT_EQ(list.objectCount(), 3);
    EXPECT_EQ(list.firstHandle(), first);
    EXPECT_EQ(list.lastHandle(), last);
    // Handle 0 stands for no element throughout these tests.
    EXPECT_EQ(list.handleFromObject(&action), 0u);
}

TEST_F(Lists, RemovingMovesFocusToTheFirstAndTheLastToItsPredecessor) {
    fillThree();
    const List::Handle a = list.handleFromIndex(0), b = list.handleFromIndex(1), c = list.handleFromIndex(2);
    list.setFocusHandle(b);
    // Fetched before the removal, as the handle can't be used to reach the object afterwards.
    Object* middle = list.objectFromHandle(b);
    list.remove(system, b);
    EXPECT_EQ(list.focusHandle(), a);
    // The neighbours must be joined in both directions; one link left as it was would still lead
    // to the removed element.
    EXPECT_EQ(list.nextHandle(a), c);
    EXPECT_EQ(list.previousHandle(c), a);
    Object::clear(system, middle);  // the element did not own it

    Object* third = list.objectFromHandle(c);
    list.remove(system, c);
    EXPECT_EQ(list.lastHandle(), a);
    EXPECT_EQ(list.nextHandle(a), 0u);
    Object::clear(system, third);
}

TEST_F(Lists, IndexesAndHandlesMeetAtTheEnds) {
    fillThree();
    // Three elements have the indexes 0 to 2, so 3 and -1 are the nearest misses. Going the other
    // way, handle 0 gives index -1, as 0 is a real index.
    EXPECT_EQ(list.handleFromIndex(3), 0u);
    EXPECT_EQ(list.handleFromIndex(-1), 0u);
    EXPECT_EQ(list.indexFromHandle(0), -1);
    EXPECT_EQ(list.indexFromHandle(list.lastHandle()), 2);
    EXPECT_EQ(valueAt(list.handleFromIndex(1)), 2.0f);
    EXPECT_EQ(list.objectFromIndex(3), nullptr);
    // The counts leave out the element itself: with three elements the last has two before it and
    // the first has two after it.
    EXPECT_EQ(list.objectCountBeforeHandle(list.lastHandle()), 2);
    EXPECT_EQ(list.objectCountAfterHandle(list.firstHandle()), 2);
    EXPECT_EQ(list.objectCountAfterHandle(0), 0);
    // The base's walks for a handle of another list end at the end.
    ObjectList other{Data::absoluteClass()};
    FloatData stranger;
    ASSERT_TRUE(other.appendObject(system, &stranger));
    // The List:: qualifier calls the base class's version directly, without virtual dispatch. The
    // handle is not met on the walk, which ends with 0 for a handle and -1 for an index.
    EXPECT_EQ(list.List::previousHandle(other.firstHandle()), 0u);
    EXPECT_EQ(list.List::indexFromHandle(other.firstHandle()), -1);
    // stranger is a local, so its element is removed, which leaves the object alone, whereas clear
    // would release it.
    other.remove(system, other.firstHandle());
    // Inserting before the first makes a new first.
    ASSERT_TRUE(list.addObject(system, list.firstHandle(), floatData(0.5f)));
    EXPECT_EQ(valueAt(list.firstHandle()), 0.5f);
    // Index 1 is now the former first element, and its link back has to lead to the new one.
    EXPECT_EQ(list.previousHandle(list.handleFromIndex(1)), list.firstHandle());
}

TEST_F(Lists, ClearReleasesEveryObjectAndEmptiesTheList) {
    // Relative counts: objects made directly by other tests are not counted in but are counted out.
    const int before = FloatData::absoluteClass()->classInstanceCount();
    fillThree();
    // The three were made through Object::create, so the class has counted them; with a plain new
    // the sum would not come out.
    ASSERT_EQ(FloatData::absoluteClass()->classInstanceCount(), before + 3);
    ASSERT_TRUE(list.clear(system));
    EXPECT_EQ(list.objectCount(), 0);
    EXPECT_EQ(list.firstHandle(), 0u);
    EXPECT_EQ(list.lastHandle(), 0u);
    EXPECT_EQ(list.focusHandle(), 0u);
    EXPECT_EQ(FloatData::absoluteClass()->classInstanceCount(), before);
}

TEST_F(Lists, StringsNameTheElement) {
    auto* named = new FloatData(1, "Speed");
    Object* node = nullptr;
    ASSERT_TRUE(Object::create(system, node, Node::absoluteClass()));
    ObjectList any{Object::absoluteClass()};
    ASSERT_TRUE(any.appendObject(system, named));
    ASSERT_TRUE(any.appendObject(system, node));
    ASSERT_TRUE(any.appendObject(system, floatData(2)));
    List::Handle empty = any.lastHandle();
    // Taken out so that the element stays in the list without an object. From here the list no
    // longer knows the object, and the test has to release it itself further down.
    Object* held = any.objectFromHandle(empty);
    any.setObjectFromHandle(empty, nullptr);
    // A named object shows its name, an unnamed one its class, and an element without an object a
    // fixed text.
    EXPECT_STREQ(any.string(system, any.firstHandle()), "Speed");
    EXPECT_STREQ(any.string(system, any.handleFromIndex(1)), "Node");
    EXPECT_STREQ(any.string(system, empty), "<empty>");
    // The base counts up to the first element without an object; this list counts them all.
    EXPECT_EQ(any.objectCount(), 3);
    EXPECT_EQ(any.List::objectCount(), 2);
    Object::clear(system, held);
    ASSERT_TRUE(any.clear(system));
    // Clearing the list leaves this named object alive, unlike the unnamed ones, so the test still
    // has to delete it.
    delete named;
}

TEST_F(Lists, ASavedListWritesItsObjectsAndAnEndMarkerAndLoadsBackWithFocusOnTheFirst) {
    fillThree();
    // Focus is put on the last element before saving; otherwise finding it on the first after
    // loading would prove nothing.
    list.setFocusHandle(list.lastHandle());
    Bytes bytes;
    ClassOStream out(new VectorOStream(bytes));
    ASSERT_TRUE(list.save(system, out));
    // The order matters: the bytes are used once streamFinished has completed the output, and on
    // the way back streamStart comes before the first load.
    ASSERT_TRUE(out.streamFinished(system));

    ObjectList loaded{Data::absoluteClass()};
    ClassIStream in(new MemoryIStream(bytes));
    ASSERT_TRUE(in.streamStart(system));
    ASSERT_TRUE(loaded.load(system, in));
    ASSERT_EQ(loaded.objectCount(), 3);
    // The focus is not carried over: it was on the third element when saved and is on the first
    // now.
    EXPECT_EQ(loaded.focusHandle(), loaded.firstHandle());
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(classCast<Data>(loaded.objectFromIndex(i))->value(system), 1.0f + i);
    // What follows the three objects is one empty record: nothing is left to read after it.
    EXPECT_EQ(in.available(), 0);
    loaded.clear(system);
}

TEST_F(Lists, ALoadedObjectOfAnotherKindIsReleasedNotKept) {
    const int before = RemoveEventAction::absoluteClass()->classInstanceCount();
    // This list takes any Object, so it can write an action next to a float; the fixture's list
    // that reads them back accepts Data alone.
    ObjectList actions{Object::absoluteClass()};
    ASSERT_TRUE(actions.appendObject(system, made<RemoveEventAction>()));
    ASSERT_TRUE(actions.appendObject(system, floatData(4)));
    Bytes bytes;
    ClassOStream out(new VectorOStream(bytes));
    ASSERT_TRUE(actions.save(system, out));
    ASSERT_TRUE(out.streamFinished(system));
    // Released before loading, so that the instance count compared below concerns just the action
    // made by the load.
    actions.clear(system);

    ClassIStream in(new MemoryIStream(bytes));
    ASSERT_TRUE(in.streamStart(system));
    ASSERT_TRUE(list.load(system, in));
    // The unsuitable action comes first in the file, so a count of 1 shows that loading goes on
    // past it and still keeps the float.
    EXPECT_EQ(list.objectCount(), 1);
    // Made and cleared with the first list, then made and released by the load: two up and two
    // down bring the count back to its start.
    EXPECT_EQ(RemoveEventAction::absoluteClass()->classInstanceCount(), before);
    EXPECT_TRUE(
        system.printedContains("Vyne: Error: Loading: class quor::vyne::RemoveEventAction is not a kind of "
                               "quor::vyne::Data"));
}

// A damaged menu file (found by the fuzz target) whose action list holds a split action that is made but cannot be
// read: the load fails and the made element is released, not leaked (the sanitizer's leak check sees it).
TEST_F(Lists, AnElementMadeButUnreadIsReleasedWhenTheLoadFails) {
    const unsigned char damaged[] = {
        0x0c,
        0x56,
        0x79,
        0x6e,
        0x65,
        0x46,
        0x69,
        0x6c,
        0x65,
        0x20,
        0x32,
        0x2e,
        0x30,
        0x1b,
        0x71,
        0x75,
        0x6f,
        0x72,
        0x3a,
        0x3a,
        0x76,
        0x79,
        0x6e,
        0x65,
        0x3a,
        0x3a,
        0x74,
        0x65,
        0x73,
        0x74,
        0x3a,
        0x3a,
        0x54,
        0x65,
        0x73,
        0x74,
        0x4f,
        0x77,
        0x6e,
        0x65,
        0x72,
        0x1b,
        0x71,
        0x75,
        0x6f,
        0x72,
        0x3a,
        0x3a,
        0x76,
        0x79,
        0x6e,
        0x65,
        0x3a,
        0x3a,
        0x74,
        0x65,
        0x73,
        0x74,
        0x3a,
        0x3a,
        0x54,
        0x65,
        0x73,
        0x74,
        0x50,
        0x6c,
        0x61,
        0x69,
        0x6e,
        0x1c,
        0x71,
        0x75,
        0x6f,
        0x72,
        0x3a,
        0x3a,
        0x76,
        0x79,
        0x6e,
        0x65,
        0x3a,
        0x3a,
        0x41,
        0x63,
        0x74,
        0x69,
        0x6f,
        0x6e,
        0x4c,
        0x69,
        0x73,
        0x74,
        0x41,
        0x63,
        0x74,
        0x69,
        0x6f,
        0x6e,
        0x17,
        0x71,
        0x75,
        0x6f,
        0x72,
        0x3a,
        0x3a,
        0x76,
        0x79,
        0x6e,
        0x65,
        0x3a,
        0x3a,
        0x53,
        0x70,
        0x6c,
        0x69,
        0x74,
        0x41,
        0x63,
        0x74,
        0x69,
        0x6f,
        0x6e,
        0x1d,
        0x71,
        0x75,
        0x6f,
        0x72,
        0x3a,
        0x3a,
        0x76,
        0x79,
        0x6e,
        0x65,
        0x3a,
        0x3a,
        0x52,
        0x65,
        0x6d,
        0x6f,
        0x76,
        0x65,
        0x45,
        0x76,
        0x65,
        0x6e,
        0x74,
        0x41,
        0x63,
        0x74,
        0x69,
        0x6f,
        0x6e,
        0x18,
        0x71,
        0x75,
        0x6f,
        0x72,
        0x3a,
        0x3a,
        0x76,
        0x79,
        0x6e,
        0x65,
        0x3a,
        0x3a,
        0x44,
        0x61,
        0x74,
        0x61,
        0x4c,
        0x69,
        0x73,
        0x74,
        0x44,
        0x61,
        0x74,
        0x61,
        0x14,
        0x71,
        0x75,
        0x6f,
        0x72,
        0x3a,
        0x3a,
        0x76,
        0x79,
        0x6e,
        0x65,
        0x3a,
        0x3a,
        0x4c,
        0x65,
        0x73,
        0x73,
        0x44,
        0x61,
        0x74,
        0x61,
        0x13,
        0x71,
        0x75,
        0x6f,
        0x72,
        0x3a,
        0x3a,
        0x76,
        0x79,
        0x6e,
        0x65,
        0x3a,
        0x3a,
        0x49,
        0x6e,
        0x74,
        0x44,
        0x61,
        0x74,
        0x61,
        0x16,
        0x71,
        0x75,
        0x6f,
        0x72,
        0x3a,
        0x3a,
        0x76,
        0x79,
        0x6e,
        0x65,
        0x3a,
        0x3a,
        0x53,
        0x74,
        0x72,
        0x69,
        0x6e,
        0x67,
        0x44,
        0x61,
        0x74,
        0x61,
        0x17,
        0x71,
        0x75,
        0x6f,
        0x72,
        0x3a,
        0x3a,
        0x76,
        0x79,
        0x6e,
        0x65,
        0x3a,
        0x3a,
        0x57,
        0x73,
        0x74,
        0x72,
        0x69,
        0x6e,
        0x67,
        0x44,
        0x61,
        0x74,
        0x61,
        0x00,
        0x01,
        0x00,
        0x81,
        0x00,
        0x00,
        0x00,
        0x00,
        0x00,
        0x02,
        0x00,
        0x00,
        0x00,
        0x00,
        0x00,
        0x28,
        0x00,
        0x00,
        0x00,
        0x00,
        0x00,
        0x03,
        0x00,
        0x18,
        0x00,
        0x00,
        0x00,
        0x00,
        0x00,
        0x04,
        0x00,
        0x08,
        0x00,
        0x00,
        0x00,
        0x00,
        0x00,
        0x00,
        0x00,
        0x00,
        0x05,
        0x00,
        0x08,
        0x00,
        0x00,
        0x00,
        0x00,
        0x00,
        0x00,
        0x00,
        0x08,
        0x00,
        0x00,
        0x00,
        0x00,
        0x00,
        0x00,
        0x00,
        0x45,
        0x00,
        0x00,
        0x00,
        0x00,
        0x00,
        0x06,
        0x00,
        0x23,
        0x00,
        0x00,
        0x00,
        0x00,
        0x00,
        0x07,
        0x00,
        0x0c,
        0x00,
        0x00,
        0x00,
        0x00,
        0x00,
        0x08,
        0x00,
        0xfd,
        0xff,
        0xff,
        0xff,
        0x00,
        0x00,
        0x00,
        0x09,
        0x00,
        0x03,
        0x00,
        0x00,
        0x00,
        0x32,
        0x2e,
        0x35,
        0x12,
        0x00,
        0x00,
        0x00,
        0x00,
        0x00,
        0x0a,
        0x00,
        0x03,
        0x00,
        0x00,
        0x00,
        0xe9,
        0x00,
        0x74,
        0x00,
        0xe9,
        0x00,
        0x08,
        0x00,
        0x00,
        0x00,
        0x00,
        0x00,
        0x00,
        0x00,
        0x08,
        0x00,
        0x00,
        0x00,
        0x00,
        0x00,
        0x00,
        0x00,
        0x00,
        0x00,
        0x00,
        0x00,
        0x00,
        0x00,
        0x00,
        0x00,
        0x00,
    };
    // The count is taken before the load, so split actions left from elsewhere do not disturb the
    // comparison.
    const int before = SplitAction::absoluteClass()->classInstanceCount();
    // sizeof gives the number of elements here because each takes one byte.
    system.files["Damaged"] = Bytes(damaged, damaged + sizeof damaged);
    // The result is not looked at; what matters is that the split action made on the way is gone
    // at the end.
    system.load("Damaged", nullptr);
    // Saving runs on whatever the failed load left behind, and exit follows before the instances
    // are counted, so objects the system still held do not look like leaks.
    system.saveNamedObjects();
    system.exit();
    EXPECT_EQ(SplitAction::absoluteClass()->classInstanceCount(), before);
}

// Gives each test an empty NavigateTree, which the tests fill by linking objects themselves. The
// fixture owns the tree until a test hands it to the system's directory; that test must then set
// tree to null, or TearDown would release it a second time.
class Trees : public Framework {
protected:
    void TearDown() override {
        // Object::clear is given an Object pointer variable, so the tree is passed through one of
        // that type.
        Object* held = tree;
        Object::clear(system, held);
        Framework::TearDown();
    }
    // Two nulls make the root, a parent alone makes its first child, and a previous object gets
    // the new one as its next sibling.
    NavigateTreeObject* add(TreeObject* parent, TreeObject* previous) { return addTreeObject(*tree, parent, previous); }
    NavigateTree* tree = new NavigateTree();
};

TEST_F(Trees, MovesChangeOnlyWhatTheyReachAndTheFocusActionGetsASelectPress) {
    NavigateTreeObject* root = add(nullptr, nullptr);
    NavigateTreeObject* a = add(root, nullptr);
    NavigateTreeObject* b = add(root, a);
    JournalAction action;
    b->action = &action;
    tree->setFocusObject(root);
    // child points to the current choice among the children, not necessarily the first. The moves
    // below change this pointer while the focus itself stays on root.
    root->child = a;
    EXPECT_TRUE(tree->moveFocusNext());
    EXPECT_EQ(root->child, b);
    // b is the last child, so there is nowhere to go; the move answers false and the choice must
    // not wrap round to a.
    EXPECT_FALSE(tree->moveFocusNext());
    EXPECT_EQ(root->child, b);
    EXPECT_EQ(tree->focus(), root);
    EXPECT_FALSE(tree->moveFocusLast());
    EXPECT_TRUE(tree->moveFocusFirst());
    EXPECT_EQ(root->child, a);
    // a is already the current child, yet choosing it by index answers true, whereas moveFocusLast
    // answered false with b already current. Index 2 fails because two children have the indexes 0
    // and 1.
    EXPECT_TRUE(tree->moveFocusIndex(0));
    EXPECT_FALSE(tree->moveFocusIndex(2));
    EXPECT_TRUE(tree->moveFocusIndex(1));
    EXPECT_EQ(root->child, b);
    // root has no parent to move out to.
    EXPECT_FALSE(tree->moveFocusOut());

    // The action called is that of the focus, not of the current child: root has none, so nothing
    // runs although b is chosen.
    EXPECT_FALSE(tree->callFocusAction(system, system.clipRect(), system.mode()));
    EXPECT_TRUE(tree->moveFocusIn());
    EXPECT_EQ(tree->focus(), b);
    // The true comes from the journal action's own answer. One recorded event shows that the
    // earlier call on root did not reach it.
    EXPECT_TRUE(tree->callFocusAction(system, system.clipRect(), system.mode()));
    ASSERT_EQ(action.events.size(), 1u);
    const EventData& e = action.events[0];
    EXPECT_EQ(e.type, EVENT_BUTTON_PRESS);
    EXPECT_EQ(e.inputIndex, 0);
    EXPECT_EQ(e.value, 1.0f);
    EXPECT_EQ(e.repeatCount, 1.0f);
    EXPECT_EQ(e.extra, 0.0f);
    // b has no children, so the focus can't go deeper.
    EXPECT_FALSE(tree->moveFocusIn());
    EXPECT_TRUE(tree->moveFocusOut());
    EXPECT_EQ(tree->focus(), root);
    // action is a local that ends with this test, so the tree must let go of it before TearDown
    // releases the tree.
    b->action = nullptr;
}

TEST_F(Trees, ATreeLoadsBackWithTheSameRootAndSiblingOrder) {
    // Top level: p2 p1 root n1; root has children c1 c2 with c2 current; p1 has one child.
    NavigateTreeObject* root = add(nullptr, nullptr);
    // The add helper places objects after others, so those before root are made directly with the
    // following sibling as fourth argument. The links back from root and p1 are then set by hand.
    auto* p1 = static_cast<NavigateTreeObject*>(tree->createTreeObject(system, nullptr, nullptr, root, nullptr));
    auto* p2 = static_cast<NavigateTreeObject*>(tree->createTreeObject(system, nullptr, nullptr, p1, nullptr));
    root->previousSibling = p1;
    p1->previousSibling = p2;
    // With a previous object given, add links n1 after root and leaves the root slot as it is.
    NavigateTreeObject* n1 = add(nullptr, root);
    NavigateTreeObject* c1 = add(root, nullptr);
    NavigateTreeObject* c2 = add(root, c1);
    // Making the second child current tells a load that restores the choice from one that settles
    // on the first child.
    root->child = c2;
    add(p1, nullptr);
    const char* names[] = {"root", "p1", "p2", "n1", "c1", "c2"};
    NavigateTreeObject* objects[] = {root, p1, p2, n1, c1, c2};
    for (int i = 0; i < 6; ++i)
        objects[i]->description = new StringData(names[i], names[i]);
    tree->setName("Choices");
    ASSERT_TRUE(system.registerObject(tree, nullptr));
    for (auto* o : objects)
        ASSERT_TRUE(system.registerData(o->description, "Texts"));
    ASSERT_TRUE(system.saveNamedObjects());

    RecordingSystem other;
    // The other system gets only the files, so whatever it finds must have come from the saved
    // bytes.
    other.files = system.files;
    Object* loaded = nullptr;
    ASSERT_TRUE(Object::loadNewStream(other, loaded, "Choices"));
    auto* back = classCast<NavigateTree>(loaded);
    ASSERT_NE(back, nullptr);
    // Relies on copyDescription ending the text within the buffer, also for a null object, which
    // the last check expects to read as empty. The names here are far shorter than 16 characters.
    auto text = [&](TreeObject* o) {
        char buffer[16];
        back->copyDescription(other, o, buffer, sizeof buffer);
        return std::string(buffer);
    };
    TreeObject* r = back->root();
    EXPECT_EQ(back->focus(), r);
    EXPECT_EQ(text(r), "root");
    EXPECT_EQ(text(Tree::previousSibling(r)), "p1");
    EXPECT_EQ(text(Tree::firstSibling(r)), "p2");
    EXPECT_EQ(text(Tree::nextSibling(r)), "n1");
    // Root's next sibling is also the last, so nothing may follow n1. The next check goes from p2
    // forward and from root back, and both ways must meet at p1.
    EXPECT_EQ(Tree::lastSibling(r), Tree::nextSibling(r));
    EXPECT_EQ(Tree::nextSibling(Tree::firstSibling(r)), Tree::previousSibling(r));
    EXPECT_EQ(text(Tree::child(r)), "c2");
    EXPECT_EQ(text(Tree::previousSibling(Tree::child(r))), "c1");
    EXPECT_EQ(Tree::parent(Tree::child(r)), r);
    // p1 was saved with a child and n1 without one, so a child attached to the wrong sibling would
    // show here.
    EXPECT_NE(Tree::child(Tree::previousSibling(r)), nullptr);
    EXPECT_EQ(Tree::child(Tree::nextSibling(r)), nullptr);
    EXPECT_EQ(text(nullptr), "");
    tree = nullptr;  // the directory holds it
}

TEST_F(Trees, NestingDeeperThanTheBoundFailsTheLoad) {
    // 4000 lies within the bound of 4096 and 4097 is the first depth beyond it. The bound itself
    // is not tried, so the comparisons with < and > below agree for both depths.
    for (int depth : {4000, 4097}) {
        RecordingSystem writer;
        auto* deep = new Tree();
        TreeObject* parent = nullptr;
        for (int i = 0; i < depth; ++i) {
            // parent is null in the first round alone, when the object becomes the root. Each
            // later object hangs below the one before, so the chain is as deep as the loop is
            // long.
            TreeObject* made = deep->createTreeObject(writer, parent, nullptr, nullptr, nullptr);
            (parent ? parent->child : deep->rootSlot()) = made;
            parent = made;
        }
        deep->setName("Deep");
        ASSERT_TRUE(writer.registerObject(deep, nullptr));
        // The writer refuses what the reader would; past the bound the file is made by hand below.
        EXPECT_EQ(writer.saveNamedObjects(), depth < 4096) << depth;
        if (depth > 4096) {
            FileWriter w;
            // Each level: present, then (after its child's group) the ends of its two sibling chains.
            w.header({"quor::vyne::Tree"}).u16(1);
            for (int i = 0; i < depth; ++i)
                w.u8(1);
            // The innermost object has no child, which this one 0 says; the levels then close with
            // two zeros each. A depth of 2 would give 1 1 0 and 0 0 0 0, and 4097 gives 4097 + 1 +
            // 8194 = 12292 bytes.
            w.u8(0);
            for (int i = 0; i < depth; ++i)
                w.u8(0).u8(0);
            // Puts the handmade bytes under the name the reader asks for, since the save above was
            // refused.
            writer.files["Deep"] = w.bytes;
        }
        // A new reader for each depth keeps the printed messages apart, so the error looked for
        // can't stem from the other round.
        RecordingSystem reader;
        reader.files = writer.files;
        Object* loaded = nullptr;
        EXPECT_EQ(Object::loadNewStream(reader, loaded, "Deep"), depth < 4096) << depth;
        EXPECT_EQ(reader.printedContains("Vyne: Error: Tree \"Deep\" is nested deeper than 4096 levels"), depth > 4096);
    }
}

}  // namespace
}  // namespace quor::vyne::test
