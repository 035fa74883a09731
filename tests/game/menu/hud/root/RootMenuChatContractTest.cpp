// The chat settings' contract as the console and the general options file rely on it, run against the root menu
// object itself through the chat object's console commands.
#include "core/ConsoleBinding.h"
#include "game/commands/CommandForms.h"
#include "io/console/OldConsole.h"
#include "tests/game/commands/ChatContract.h"
#include "tests/game/menu/hud/root/RootMenuFixture.h"
#include "tests/support/ScopedBindings.h"

#include <utility>

namespace tarvos::test {
namespace {

namespace contract = chat_contract;

class RootMenuChatContract : public RootMenuTest {
protected:
    RootMenuChatContract() { make(); }
    contract::Run runner() {
        return [this](const std::string& line) {
            std::string result;
            commandConsole.handleCommand(line, result, quor::tal2::io::TotalAccess);
            return result;
        };
    }
    contract::Outputs written() {
        return [this] { return std::exchange(console.printed, {}); };
    }

    quor::tal2::ConsoleTable table{quor::gw::commands::chatFormRows()};
    ScopedBindings bindings{table.objects()};
    quor::tal2::io::OldConsole commandConsole{false};
};

TEST_F(RootMenuChatContract, TheRootMenuKeepsTheChatSettingsContract) {
    console.printed.clear();
    contract::expectLineCounts(runner(), written());
    contract::expectOldStyle(runner(), written());
    contract::expectNewStyleAgain(runner(), written());
    root->lines().clearMessages();
    contract::expectRemovalTimeAndRadio(runner());
}

}  // namespace
}  // namespace tarvos::test
