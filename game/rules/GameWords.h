#pragma once
// The game's enumerations as scripts, settings files, the map list and the command line spell them: the
// game play mode, the connection type and the application's game mode. (The kit type's words are the game objects', in
// world/game/GameObjectTypes.h.)
#include "game/api/ConnectionType.h"
#include "game/api/GWGameMode.h"
#include "game/api/GamePlayMode.h"

#include <iosfwd>
#include <string>

namespace quor::gw {

// Any case, with or without the "GPM_" prefix, "CONQUEST" too; anything else is conquest, silently.
GamePlayMode stringToGPM(const std::string& text);
// "GPM_CTF" ...; a value outside 1..5 is reported and gives "GPM_CQ".
const std::string& gpmToString(GamePlayMode mode);

// Exact words "GPM_CTF" ... "GPM_OBJECTIVEMODE"; another word reads as conquest and is reported. A value
// outside 1..5 writes nothing and is reported.
std::istream& operator>>(std::istream& in, GamePlayMode& mode);
std::ostream& operator<<(std::ostream& out, GamePlayMode mode);
// Exact words "CTConnecting" ... "CTLanT1"; anything else reads as CTNumTypes, and any value outside 0..5
// writes "CTNumTypes".
std::istream& operator>>(std::istream& in, ConnectionType& type);
std::ostream& operator<<(std::ostream& out, ConnectionType type);
// Exact words "GMSingle", "GMClient", "GMServer", "GMClientServer" (case matters); anything else reads as
// GMInvalid, and any value outside 0..3 writes "GMInvalid".
std::istream& operator>>(std::istream& in, GWGameMode& mode);
std::ostream& operator<<(std::ostream& out, GWGameMode mode);

}  // namespace quor::gw
