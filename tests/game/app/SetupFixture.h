#pragma once
// The application object among fakes: a program folder of the test's own as the current folder (with the
// running mod's "init.con" and the mod checks' library file), a class registry and a main console of the
// test's own, a recording shell and front end, a network manager, and every part of the application; all
// of them write their calls to one log. setup() makes the application object on first use.
#include "core/ClassManager.h"
#include "game/api/IGame.h"
#include "game/app/Setup.h"
#include "io/api/INetworkManager.h"
#include "io/console/OldConsole.h"
#include "rend/api/IRenderer.h"
#include "tests/fakes/FakeNetwork.h"
#include "tests/fakes/FakeSetupParts.h"
#include "tests/fakes/FakeShell.h"
#include "tests/support/BuildVariant.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TempDir.h"
#include "world/template/SimpleObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace tarvos::test {

// The main console, noting every script it is asked to run and every text it is given to execute.
class RecordingConsole : public quor::tal2::io::OldConsole {
public:
    explicit RecordingConsole(CallLog& log) : OldConsole(false), mLog(log) {}
    bool run(const std::string& name, const std::string& a1, const std::string& a2, const std::string& a3,
        const std::string& a4, const std::string& a5, const std::string& a6, const std::string& a7,
        const std::string& a8, std::string& result) override {
        mLog.push_back("console.run " + name);
        return OldConsole::run(name, a1, a2, a3, a4, a5, a6, a7, a8, result);
    }
    void executeLine(const std::string& text, std::string& result, bool echoInput, bool outputResult,
        bool addToHistory, bool silentErrors, bool fromScript) override {
        mLog.push_back("console.executeLine " + text);
        OldConsole::executeLine(text, result, echoInput, outputResult, addToHistory, silentErrors, fromScript);
    }

private:
    CallLog& mLog;
};

class SetupFixture : public ::testing::Test {
protected:
    SetupFixture() {
        sleeps.clear();
        sleptUntil.clear();
        std::filesystem::current_path(mFolder.path());
        mFolder.write("mods/TARVOS/init.con", "");
        mFolder.write("mods/TARVOS/Mod.dll", "");
        mFolder.write("mods/TARVOS/Settings/maplist.con", "game.setCurrentLevel Bocage GPM_CQ TARVOS\n");
        // The window has the focus as soon as it exists.
        shell.focus = &render.windowObject;
    }
    ~SetupFixture() override {
        // A run that hosts (the lightmap runs) leaves its game made; the next test must start without one.
        quor::tal2::safeRelease(quor::gw::game);
        mSetup.reset();
        quor::tal2::world::SimpleObject::setDisableSoundScript(false);
        std::filesystem::current_path(mPrevious);
    }

    quor::gw::SetupParts parts() {
        quor::gw::SetupParts parts;
        parts.loop = &loop;
        parts.content = &content;
        parts.serverSettings = &serverSettings;
        parts.mapList = &mapList;
        parts.renderSetup = &render;
        parts.makeNametags = [this](float distance, float scope) {
            return std::make_unique<FakeNametags>(log, distance, scope);
        };
        return parts;
    }
    static quor::gw::SetupHooks hooks() {
        quor::gw::SetupHooks hooks;
        hooks.sleep = [](unsigned int milliseconds) { sleeps.push_back(milliseconds); };
        hooks.sleepUntil = [](double time) { sleptUntil.push_back(time); };
        hooks.seed = [] { return 7u; };
        hooks.computerName = [](std::string& name) {
            name = "testhost";
            return true;
        };
        return hooks;
    }
    quor::gw::Setup& setup() {
        if (!mSetup)
            mSetup = std::make_unique<quor::gw::Setup>(parts(), hooks());
        return *mSetup;
    }
    // Another application object, in a class registry of its own (a registry keeps what a program registered).
    quor::gw::Setup& setup(const quor::gw::SetupParts& with, const quor::gw::SetupHooks& hooked = hooks()) {
        mSetup.reset();
        mRegistry.reset(new quor::tal2::ClassManager());
        mRegistrySlot.set(mRegistry);
        mSetup = std::make_unique<quor::gw::Setup>(with, hooked);
        return *mSetup;
    }

    // The process-id file's text.
    static std::string pidFile() {
        std::ifstream in("TARVOS.pid", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // The records that say why the server stops: one in the server's build, none in the game's.
    static std::vector<std::string> stopRecords(const DebugCapture& capture) {
        std::vector<std::string> texts;
        for (const auto& record : capture.records())
            if (record.text.rfind("Server stopping", 0) == 0)
                texts.push_back(record.text);
        return texts;
    }
    static std::vector<std::string> onlyInTheServer(const std::string& text) {
        return kServerBuild ? std::vector<std::string>{text} : std::vector<std::string>{};
    }
    bool logged(const std::string& line) const { return std::find(log.begin(), log.end(), line) != log.end(); }
    // The logged lines that begin with one of the prefixes, in order.
    CallLog logOf(std::initializer_list<std::string> prefixes) const {
        CallLog lines;
        for (const std::string& line : log) {
            for (const std::string& prefix : prefixes) {
                if (line.rfind(prefix, 0) == 0) {
                    lines.push_back(line);
                    break;
                }
            }
        }
        return lines;
    }

    static inline std::vector<unsigned int> sleeps;
    // The exact times the server program's frames slept to.
    static inline std::vector<double> sleptUntil;
    static inline FakeNetworkManager* network = nullptr;

    CallLog log;
    // No documents folder: settings stay in the test's game folder.
    ScopedEnv mNoDocuments{"TARVOS_DOCUMENTS_DIR", std::string()};
    std::filesystem::path mPrevious = std::filesystem::current_path();
    TempDir mFolder;
    quor::tal2::SmartPtr<quor::tal2::IClassManager> mRegistry{new quor::tal2::ClassManager()};
    ScopedSlot<quor::tal2::IClassManager*> mRegistrySlot{quor::tal2::classManager, mRegistry};
    RecordingConsole console{log};
    ScopedSlot<quor::tal2::io::Console*> mConsoleSlot{quor::tal2::io::mainConsole, &console};
    FakeShell shell{log};
    ScopedSlot<quor::gw::IShell*> mShellSlot{quor::gw::shell, &shell};
    FakeFrontEnd frontEnd{log};
    ScopedSlot<quor::gw::IFrontEnd*> mFrontEndSlot{quor::gw::frontEnd, &frontEnd};
    FakeNetworkManager networkManager{log};
    ScopedSlot<FakeNetworkManager*> mNetworkSlot{network, &networkManager};
    ScopedSlot<quor::tal2::io::INetworkManager* (*)()> mMakeNetworkSlot{quor::tal2::io::makeNetworkManager,
        []() -> quor::tal2::io::INetworkManager* { return network; }};
    ScopedSlot<quor::tal2::io::INetworkManager*> mNetworkManagerSlot{quor::tal2::io::networkManager, nullptr};
    ScopedSlot<bool> mNullDeviceSlot{quor::tal2::rend::useNullDeviceRenderer, false};
    FakeSetupLoop loop{log};
    FakeSetupContent content{log};
    FakeSetupServerSettings serverSettings{log};
    FakeSetupMapList mapList{log};
    FakeRenderSetup render{log};

private:
    std::unique_ptr<quor::gw::Setup> mSetup;
};

}  // namespace tarvos::test
