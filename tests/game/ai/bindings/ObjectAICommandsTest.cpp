// Object.aiSide in the running engine: found while the world's active object has an AI part, the side read
// and written through the part, and sides the part keeps no data for refused before they reach it (the part
// is a stand-in that counts the writes it gets).
#include "tests/fakes/FakeAI.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/RunningEngine.h"

#include "game/ai/world/ActiveObjectAI.h"
#include "world/api/IObjectManager.h"
#include "world/template/SimpleObject.h"
#include "world/template/SimpleObjectTemplate.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvos::test {
namespace {

using quor::gw::ai::IID_IAIObject;
using quor::tal2::world::objectManager;

// Drives Object.aiSide in a running engine against a crate whose AI part counts its writes. The
// command gets to the part through the world's active object, so the crate must be active and
// carry the part as a component; either may be set first. The answers show what was read, and the
// write count shows whether a command got as far as the part.
struct SidedAIPart : FakeAIObject {
    void setSide(int value) override {
        side = value;
        ++writes;
    }
    int getSide() override { return side; }
    int side = 1;
    int writes = 0;
};

class ObjectAICommandsTest : public ::testing::Test {
protected:
    // Clears the active object while the crate and the engine still exist, since the members are
    // destroyed only after this body has run.
    ~ObjectAICommandsTest() override { objectManager->setActiveObject(nullptr); }

    // Declared first and so destroyed last, after the part, the crate and its template have been
    // let go.
    RunningEngine engine;
    SmartPtr<quor::tal2::world::SimpleObjectTemplate> crateTemplate{new quor::tal2::world::SimpleObjectTemplate()};
    SmartPtr<quor::tal2::world::SimpleObject> crate{new quor::tal2::world::SimpleObject(crateTemplate.get())};
    SmartPtr<SidedAIPart> part{new SidedAIPart()};
};

TEST_F(ObjectAICommandsTest, TheSideIsFoundOnlyWhileTheActiveObjectHasAnAIPart) {
    EXPECT_EQ(engine.run("Object.aiSide"), "Unknown object or method!") << "no active object";
    objectManager->setActiveObject(crate.get());
    EXPECT_EQ(quor::gw::ai::getActiveObjectAIInterface(), nullptr);
    EXPECT_EQ(engine.run("Object.aiSide"), "Unknown object or method!") << "no AI part";
    crate->setComponent(IID_IAIObject, part.get());
    EXPECT_EQ(quor::gw::ai::getActiveObjectAIInterface(), part.get());
    EXPECT_EQ(engine.run("Object.aiSide"), "1");
    // The object word and the command word are matched without regard to case.
    EXPECT_EQ(engine.run("object.AISIDE"), "1");
    objectManager->setActiveObject(nullptr);
    // With no active object a write is as unknown as a read, and the part counts none.
    EXPECT_EQ(engine.run("Object.aiSide 2"), "Unknown object or method!");
    EXPECT_EQ(part->writes, 0);
}

TEST_F(ObjectAICommandsTest, SidesZeroToTwoReachThePartAndOthersAreRefused) {
    crate->setComponent(IID_IAIObject, part.get());
    objectManager->setActiveObject(crate.get());
    // Two of these lines write, 2 and then 0. The word and the surplus argument are refused
    // earlier, hence the count of 2 below.
    engine.expectSteps({
        {"Object.aiSide 2", ""},
        {"Object.aiSide", "2"},
        {"Object.aiSide 0", ""},
        {"Object.aiSide", "0"},
        {"Object.aiSide two", "Wrong argument 1: \"two\" does not read as int!"},
        {"Object.aiSide 1 2", "Properties only takes one argument!"},
    });
    EXPECT_EQ(part->writes, 2);
    // 3 and -1 lie just outside the range at either end. All three values read as int, so the
    // answer is empty and the refusal shows as one debug error naming the command.
    for (const char* side : {"3", "-1", "2147483647"}) {
        DebugCapture capture;
        EXPECT_EQ(engine.run(std::string("Object.aiSide ") + side), "") << side;
        ASSERT_EQ(capture.errors().size(), 1u) << side;
        EXPECT_NE(capture.errors()[0].find("Object.aiSide"), std::string::npos) << capture.errors()[0];
    }
    // Neither the count nor the side has moved: 0 is still the last accepted write.
    EXPECT_EQ(part->writes, 2);
    EXPECT_EQ(engine.run("Object.aiSide"), "0");
}

}  // namespace
}  // namespace tarvos::test
