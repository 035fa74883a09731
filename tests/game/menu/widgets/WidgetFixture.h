#pragma once
// The game's widgets on the menu framework: the framework's, the engine side's, the widgets' and the test
// classes registered as the game does before it reads a menu file, and an initialised in-memory System.
#include <gtest/gtest.h>

#include "game/menu/widgets/WidgetClasses.h"
#include "menu/MenuClasses.h"
#include "menu/engine/EngineClasses.h"
#include "tests/support/menu/CodeMenu.h"
#include "tests/support/menu/MenuDriver.h"
#include "tests/support/menu/RecordingSystem.h"
#include "tests/support/menu/TestNodes.h"

namespace quor::vyne::test {

class WidgetTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        registerMenuClasses();
        tal2::menu::registerEngineMenuClasses();
        registerWidgetClasses();
        registerTestClasses();
        registerTestNodeClasses();
    }
    void TearDown() override { RecordingNode::journal.clear(); }

    RecordingSystem system;
    MenuDriver driver{system};
};

}  // namespace quor::vyne::test
