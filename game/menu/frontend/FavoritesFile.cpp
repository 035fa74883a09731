/*
 * Converts favourite servers between MenuServer objects, fixed-size file records and the key/value
 * text. One table of offsets, widths and member pointers drives both encode and decode, so the two
 * directions cannot disagree about a listed field. put and take do the copying for a single field,
 * and decodeAll walks the file's bytes record by record through decode. keyValues stands apart and
 * reads a server directly, without a record.
 */
#include "game/menu/frontend/FavoritesFile.h"

#include "core/Debug.h"

#include <algorithm>
#include <cstring>

namespace quor::gw::menu::favoritesFile {

namespace {

struct Field {
    unsigned offset;
    unsigned width;
    // The member the field is copied from and to; null for the query port, which MenuServer holds
    // as a number and which is therefore converted separately.
    std::string MenuServer::*text;
};

// The query port (152, 8), the reserved bytes (270, 2) and the several-mods flag (272, 2) are written apart.
constexpr Field kFields[] = {
    {0, 128, &MenuServer::serverName},
    {128, 16, &MenuServer::address},
    {144, 8, &MenuServer::gamePort},
    {160, 64, &MenuServer::mapName},
    {224, 4, &MenuServer::playerCount},
    {228, 4, &MenuServer::maxPlayers},
    {232, 16, &MenuServer::gameType},
    {248, 8, &MenuServer::ping},
    {256, 2, &MenuServer::password},
    {258, 8, &MenuServer::dedicated},
    {266, 2, &MenuServer::contentCheck},
    {268, 2, &MenuServer::officialStats},
    {274, 16, &MenuServer::version},
    {290, 2, &MenuServer::status},
    {292, 16, &MenuServer::gameName},
    {308, 8, &MenuServer::mapId},
    {316, 16, &MenuServer::gameId},
    {332, 2, &MenuServer::reservedSlots},
};
constexpr Field kQueryPort{152, 8, nullptr};
constexpr Field kMultipleMods{272, 2, &MenuServer::multipleMods};

// Expects a record already filled with zero bytes at full size. At least one of the field's bytes
// stays zero as the end mark: the game port's width of 8 keeps 7 characters. The same number of
// characters is replaced as inserted, so later offsets do not shift.
void put(std::string& record, const Field& field, const std::string& text) {
    const std::size_t length = std::min<std::size_t>(text.size(), field.width - 1);
    record.replace(field.offset, length, text, 0, length);
}

std::string take(const char* record, const Field& field) {
    const char* begin = record + field.offset;
    // The search is bounded by the width, so a field without a zero byte gives all its bytes and
    // does not run into the next field.
    const void* zero = std::memchr(begin, 0, field.width);
    return std::string(begin, zero ? static_cast<const char*>(zero) : begin + field.width);
}

// A whole number 0 to 65535 and nothing else; -1 otherwise.
int queryPortOf(const std::string& text) {
    // The length limit also keeps std::stoi below from throwing on a number too large for int.
    // "70000" passes this test and is turned down by the range test; "00080" gives 80.
    if (text.empty() || text.size() > 5 || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return -1;
    const int port = std::stoi(text);
    return port <= 65535 ? port : -1;
}

}  // namespace

std::string encode(const MenuServer& server) {
    std::string record(kRecordSize, '\0');
    for (const Field& field : kFields)
        put(record, field, server.*field.text);
    put(record, kQueryPort, std::to_string(server.queryPort));
    // Any text other than "1" is written as "0", so the file holds one of two values here.
    put(record, kMultipleMods, server.multipleMods == "1" ? "1" : "0");
    return record;
}

bool decode(const char* record, MenuServer& server, const std::string& fileName) {
    const std::string port = take(record, kQueryPort);
    const int queryPort = queryPortOf(port);
    // Tested before the server is touched: when decode fails, the caller's object keeps its
    // contents.
    if (queryPort < 0) {
        tal2::debugError() << fileName << ": a record's query port '" << port << "' is no port; record dropped";
        return false;
    }
    // Starts from a fresh object, so nothing the record does not hold survives from an earlier
    // use.
    server = MenuServer();
    for (const Field& field : kFields)
        server.*field.text = take(record, field);
    server.multipleMods = take(record, kMultipleMods);
    server.queryPort = queryPort;
    server.rowIndex = -1;
    return true;
}

bool decodeAll(const std::string& bytes, MenuServerMap& servers, const std::string& fileName) {
    // Nothing is read from such a file, not even its whole records: 668 bytes are two records, 700
    // bytes are refused. An empty file passes and leaves the map as it was.
    if (bytes.size() % kRecordSize != 0) {
        tal2::debugError() << fileName << ": " << bytes.size() << " bytes is no whole number of records";
        return false;
    }
    for (std::size_t at = 0; at < bytes.size(); at += kRecordSize) {
        auto server = std::make_shared<MenuServer>();
        // One bad record does not fail the file; the loop goes on with the next and the result
        // stays true.
        if (!decode(bytes.data() + at, *server, fileName))
            continue;
        // Made while the pointer still holds the server, since the next line moves it into the
        // map.
        const auto key = serverKey(server->address, server->gamePort);
        servers[key] = std::move(server);
    }
    return true;
}

std::string keyValues(const MenuServer& server) {
    // Static because the table below stores addresses of strings, and these two belong to no
    // server.
    static const std::string kComma = ",", kNone;
    const std::pair<const char*, const std::string*> values[] = {
        {"status", &server.status},
        {"mapId", &server.mapId},
        {"gameName", &server.gameName},
        {"version", &server.version},
        {"active_mods", server.multipleMods == "1" ? &kComma : &kNone},
        {"official_stats", &server.officialStats},
        {"content_check", &server.contentCheck},
        {"dedicated", &server.dedicated},
        {"password", &server.password},
        {"maxplayers", &server.maxPlayers},
        {"numplayers", &server.playerCount},
        {"gametype", &server.gameType},
        {"mapname", &server.mapName},
        {"hostport", &server.gamePort},
        {"hostname", &server.serverName},
        {"ping", &server.ping},
        {"gameId", &server.gameId},
        {"reservedslots", &server.reservedSlots},
    };
    // Written into one text of its final length: the favourites' output makes this text for every favourite.
    std::size_t length = 0;
    // The 2 counts the backslashes before and after the key: "status" with the value "1" takes 2 +
    // 6 + 1 = 9 characters.
    for (const auto& [key, value] : values)
        length += 2 + std::strlen(key) + value->size();
    std::string text;
    text.reserve(length);
    for (const auto& [key, value] : values) {
        text += '\\';
        text += key;
        text += '\\';
        const std::size_t from = text.size();
        text += *value;
        // Starts at the value's first character, so the separators already written stay. One
        // character replaces one, so the length reserved above still holds.
        std::replace(text.begin() + static_cast<std::ptrdiff_t>(from), text.end(), '\\', '/');
    }
    return text;
}

}  // namespace quor::gw::menu::favoritesFile
