/*
 * Fills a Bag with data, actions, functions and trees, saves it, loads the files into a second
 * system and saves again, expecting the same bytes. build registers the objects that others share
 * under names first, then appends the rest to the bag's list and sets their members. The bag and
 * the trees become files of their own, so loading the bag also has to bring in what it names.
 * Before the final comparison the test looks at a few values chosen for their range, accents or
 * length.
 */
#include "menu/Action.h"
#include "menu/DynamicIndexPointer.h"
#include "menu/Function.h"
#include "menu/FunctionAction.h"
#include "menu/ListData.h"
#include "menu/NavigateTree.h"
#include "menu/OperatorData.h"
#include "menu/SoundAction.h"
#include "menu/StateData.h"
#include "menu/ValueData.h"
#include "tests/menu/Framework.h"

namespace quor::vyne::test {
namespace {

// A menu file of its own holding a list of any objects.
class Bag : public Object {
    VYNE_CLASS(Bag)

public:
    ~Bag() override { Memory::stringDelete(mName); }
    const char* name() const override { return mName; }
    bool setName(const char* text) override {
        Memory::stringReplace(mName, text);
        return true;
    }
    // Being a stream owner gives the bag a file under its own name, the entry "Every" that the
    // test looks for.
    bool isStreamOwner() const override { return true; }
    // Serves saving and loading alike, so the order here is the order in the file. When the base
    // part fails, && stops before the list is touched.
    bool onStream(System& system, Stream& stream) override {
        return Object::onStream(system, stream) && stream.streamList(system, objects, "Objects");
    }
    // Object as the list's class lets data, actions, functions and trees stand side by side.
    ObjectList objects{Object::absoluteClass()};

private:
    // Owned by the bag: setName replaces it and the destructor deletes it. name() hands out this
    // very pointer, so a caller must not keep it past either.
    char* mName = nullptr;
};

VYNE_DEFINE_CLASS(Bag, Object, "quor::vyne::test::Bag")

class EveryKind : public Framework {
protected:
    // A static function hides the base's instead of overriding it, so the base's registrations
    // have to be called by hand. Asking for Bag's class here brings it up before a file that names
    // it is loaded.
    static void SetUpTestSuite() {
        Framework::SetUpTestSuite();
        Bag::absoluteClass();
    }
    // Returns the object with its own type, so callers can append first and set members
    // afterwards. EXPECT is used because gtest's ASSERT macros need a function returning void.
    template <class T>
    static T* add(ObjectList& list, System& system, T* object) {
        EXPECT_TRUE(list.appendObject(system, object)) << object->actualClass()->name();
        return object;
    }
    // Registered under the directory; the name is the object's own, or given.
    template <class T>
    static T* named(System& system, T* object, const char* directory, const char* name = nullptr) {
        // The name has to be set before registering, since registerObject is given just the object
        // and a directory.
        if (name)
            object->setName(name);
        EXPECT_NE(system.registerObject(object, directory), nullptr);
        return object;
    }
    // One object of every kind, referring to one another only through named objects.
    static void build(RecordingSystem& s) {
        // Without a directory the file is called "Every"; the trees below, registered under
        // "Trees", become "Trees/Choices" and "Trees/Plain".
        auto* bag = named(s, new Bag(), nullptr, "Every");
        auto* a = named(s, new FloatData(-2.75f, "A"), "Operands");
        auto* b = named(s, new IntData(-3, "B"), "Operands");
        // Nine characters and 300 more make 309, more than a single byte can count, with accents
        // outside ASCII among them.
        const std::string accented = "D\xe9j\xe0 vu \xfc" + std::string(300, '\xe9');

        auto* datas = add(bag->objects, s, new DataListData());
        ObjectList& d = datas->list();
        add(d, s, new Data());
        add(d, s, new BoolData(true));
        // Written as a subtraction because 2147483648 does not fit a 32-bit int, and the minus
        // sign is applied after the literal has got its type.
        add(d, s, new IntData(-2147483647 - 1));
        add(d, s, new FloatData(-0.1f));
        add(d, s, new StringData(accented.c_str()));
        add(d, s, new StringData(""));
        add(d, s, new WstringData(L"Gr\u00fc\u00dfe \u263a"));
        add(d, s, new WstringData(L""));
        auto* picked = add(d, s, new IndexDataData());
        picked->mData = a;
        picked->mIndex = b;
        add(d, s, new IndexCountData())->mData = a;
        auto* joined = add(d, s, new ConcatenateListData());
        add(joined->list(), s, new StringData("ab"));
        add(joined->list(), s, new StringData(""));
        // Creating through the runtime class lets one loop cover the comparisons and their base.
        // The static_cast holds because the listed kinds are LogicalData or derive from it.
        for (RuntimeClass* kind : {EqualData::absoluteClass(), NotEqualData::absoluteClass(),
                 LessEqualData::absoluteClass(), LessData::absoluteClass(), OrData::absoluteClass(),
                 AndData::absoluteClass(), ExclusiveOrData::absoluteClass(), LogicalData::absoluteClass()}) {
            auto* logical = static_cast<LogicalData*>(kind->create());
            logical->mData1 = a;
            logical->mData2 = b;
            add(d, s, logical);
        }
        add(d, s, new NotData())->mData1 = b;
        for (RuntimeClass* kind : {AddData::absoluteClass(), SubData::absoluteClass(), MulData::absoluteClass(),
                 DivData::absoluteClass(), OperatorData::absoluteClass()}) {
            auto* op = static_cast<OperatorData*>(kind->create());
            op->mData1 = b;
            op->mData2 = a;
            add(d, s, op);
        }
        add(d, s, new PointerXData());
        add(d, s, new PointerYData());
        add(d, s, new FocusLockedData());
        auto* toggle = add(d, s, new ToggleData());
        toggle->mToggle = b;
        toggle->mData2 = a;
        add(d, s, new PlayerInputIndexData());

        auto* exit = new Function("Exit");
        // ASSERT_NE is allowed here since build returns void, but a failure leaves build alone and
        // the calling test goes on.
        ASSERT_NE(s.registerFunction(exit, "Error"), nullptr);
        auto* actions = add(bag->objects, s, new ActionListAction());
        ObjectList& l = actions->actions();
        auto* split = add(l, s, new SplitAction());
        split->action1 = new RemoveEventAction();
        auto* call = new CallFunctionAction();
        call->function = exit;
        split->action2 = call;
        auto* variable = add(l, s, new CallFunctionVariableAction());
        auto* last = new LastInputIndexAction();
        last->lastInputIndex = a;
        variable->function = new ActionFunction(nullptr, last);
        variable->resultData = b;
        add(l, s, new SoundAction())->sound = s.soundHandle("click");
        auto* volumed = add(l, s, new VolumedSoundAction());
        volumed->sound = s.soundHandle("B\xf6\xf6m");
        // 0.3 has no exact binary form, and the test compares with ==, so the float must come back
        // unchanged to the last bit.
        volumed->volume = 0.3f;
        add(l, s, new LockPointerAction())->inputIndexData = a;
        add(l, s, new UnlockPointerAction());
        add(l, s, new Action());
        // This pointer and the Function after it are left as constructed, which checks that kinds
        // with nothing set can be written and read too.
        add(bag->objects, s, new DynamicIndexPointer());
        add(bag->objects, s, new Function());

        // Two trees, each a file of its own that the bag names.
        auto* tree = named(s, new NavigateTree(), "Trees", "Choices");
        auto* root = static_cast<NavigateTreeObject*>(tree->createTreeObject(s, nullptr, nullptr, nullptr, nullptr));
        // createTreeObject does not put the object into the tree's root slot; the caller does, as
        // it also sets the sibling and child links below.
        tree->rootSlot() = root;
        root->description = new StringData(accented.c_str());
        root->action = new RemoveEventAction();
        // The fourth argument is the sibling that comes after, so this object stands before root.
        // The link back from root is set on the next line.
        auto* before = static_cast<NavigateTreeObject*>(tree->createTreeObject(s, nullptr, nullptr, root, nullptr));
        root->previousSibling = before;
        auto* inner = static_cast<NavigateTreeObject*>(tree->createTreeObject(s, before, nullptr, nullptr, nullptr));
        before->child = inner;
        inner->description = b;
        add(bag->objects, s, tree);
        auto* plain = named(s, new Tree(), "Trees", "Plain");
        plain->rootSlot() = plain->createTreeObject(s, nullptr, nullptr, nullptr, nullptr);
        add(bag->objects, s, plain);
    }
};

TEST_F(EveryKind, AFileOfEveryKindSavesLoadsAndSavesAgainToTheSameBytes) {
    RecordingSystem first;
    build(first);
    ASSERT_TRUE(first.saveNamedObjects());
    ASSERT_EQ(first.files.count("Every"), 1u);
    ASSERT_EQ(first.files.count("Trees/Choices"), 1u);

    RecordingSystem second;
    second.files = first.files;
    // Only "Every" is asked for; the tree found further down must have been loaded because the bag
    // names it.
    ASSERT_TRUE(second.load("Every", nullptr));
    auto* bag = classCast<Bag>(second.findNamedObject("Every"));
    ASSERT_NE(bag, nullptr);
    // Data list, action list, index pointer, function and two trees.
    EXPECT_EQ(bag->objects.objectCount(), 6);
    auto* datas = classCast<DataListData>(bag->objects.objectFromIndex(0));
    ASSERT_NE(datas, nullptr);
    // Index 2 is the smallest int. As a power of two it converts to float exactly, so == is fair;
    // index 6 is the first wide string.
    EXPECT_EQ(datas->value(second, 2), -2147483648.0f);
    EXPECT_EQ(datas->character(second, 6, 0), 'G');
    auto* tree = classCast<NavigateTree>(second.findNamedObject("Trees/Choices"));
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->focus(), tree->root());
    char text[8];
    // The description is cut to the buffer: seven characters and the terminator make the 8
    // returned.
    EXPECT_EQ(tree->copyDescription(second, tree->root(), text, sizeof text), 8);
    EXPECT_STREQ(text, "D\xe9j\xe0 vu");
    auto* actions = classCast<ActionListAction>(bag->objects.objectFromIndex(1));
    ASSERT_NE(actions, nullptr);
    // Index 3 follows the split, function variable and plain sound actions, in the order build
    // appended them.
    auto* volumed = classCast<VolumedSoundAction>(actions->actions().objectFromIndex(3));
    ASSERT_NE(volumed, nullptr);
    EXPECT_STREQ(second.soundName(volumed->sound), "B\xf6\xf6m");
    EXPECT_EQ(volumed->volume, 0.3f);

    const auto saved = first.files;
    // Emptied so that the comparison sees what the second system writes, not the input it was
    // given.
    second.files.clear();
    ASSERT_TRUE(second.saveNamedObjects());
    EXPECT_EQ(second.files, saved);
}

}  // namespace
}  // namespace quor::vyne::test
