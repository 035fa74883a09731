#pragma once
// The fixture of the framework's running core: classes registered, an initialised RecordingSystem and an
// empty journal of what reached the recording nodes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menu/MenuClasses.h"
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

    RecordingSystem system;
};

}  // namespace quor::vyne::test
