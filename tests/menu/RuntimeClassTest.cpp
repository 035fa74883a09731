/*
 * Checks the class registry: lookup by name, the parent chain behind is and classCast, the ordered
 * walk over classes, and creation with its instance counts. Three small classes are registered
 * once for the suite, two of them with the same short name, so that lookup and ordering have a tie
 * to settle. The creation tests compare counts before and after, because the registry and its
 * counters outlive a single test.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "menu/ClassIStream.h"
#include "menu/MenuClasses.h"
#include "tests/support/menu/RecordingSystem.h"

namespace quor::vyne::test {
namespace {

// Two classes of one short name in two namespaces, and a base whose kinds the class walk must find.
class KindBase : public Object {
    VYNE_CLASS(KindBase)
};
class FirstX : public KindBase {
    VYNE_CLASS(FirstX)
};
class SecondX : public KindBase {
    VYNE_CLASS(SecondX)
};
// The last argument is the name used for lookup. It need not match the C++ class, and the part
// after the last colons is the short name.
VYNE_DEFINE_CLASS(KindBase, Object, "kinds::Base")
VYNE_DEFINE_CLASS(FirstX, KindBase, "a::X")
VYNE_DEFINE_CLASS(SecondX, KindBase, "b::X")

class RuntimeClasses : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        registerMenuClasses();
        registerTestClasses();
        // The order matters: FirstX has to be registered before SecondX for the plain name "X" to
        // find it.
        FirstX::absoluteClass();
        SecondX::absoluteClass();
        KindBase::absoluteClass();
    }
};

TEST_F(RuntimeClasses, FindClassPrefersFullNamesThenTheFirstRegisteredShortName) {
    EXPECT_EQ(RuntimeClass::findClass("X"), FirstX::absoluteClass());
    EXPECT_EQ(RuntimeClass::findClass("b::X"), SecondX::absoluteClass());
    // This class has no namespace in its name, so its full and short names are the same.
    EXPECT_EQ(RuntimeClass::findClass("RuntimeObject"), RuntimeObject::absoluteClass());
    EXPECT_STREQ(RuntimeObject::absoluteClass()->shortName(), "RuntimeObject");
    EXPECT_EQ(RuntimeClass::findClass("quor::vyne::Object"), Object::absoluteClass());
    EXPECT_EQ(RuntimeClass::findClass("Object"), Object::absoluteClass());
    // Lookup is case-sensitive and gives null when nothing matches.
    EXPECT_EQ(RuntimeClass::findClass("object"), nullptr);
}

TEST_F(RuntimeClasses, IsAndClassCastFollowTheParentChain) {
    // Null stands for no restriction, as it does when passed as the filter of the walk below.
    EXPECT_TRUE(FirstX::absoluteClass()->is(nullptr));
    EXPECT_TRUE(FirstX::absoluteClass()->is(Object::absoluteClass()));
    EXPECT_FALSE(FirstX::absoluteClass()->is(SecondX::absoluteClass()));
    EXPECT_EQ(ClassIStream::absoluteClass()->parentClass(), IStream::absoluteClass());
    EXPECT_EQ(IStream::absoluteClass()->parentClass(), RuntimeObject::absoluteClass());
    Object* none = nullptr;
    EXPECT_EQ(classCast<KindBase>(none), nullptr);
    FirstX x;
    Object* asObject = &x;
    EXPECT_EQ(classCast<KindBase>(asObject), &x);
    EXPECT_EQ(classCast<SecondX>(asObject), nullptr);
}

TEST_F(RuntimeClasses, TheWalkWithAFilterVisitsExactlyItsKindsInShortNameOrder) {
    std::vector<std::string> seen;
    const RuntimeClass* filter = KindBase::absoluteClass();
    for (RuntimeClass* c = RuntimeClass::firstClass(filter); c; c = c->nextClass(filter))
        seen.emplace_back(c->name());
    // The sort key is the short name: "Base" comes before "X", though by full name "a::X" would
    // come first. The base class counts as one of its own kinds.
    EXPECT_EQ(seen, (std::vector<std::string>{"kinds::Base", "a::X", "b::X"}));
    std::string previous;
    for (RuntimeClass* c = RuntimeClass::firstClass(nullptr); c; c = c->nextClass(nullptr)) {
        // Equal neighbours are allowed, since short names such as "X" can occur twice.
        EXPECT_LE(previous, c->shortName());
        previous = c->shortName();
    }
}

TEST_F(RuntimeClasses, CreateWithANullClassEmptiesThePointer) {
    RuntimeObject* held = nullptr;
    ASSERT_TRUE(RuntimeObject::create(held, FirstX::absoluteClass()));
    const int count = FirstX::absoluteClass()->classInstanceCount();
    // The old object is released even though nothing replaces it, hence the count one lower.
    EXPECT_FALSE(RuntimeObject::create(held, nullptr));
    EXPECT_EQ(held, nullptr);
    EXPECT_EQ(FirstX::absoluteClass()->classInstanceCount(), count - 1);
}

TEST_F(RuntimeClasses, AFailingOnCreateLeavesThePointerNullAndTheCountUnchanged) {
    RecordingSystem system;
    const int count = TestPlain::absoluteClass()->classInstanceCount();
    TestPlain::failCreate = true;
    Object* made = nullptr;
    EXPECT_FALSE(Object::create(system, made, TestPlain::absoluteClass()));
    // The flag is static and stays set until changed, so it is reset before the second create,
    // which must succeed.
    TestPlain::failCreate = false;
    EXPECT_EQ(made, nullptr);
    // The failed object leaves nothing behind in the count, and the create that follows shows that
    // the failure does not stick.
    EXPECT_EQ(TestPlain::absoluteClass()->classInstanceCount(), count);
    ASSERT_TRUE(Object::create(system, made, TestPlain::absoluteClass()));
    EXPECT_EQ(TestPlain::absoluteClass()->classInstanceCount(), count + 1);
    Object::clear(system, made);
    EXPECT_EQ(TestPlain::absoluteClass()->classInstanceCount(), count);
}

}  // namespace
}  // namespace quor::vyne::test
