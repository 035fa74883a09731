// The binding machinery as the game module's tables use it, on rows of the test's own: property reads and
// writes, the refusal of arguments that do not read, dynamic and static rows, two rows under one name, the
// access of archived content and the byte type.
#include "core/ConsoleBinding.h"
#include "core/ConsoleObjects.h"
#include "io/console/OldConsole.h"
#include "io/file/FileManager.h"
#include "tests/fakes/FakeArchive.h"
#include "tests/game/commands/ConsoleLines.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>
#include "tests/support/ScopedBindings.h"

namespace tarvos::test {
namespace {

using namespace quor::tal2;
using namespace quor::tal2::console;

class Probe {
public:
    bool getFlag() const { return mFlag; }
    void setFlag(bool on) { mFlag = on; }
    unsigned char getByte() const { return mByte; }
    void setByte(unsigned char value) { mByte = value; }
    const std::string& getText() const { return mText; }
    void setText(const std::string& text) { mText = text; }
    float getSplash() const { return mSplash; }
    void setSplash(float value) { mSplash = value; }
    void changeMap(const std::string& level, const std::string& mode, const std::string& mod) {
        calls.push_back("changeMap " + level + " " + mode + " " + mod);
    }
    void changeMapByIndex(int index) { calls.push_back("changeMap " + std::to_string(index)); }

    std::vector<std::string> calls;

private:
    bool mFlag = false;
    unsigned char mByte = 0;
    std::string mText;
    float mSplash = 0.0f;
};

Probe* probe = nullptr;
int pings = 0;
int archivedRuns = 0;

// The shapes of the game module's rows: dynamic rows on an instance that may be missing, a name bound twice
// (identical properties; a 3-argument method before a 1-argument one), a static row, an access 4 row.
const ConsoleTable& probeRows() {
    static const ConsoleTable table{
        SetConsoleClassDefaults("Probe", 1),
        property("flag", on(&probe, &Probe::getFlag), on(&probe, &Probe::setFlag)).dynamic(),
        property("byte", on(&probe, &Probe::getByte), on(&probe, &Probe::setByte)).dynamic(),
        property("text", on(&probe, &Probe::getText), on(&probe, &Probe::setText)).dynamic(),
        property("splash", on(&probe, &Probe::getSplash), on(&probe, &Probe::setSplash)).dynamic(),
        property("splash", on(&probe, &Probe::getSplash), on(&probe, &Probe::setSplash)).dynamic(),
        method("changeMap", on(&probe, &Probe::changeMap)).dynamic(),
        method("changeMap", on(&probe, &Probe::changeMapByIndex)).dynamic(),
        method("ping", [] { ++pings; }),
        SetConsoleClassDefaults("Probe", 4),
        method("archived", [] { ++archivedRuns; }),
    };
    return table;
}

class CommandMachinery : public ::testing::Test {
protected:
    CommandMachinery() {
        pings = archivedRuns = 0;
        mFiles->setBaseSystem(mDisk);
        mFiles->addArchiveHandler(&mHandler);
    }

    std::string run(const std::string& line, int access = io::TotalAccess) { return runLine(mConsole, line, access); }
    void expectAnswers(const std::vector<AnsweredLine>& lines) { tarvos::test::expectAnswers(mConsole, lines); }
    void runScript(const std::string& name) {
        std::string result;
        mConsole.run(name, "", "", "", "", "", "", "", "", result);
    }

    Probe mProbe;
    ScopedSlot<Probe*> mProbeSlot{probe, &mProbe};
    FakeArchiveHandler mHandler{"tpa"};  // outlives the file manager that holds it
    SmartPtr<io::FileManager> mFiles{new io::FileManager()};
    SmartPtr<FakeArchive> mDisk{new FakeArchive()};
    ScopedSlot<io::IFileManager*> mFileSlot{io::fileManager, mFiles};
    io::OldConsole mConsole{false};
    ScopedSlot<io::Console*> mConsoleSlot{io::mainConsole, &mConsole};
    ScopedBindings mProbeRows{probeRows().objects()};
};

TEST_F(CommandMachinery, PropertiesAnswerTheirValueAndArgumentsReadWhole) {
    expectAnswers({
        {"probe.flag 1", ""},
        {"probe.flag", "1"},
        {"Probe.FLAG", "1"},
        // A bool is 0 or 1: "true" does not run the command, so the value written before stays.
        {"probe.flag true", "Wrong argument 1: \"true\" does not read as bool!"},
        {"probe.flag", "1"},
        {"probe.setFlag 0", ""},
        {"probe.getFlag", "0"},
        {"probe.flag 1 0", "Properties only takes one argument!"},
        {"probe.text \"two  blanks  kept \"", ""},
        {"probe.text", "two  blanks  kept "},
        // A byte is a number from 0 to 255 both ways.
        {"probe.byte 200", ""},
        {"probe.byte", "200"},
        {"probe.byte 256", "Wrong argument 1: \"256\" does not read as U8!"},
        {"probe.byte a", "Wrong argument 1: \"a\" does not read as U8!"},
        {"probe.byte -1", "Wrong argument 1: \"-1\" does not read as U8!"},
        {"probe.byte", "200"},
    });
}

TEST_F(CommandMachinery, DynamicRowsNeedTheirTargetStaticRowsDoNot) {
    mProbeSlot.set(nullptr);
    expectAnswers({
        {"probe.flag", "Unknown object or method!"},
        {"probe.flag 1", "Unknown object or method!"},
        {"Probe.ping", ""},
    });
    EXPECT_EQ(pings, 1);
}

TEST_F(CommandMachinery, OfTwoRowsUnderOneNameTheFirstActiveAnswers) {
    expectAnswers({
        // The 3-argument row is registered first and is active whenever the other is.
        {"probe.changeMap 2", "Too few arguments, the min no of arguments is 3!"},
        {"probe.changeMap Bocage GPM_CQ TARVOS", ""},
        // Two identical property rows behave as one.
        {"probe.splash 0.25", ""},
        {"probe.splash", "0.25"},
        {"probe.setSplash 1000000", ""},
        {"probe.splash", "1e+06"},
    });
    EXPECT_EQ(mProbe.calls, std::vector<std::string>{"changeMap Bocage GPM_CQ TARVOS"});
    const ConsoleObjectList& rows = probeRows().objects();
    EXPECT_EQ(mainConsoleObjects.getConsoleObject("probe", "splash"), rows[3]);
    EXPECT_EQ(mainConsoleObjects.getConsoleObject("probe", "changeMap"), rows[5]);
}

TEST_F(CommandMachinery, AccessFourRunsOnlyFromAnArchivedScript) {
    EXPECT_EQ(run("Probe.archived", io::EndUserAccess), "Unauthorised method!");
    EXPECT_EQ(run("Probe.archived", io::TotalAccess), "Unauthorised method!");
    FakeArchive* pak = mHandler.prepare("pak.tpa");
    ASSERT_TRUE(mFiles->addArchive("", "pak.tpa"));
    pak->add("pak/content.con", "Probe.archived\n");
    mDisk->add("loose.con", "Probe.archived\n");
    runScript("loose");
    EXPECT_EQ(archivedRuns, 0);
    runScript("pak/content");
    EXPECT_EQ(archivedRuns, 1);
}

}  // namespace
}  // namespace tarvos::test
