// The favourite servers file from any bytes: read whole or refused, every record kept decodes the same after it
// is written again, and its key/value text for the matchmaking layer keeps its eighteen keys whatever the fields
// hold.
#include "fuzz/FuzzSupport.h"
#include "game/menu/frontend/FavoritesFile.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

using tarvos::fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace file = quor::gw::menu::favoritesFile;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    quor::gw::menu::MenuServerMap servers;
    const bool read = file::decodeAll(bytes, servers, "fuzz.dat");
    require(read == (size % file::kRecordSize == 0), "a file is read exactly when it is whole records");
    require(servers.size() <= size / file::kRecordSize, "no more records than the file holds");
    for (const auto& [key, server] : servers) {
        require(server && server->rowIndex == -1, "a record read has no row");
        require(server->queryPort >= 0 && server->queryPort <= 65535, "a query port is a port");
        // A field read at its full width loses its last byte when written; after that it stays.
        quor::gw::menu::MenuServer once, twice;
        require(file::decode(file::encode(*server).data(), once, "fuzz.dat"), "a written record reads back");
        require(file::decode(file::encode(once).data(), twice, "fuzz.dat"), "a written record reads back");
        require(twice.serverName == once.serverName && twice.address == once.address &&
                    twice.gamePort == once.gamePort && twice.queryPort == once.queryPort &&
                    twice.reservedSlots == once.reservedSlots && twice.multipleMods == once.multipleMods,
            "a written record reads back the same");
        const std::string text = file::keyValues(*server);
        require(std::count(text.begin(), text.end(), '\\') == 36, "eighteen keys and nothing forged");
    }
    return 0;
}
