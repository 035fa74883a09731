#pragma once
// The engine started through the application's module table, with two game kinds of the tests' own (a
// bundle kind with one setting of every type the game-object bindings read, and a kind derived from it),
// rows of every target rule bound to them, and an objective manager the test may put in its slot.
#include "core/ConsoleBinding.h"
#include "core/Random.h"
#include "core/Vector.h"
#include "tests/fakes/FakeGameObjects.h"
#include "tests/game/bindings/RowNames.h"
#include "tests/support/RunningEngine.h"
#include "world/game/GameObjectTypes.h"
#include "world/template/Bundle.h"
#include "world/template/BundleTemplate.h"
#include "world/template/TemplateKind.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>
#include "tests/support/ScopedBindings.h"

namespace tarvos::test {

using namespace quor::tal2;
using namespace quor::tal2::world;

inline constexpr unsigned int CID_TestKindTemplate = 38990;
inline constexpr unsigned int CID_TestChildKindTemplate = 38991;

// Scripts create it as "TestKind".
class TestKindTemplate : public TemplateKind<TestKindTemplate, Bundle, CID_TestKindTemplate, BundleTemplate> {
public:
    bool flag = false;
    float value = 0.0f;
    unsigned int count = 0;
    std::string label;
    Vec3 offset;
    RandomDistribution spread;
    int mask = 0;  // animation flags, ORed in
    AmmoBar bar = ABNone;
    quor::gw::KitType kit = quor::gw::KTScout;
    CameraShakeTriggers shake = CstNoShake;
    int input = 0;
};

// Scripts create it as "TestChildKind".
class TestChildKindTemplate
    : public TemplateKind<TestChildKindTemplate, Bundle, CID_TestChildKindTemplate, TestKindTemplate> {};

class GameBindingTest : public ::testing::Test {
protected:
    GameBindingTest();

    // Runs one line the way a script line runs (full access unless given): the result text, or the message
    // when the console refuses the line.
    std::string run(const std::string& line, int access = io::TotalAccess);

    FakeObjectiveManager objectives;
    RunningEngine engine;
    ScopedBindings mTestCommands;
};

}  // namespace tarvos::test
