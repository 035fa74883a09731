// The game client's remote command through its console row: "0" while remote admin is off, while not
// connected and for a line above 63 characters, with nothing queued; "1" once the line is queued with the
// remote-admin password.
#include "game/net/events/ChatEvents.h"
#include "tests/game/app/GameModuleRows.h"
#include "tests/game/commands/ConsoleLines.h"
#include "tests/game/net/client/ClientFixture.h"

#include "game/api/IGame.h"
#include "io/console/OldConsole.h"

#include <algorithm>

namespace tarvos::test {
namespace {

class RemoteCommandRow : public ClientFixture {
protected:
    GameModuleCommands mGameModuleCommands;
    void expectAnswers(const std::vector<AnsweredLine>& answered) { tarvos::test::expectAnswers(lines, answered); }
    long remoteCommandsQueued() {
        const auto types = events().addedTypes();
        return std::count(types.begin(), types.end(), quor::gw::GameEventType::RemoteCommandEvent);
    }

    quor::tal2::io::OldConsole lines{false};
    ScopedSlot<quor::gw::IGame*> gameSlot{quor::gw::game, client.get()};
};

TEST_F(RemoteCommandRow, AnswersWhetherTheLineWasQueued) {
    const std::string longest(63, 'x');
    // Not connected yet.
    expectAnswers({
        {"admin.enableRemoteAdmin secret", ""},
        {"admin.execRemoteCommand game.sayAll", "0"},
    });
    connect();
    expectAnswers({
        {"admin.disableRemoteAdmin", ""},
        {"admin.execRemoteCommand " + longest, "0"},
        {"admin.enableRemoteAdmin secret", ""},
        {"admin.execRemoteCommand " + longest + "x", "0"},
    });
    EXPECT_EQ(remoteCommandsQueued(), 0);
    EXPECT_EQ(runLine(lines, "admin.execRemoteCommand " + longest), "1");
    ASSERT_EQ(remoteCommandsQueued(), 1);
    const auto* sent = events().lastAdded<quor::gw::RemoteCommandEvent>();
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(quor::gw::fields::textOf(sent->mPassword), "secret");
    EXPECT_EQ(quor::gw::fields::textOf(sent->mCommand), longest);
}

}  // namespace
}  // namespace tarvos::test
