// The server program's pure log: made anew at every start under the overlay folder or the running mod's,
// its first lines those of engine start-up. The game application writes no log file.
#include "tests/game/app/SetupFixture.h"

#include <fstream>
#include <sstream>

namespace tarvos::test {
namespace {

class PureLog : public SetupFixture {
protected:
    ~PureLog() override {
        for (int type = 0; type < quor::tal2::kDebugTypeCount; ++type)
            quor::tal2::setDebugCallback(quor::tal2::DebugType(type), nullptr);
    }
    // Engine start-up in serving mode with the application's own log, then the application object goes.
    void startAndEnd(const std::string& commandLine) {
        quor::gw::SetupParts with = parts();
        with.loop = nullptr;
        quor::gw::Setup& app = setup(with);
        ASSERT_TRUE(app.start(commandLine + " +makeArchive x")) << "options only";
        app.mode().setDedicated(true);
        EXPECT_TRUE(app.engine().initEngine());
        app.engine().closeEngine(true);
        setup(parts());
    }
    std::string text(const std::string& path) const {
        std::ifstream in(mFolder.path() / path, std::ios::binary);
        std::ostringstream all;
        all << in.rdbuf();
        return in ? all.str() : std::string("(none)");
    }
};

TEST_F(PureLog, TheServerWritesItAnewUnderTheOverlayOrTheModFolder) {
    mFolder.write("mods/TARVOS/Logs/GwLog_testhost.log", "an older run\n");
    for (const char* overlay : {"", "over"}) {
        SCOPED_TRACE(overlay);
        startAndEnd(*overlay ? std::string("+overlayPath ") + overlay : std::string());
        const std::string path =
            (*overlay ? std::string(overlay) + "/" : std::string("mods/TARVOS/")) + "Logs/GwLog_testhost.log";
        const std::string log = text(path);
        if (!kServerBuild) {
            EXPECT_EQ(text("mods/TARVOS/Logs/GwLog_testhost.log"), "an older run\n") << "the game opens no log";
            EXPECT_EQ(text("over/Logs/GwLog_testhost.log"), "(none)");
            continue;
        }
        std::istringstream lines(log);
        std::string version, created, dashes;
        std::getline(lines, version);
        std::getline(lines, created);
        std::getline(lines, dashes);
        EXPECT_EQ(version.rfind("Version ", 0), 0u) << version;
        EXPECT_EQ(created.rfind("Log created ", 0), 0u) << created;
        EXPECT_EQ(dashes, "--------------------------");
        EXPECT_NE(log.find("SystemInfo:\n"), std::string::npos);
        EXPECT_EQ(log.find("an older run"), std::string::npos) << "made anew";
    }
}

}  // namespace
}  // namespace tarvos::test
