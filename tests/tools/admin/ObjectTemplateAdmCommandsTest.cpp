// The object administration's Object and ObjectTemplate commands: they hand their arguments to the
// administrator in its slot, and without one they report an error and do nothing.
#include "tools/admin/ObjectModule.h"

#include "core/SmartPtr.h"
#include "io/console/OldConsole.h"
#include "tests/fakes/FakeObjectTemplateAdm.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

namespace quor::tal2::tool {
namespace {

using tarvos::test::DebugCapture;
using tarvos::test::RecordingObjectTemplateAdm;
using tarvos::test::ScopedSlot;

class ObjectTemplateAdmCommandsTest : public ::testing::Test {
protected:
    ObjectTemplateAdmCommandsTest() {
        static const bool registered = [] {
            SmartPtr<ObjectModule> module(new ObjectModule());
            module->init();
            return true;
        }();
        (void)registered;
    }

    std::string run(const std::string& line) {
        std::string result;
        mConsole.handleCommand(line, result, io::TotalAccess);
        return result;
    }

    io::OldConsole mConsole{false};
};

TEST_F(ObjectTemplateAdmCommandsTest, TheCommandsHandTheirArgumentsToTheAdministrator) {
    RecordingObjectTemplateAdm administrator;
    ScopedSlot slot(objectTemplateAdm, &administrator);
    EXPECT_EQ(run("Object.create tank 1/2/3 90/0/0"), "NoObject");
    EXPECT_EQ(run("Object.create tank"), "NoObject");
    EXPECT_EQ(run("Object.active id7"), "");
    EXPECT_EQ(run("ObjectTemplate.active tank"), "");
    // Names that name nothing (there are no managers here) arrive as null.
    EXPECT_EQ(administrator.calls, (std::vector<std::string>{"createObject null 1/2/3 90/0/0",
                                       "createObject null 0/0/0 0/0/0", "activateObject null",
                                       "setActiveObjectTemplate null"}));
}

TEST_F(ObjectTemplateAdmCommandsTest, WithoutAnAdministratorTheyReportAndDoNothing) {
    ScopedSlot slot(objectTemplateAdm, nullptr);
    DebugCapture debug;
    EXPECT_EQ(run("Object.create tank 1/2/3"), "NoObject");
    EXPECT_EQ(run("Object.active id7"), "");
    EXPECT_EQ(run("ObjectTemplate.active tank"), "");
    EXPECT_EQ(debug.errors(), (std::vector<std::string>{"Object.create: no object administrator",
                                  "Object.active: no object administrator",
                                  "ObjectTemplate.active: no object administrator"}));
    // Reading needs no administrator: without an object or template manager there is nothing active.
    EXPECT_EQ(run("Object.active"), "NoObject");
    EXPECT_EQ(run("ObjectTemplate.active"), "NoObjectTemplate");
}

}  // namespace
}  // namespace quor::tal2::tool
