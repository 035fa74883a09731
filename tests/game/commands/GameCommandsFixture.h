#pragma once
// The game module's commands on an application object with the root menu's settings (FakeMenuSettings),
// lines run through a console that keeps the output lines its targets write.
#include "tests/fakes/FakeMenuSettings.h"
#include "tests/game/app/ContentFixture.h"
#include "tests/game/commands/ConsoleLines.h"
#include "tests/support/BuildVariant.h"

#include <string>
#include <vector>

namespace tarvos::test {

class OutputConsole : public RecordingConsole {
public:
    using RecordingConsole::RecordingConsole;
    void output(const std::string& text) override { outputs.push_back(text); }
    std::vector<std::string> outputs;
};

class GameCommands : public ContentFixture {
protected:
    GameCommands() { setup(contentParts()); }

    std::string run(const std::string& line, int access = quor::tal2::io::TotalAccess) {
        return runLine(out, line, access);
    }
    void expectAnswers(const std::vector<AnsweredLine>& lines) { tarvos::test::expectAnswers(out, lines); }
    // The output lines written since the last call.
    std::vector<std::string> outputs() { return std::exchange(out.outputs, {}); }

    OutputConsole out{log};
    ScopedSlot<quor::tal2::io::Console*> outSlot{quor::tal2::io::mainConsole, &out};
    FakeMenuSettings menu{log};
    ScopedSlot<quor::gw::GwMenu*> menuSlot{quor::gw::gwMenu, &menu};
};

}  // namespace tarvos::test
