#pragma once
// Stand-ins for the console commands that the server settings, admin settings and ban list files run (the
// `game` server commands and the `admin` commands are built with the game's console bindings): `game` rows
// call the setters of the server settings part the test names, and `admin` rows set the fake game
// server's votes or call the part's admin settings. The rows are registered once and act while their
// targets are set.
namespace quor::gw {
class SetupServerSettings;
}

namespace tarvos::test {

class FakeGame;

// Names the targets of the rows (null: none) and registers the rows on first use.
void useServerSettingsRows(quor::gw::SetupServerSettings* part, FakeGame* game);

}  // namespace tarvos::test
