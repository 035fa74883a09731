#pragma once
// One server of the browsers as one typed record, from the matchmaking layer's reply to the list row that draws
// it, and the columns of the internet and LAN server lists, named in one place. The matchmaking layer's keyed
// values (ServerData) become this record once; the lobby keeps it in the browser's maps and in the list's row
// model; the list only draws it. A new column is one row of ServerColumn and kServerColumns plus its text in the
// lobby's cell writer.
#include <string>

namespace quor::gw::menu {

// The sixteen columns in list order: column 0 (the list's own), eleven visible ones, then the hidden address,
// game port, presence marker and game id.
enum class ServerColumn : int {
    ModIcon,
    Password,
    ServerType,
    Pure,
    Blank4,
    Blank5,
    Name,
    Players,
    Ping,
    GameType,
    Map,
    Blank11,
    Address,
    GamePort,
    Marker,
    GameId,
};

// What a column's cell holds: nothing, a picture, a text in the row's colour or a white text.
enum class ServerCell { None, Picture, RowText, WhiteText };

struct ServerColumnLayout {
    ServerColumn column;
    ServerCell cell;
    // The column's x in the list (column 0's is the list's own); hidden columns have none.
    int x;
    bool hidden;
    // Where a picture cell's picture sits.
    float pictureX, pictureY;
};

inline constexpr ServerColumnLayout kServerColumns[] = {
    {ServerColumn::ModIcon, ServerCell::Picture, 0, false, -8, 12},
    {ServerColumn::Password, ServerCell::Picture, 16, false, 4, 11},
    {ServerColumn::ServerType, ServerCell::Picture, 20, false, 15, 11},
    {ServerColumn::Pure, ServerCell::Picture, 32, false, 29, 11},
    {ServerColumn::Blank4, ServerCell::None, 45, false, 0, 0},
    {ServerColumn::Blank5, ServerCell::None, 57, false, 0, 0},
    {ServerColumn::Name, ServerCell::RowText, 69, false, 0, 0},
    {ServerColumn::Players, ServerCell::RowText, 223, false, 0, 0},
    {ServerColumn::Ping, ServerCell::RowText, 283, false, 0, 0},
    {ServerColumn::GameType, ServerCell::RowText, 323, false, 0, 0},
    {ServerColumn::Map, ServerCell::RowText, 419, false, 0, 0},
    {ServerColumn::Blank11, ServerCell::None, 540, false, 0, 0},
    {ServerColumn::Address, ServerCell::WhiteText, 0, true, 0, 0},
    {ServerColumn::GamePort, ServerCell::WhiteText, 0, true, 0, 0},
    {ServerColumn::Marker, ServerCell::WhiteText, 0, true, 0, 0},
    {ServerColumn::GameId, ServerCell::WhiteText, 0, true, 0, 0},
};
inline constexpr int kServerColumnCount = static_cast<int>(sizeof kServerColumns / sizeof kServerColumns[0]);

constexpr int columnIndex(ServerColumn column) { return static_cast<int>(column); }

constexpr bool columnsInListOrder() {
    for (int i = 0; i < kServerColumnCount; ++i)
        if (columnIndex(kServerColumns[i].column) != i)
            return false;
    return true;
}
static_assert(columnsInListOrder(), "kServerColumns lists every column once, in list order");

// The row's texts as the matchmaking service delivered them (flags normalised to "1" or "0", map name and game
// type in upper case, a missing value empty), and the row that shows it.
struct MenuServer {
    std::string serverName;
    std::string address;
    std::string gamePort;
    int queryPort = 0;
    std::string mapName;
    std::string playerCount;
    std::string maxPlayers;
    std::string gameType;
    std::string ping;
    std::string password;
    std::string dedicated;
    std::string contentCheck;
    std::string officialStats;
    std::string multipleMods;
    std::string version;
    std::string status;
    // Carried by the favourites file only.
    std::string gameName;
    std::string mapId;
    std::string gameId;
    std::string reservedSlots;
    std::string serviceId;
    // The list row showing the server; -1 while none does.
    int rowIndex = -1;
};

}  // namespace quor::gw::menu
