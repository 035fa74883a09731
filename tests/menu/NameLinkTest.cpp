#include <gtest/gtest.h>

#include <string>

#include "menu/MenuClasses.h"
#include "menu/NameLink.h"
#include "tests/support/menu/RecordingSystem.h"

namespace quor::vyne::test {
namespace {

class Names : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        registerMenuClasses();
        registerTestClasses();
    }
    TestNode* add(const char* name, const char* path = nullptr) {
        auto* node = new TestNode();
        node->setName(name);
        EXPECT_TRUE(system.registerObject(node, path));
        return node;
    }
    std::string fullName(Object* object) {
        char buffer[256] = "junk";
        system.copyObjectFullName(object, buffer, sizeof buffer);
        return buffer;
    }
    RecordingSystem system;
};

TEST_F(Names, DirectoriesComeFirstThenObjectsByName) {
    add("b");
    add("a");
    add("c");
    add("x", "z");
    std::vector<std::string> order;
    for (NameLink* l = system.nameTree()->childLink(); l; l = l->next())
        order.emplace_back(l->text());
    // The System's own style sits in the root from init on.
    EXPECT_EQ(order, (std::vector<std::string>{"z", "System", "a", "b", "c"}));
}

TEST_F(Names, PathsMaySeparateWithEitherSlash) {
    TestNode* volume = add("Volume", "Sound/Options");
    EXPECT_EQ(system.findNamedObject("Sound/Options/Volume"), volume);
    EXPECT_EQ(system.findNamedObject("Sound\\Options\\Volume"), volume);
    EXPECT_EQ(system.findNamedObject("Sound/Volume"), nullptr);
    EXPECT_EQ(fullName(volume), "Sound/Options/Volume");
}

TEST_F(Names, SetObjectNameKeepsOneObjectPerName) {
    TestNode* a = add("A");
    TestNode* b = add("B");
    EXPECT_TRUE(system.setObjectName(a, "A"));
    EXPECT_FALSE(system.setObjectName(b, "A"));
    EXPECT_STREQ(b->name(), "B");
    TestNode* old = add("Old");
    ASSERT_TRUE(system.setObjectName(old, "Menus/Main"));
    EXPECT_STREQ(old->name(), "Main");
    EXPECT_EQ(system.findNamedObject("Menus/Main"), old);
    EXPECT_EQ(system.findNamedObject("Old"), nullptr);
}

TEST_F(Names, FullNamesOfARootObjectAnAbsentOneAndOneTooLong) {
    TestNode* root = add("Top");
    EXPECT_EQ(fullName(root), "Top");
    TestNode stranger;
    char buffer[256] = "junk";
    EXPECT_FALSE(system.copyObjectFullName(&stranger, buffer, sizeof buffer));
    EXPECT_STREQ(buffer, "");
    TestNode* deep = add("Leaf", "Long/Directory");
    char small[10] = "junk";
    EXPECT_FALSE(system.copyObjectFullName(deep, small, sizeof small));
    EXPECT_STREQ(small, "");
    char path[16] = "junk";
    EXPECT_TRUE(system.nameTree()->copyPath(system.nameTree()->findLink("Long"), path, sizeof path));
    EXPECT_STREQ(path, "Long");
    char tiny[3] = "j";
    EXPECT_FALSE(system.nameTree()->copyPath(system.nameTree()->findLink("Long"), tiny, sizeof tiny));
    EXPECT_STREQ(tiny, "");
}

TEST_F(Names, DeleteAllDestroysObjectsThatNameEachOtherOnce) {
    const int count = TestNode::absoluteClass()->classInstanceCount();
    TestNode* a = add("A");
    TestNode* b = add("B", "Dir");
    a->child = b;
    b->child = a;
    EXPECT_EQ(TestNode::absoluteClass()->classInstanceCount(), count + 2);
    ASSERT_TRUE(system.exit());
    EXPECT_EQ(TestNode::absoluteClass()->classInstanceCount(), count);
}

}  // namespace
}  // namespace quor::vyne::test
