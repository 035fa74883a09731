#pragma once
// The favourite servers file "ServerListFavorites.dat": no header, a whole number of 334-byte records, each
// field a text of fixed width (at most width - 1 bytes, zero bytes to its end), the query port as decimal
// text. And the key/value text a favourite goes to the matchmaking layer with.
#include "game/menu/frontend/MenuServer.h"

#include <string>

namespace quor::gw::menu::favoritesFile {

inline constexpr unsigned kRecordSize = 334;

// The record of the server: fields cut to their widths, the rest zero.
std::string encode(const MenuServer& server);
// The server of one record (kRecordSize bytes): each field up to its first zero byte and never past its end;
// false, with an error record naming the file, when the query port is no number 0 to 65535.
bool decode(const char* record, MenuServer& server, const std::string& fileName);
// Every record of the bytes into the map under (address, game port), a later one replacing an earlier one;
// false when the size is not a whole number of records. A record that does not decode is left out.
bool decodeAll(const std::string& bytes, MenuServerMap& servers, const std::string& fileName);
// "\status\<value>\mapId\<value>...\reservedslots\<value>": a backslash inside a value becomes '/', so no
// field of the file adds or changes a key.
std::string keyValues(const MenuServer& server);

}  // namespace quor::gw::menu::favoritesFile
