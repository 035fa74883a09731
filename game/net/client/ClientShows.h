#pragma once
// What the game client shows of the server's game: lines and notices of the root menu, the HUD's elements,
// the briefing page, the load page and the front-end pages. Each does nothing where the program lacks the
// menu or the element it reaches.
#include <string>

namespace quor::tal2::world {
class IObject;
class IPlayer;
}

namespace quor::gw {

class VoteEvent;

// Whether the load menu shows its loading text (a level loads, or the client waits for its server).
bool loadingTextShown();
// The name (Windows-1252) widened, a blank and the localised text of the key.
std::wstring nameAndLocale(const std::string& name, const char* key);
// The wide text as the info buffer keeps it (Windows-1252; '?' for what it cannot hold).
std::string narrowed(const std::wstring& text);

// A game info line of the team (0: neutral).
void showGameInfo(const std::wstring& line, int team);
// The disconnect notice of the key, and no notice.
void showDisconnectNotice(const char* key);
void clearDisconnectNotice();
// The server is gone: the game info line and the notice. With the chat box closed and the internet page's
// join flag cleared first when the loss is news (no loading screen, no reconnect).
void showDisconnected();
void showConnectionLost();

// The server's rules on the HUD and the briefing page (friendly fire and tickets in percent).
void showRules(bool crossHairCenter, float friendlyFirePercent, float ticketRatio, bool noseCamRefused);
void showWelcomeLine(int index, const std::string& text);
// The sender's radio call: a team call, or one heard nearby.
void showRadio(quor::tal2::world::IPlayer* sender, int messageId, bool teamRadio);
// The vote on the HUD; a map vote's ballots with the tally per map (256 entries).
void showVote(const VoteEvent& event, const unsigned char* mapTally);
void openSpawnMenu();
void hideScoreBoard();
// The scope overlay of the scout view; switched off, the map's camera selection ends too.
void showScope(bool on);
// The HUD's vehicle display of a player entering or leaving the vehicle shown, when the player is the local
// one or when the root of the compared vehicle is the root of the local player's vehicle.
void showVehicleChange(quor::tal2::world::IPlayer* local, quor::tal2::world::IPlayer* player,
    quor::tal2::world::IObject* shown, quor::tal2::world::IObject* compared, bool entering);
// The players present changed: the map's buddy list is read again.
void reloadBuddyList();
void userDisconnected(int playerId);

// The profile takes the name the server gave the local player, and the general options are saved.
void keepProfileName(const std::string& name);
// The joined server's name on the create-game page.
void showServerName(const std::string& name);
// The load page's text for the level that loads.
void showLoadText(const std::string& levelPath);

}  // namespace quor::gw
