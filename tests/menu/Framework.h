#pragma once
// The fixture of the framework's running core: classes registered, an initialised RecordingSystem and an
// empty journal of what reached the recording nodes.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "menu/Data.h"
#include "menu/MenuClasses.h"
#include "menu/NavigateTree.h"
#include "tests/support/menu/RecordingSystem.h"
#include "tests/support/menu/TestNodes.h"

namespace quor::vyne::test {

class Framework : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        registerMenuClasses();
        registerTestClasses();
        registerTestNodeClasses();
    }
    void SetUp() override { RecordingNode::journal.clear(); }
    void TearDown() override { RecordingNode::journal.clear(); }

    template <class T = RecordingNode>
    static T* make(const char* tag) {
        auto* node = new T();
        node->tag = tag;
        return node;
    }
    static std::vector<int> types(const RecordingNode& node) {
        std::vector<int> out;
        for (const EventData& e : node.events)
            out.push_back(e.type);
        return out;
    }

    // A data's text as a text node reads it (at most 63 characters).
    std::string text(Data& data) {
        char buffer[64];
        data.stringCopy(system, buffer, sizeof buffer);
        return buffer;
    }

    // A focused area (a ModeNode wanting focus) with a leaf below it, shown and updated once.
    ModeNode* showFocusedArea(RecordingNode*& leaf) {
        auto* area = make<ModeNode>("area");
        leaf = make("leaf");
        area->child = leaf;
        area->wantFocus = true;
        system.firstNode() = area;
        EXPECT_TRUE(system.update(0.1f));
        return area;
    }

    // The object as this System reads it back from a menu file a writer saved it into (its own handles,
    // when the object holds any, come from the writer given).
    Object* reload(Object* object, RecordingSystem* writer = nullptr) {
        RecordingSystem own;
        RecordingSystem& author = writer ? *writer : own;
        const std::string name = "Held" + std::to_string(++mReloads);
        auto* holder = new TestOwner();
        holder->setName(name.c_str());
        EXPECT_TRUE(author.registerObject(holder, nullptr));
        holder->child = object;
        EXPECT_TRUE(author.saveNamedObjects());
        system.files = author.files;
        Object* loaded = nullptr;
        EXPECT_TRUE(Object::loadNewStream(system, loaded, name.c_str()));
        auto* read = classCast<TestOwner>(loaded);
        return read ? read->child : nullptr;
    }

    // A new object of the tree, linked in after previous (or as the first child, or as the root).
    NavigateTreeObject* addTreeObject(NavigateTree& tree, TreeObject* parent, TreeObject* previous) {
        auto* made =
            static_cast<NavigateTreeObject*>(tree.createTreeObject(system, parent, previous, nullptr, nullptr));
        if (previous)
            previous->nextSibling = made;
        else if (parent)
            parent->child = made;
        else
            tree.rootSlot() = made;
        return made;
    }

    // What the System saves now is byte for byte what it was loaded from.
    static void expectSavesTheSame(RecordingSystem& loaded, const std::map<std::string, Bytes>& files) {
        loaded.files.clear();
        ASSERT_TRUE(loaded.saveNamedObjects());
        EXPECT_EQ(loaded.files, files);
    }

    RecordingSystem system;

private:
    int mReloads = 0;
};

}  // namespace quor::vyne::test
