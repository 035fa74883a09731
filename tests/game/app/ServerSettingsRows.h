#pragma once
// The console commands that the server settings, admin settings and ban list files run: the game module's
// own `game` commands (acting on the application object), and stand-ins for those still to come
// (game.saveServerSettings and the `admin` commands): the `game` row saves through the server settings part
// the test names, and `admin` rows set the fake game server's votes or call the part's admin settings. The
// rows are registered once; the stand-ins act while their targets are set.
namespace quor::gw {
class SetupServerSettings;
}

namespace tarvos::test {

class FakeGame;

// Names the targets of the stand-ins (null: none) and registers the rows on first use.
void useServerSettingsRows(quor::gw::SetupServerSettings* part, FakeGame* game);

}  // namespace tarvos::test
