// The application's readers of two settings files from any text: the content checksum table
// ("contentCrc32.con", even first byte) and the running mod that engine start-up reads from the map list
// ("Settings/maplist.con", odd first byte). The table answers what it read, the same again when the text is
// read twice, and every value it holds reads back from the line the writer makes of it.
#include "fuzz/FuzzSupport.h"
#include "game/app/ContentCrc32.h"
#include "game/app/MapListMod.h"

#include <cstddef>
#include <cstdint>
#include <sstream>

using tarvos::fuzz::require;

namespace {

// The first three words of every line, for look-ups of keys the text may hold.
std::vector<std::vector<std::string>> keysOf(const std::string& text) {
    std::vector<std::vector<std::string>> keys;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line) && keys.size() < 32) {
        std::istringstream words(line);
        std::string command, mod, level, mode;
        if (words >> command >> mod >> level >> mode)
            keys.push_back({mod, level, mode});
    }
    return keys;
}

void readTable(const std::string& text) {
    quor::gw::ContentCrc32Table once, twice;
    once.read(text);
    twice.read(text);
    twice.read(text);
    require(once.size() == twice.size(), "reading again adds no key");
    for (const auto& key : keysOf(text)) {
        const std::vector<std::uint32_t> values = once.get(key[0], key[1], key[2]);
        require(twice.get(key[0], key[1], key[2]).size() == 2 * values.size(), "reading again appends each value");
        quor::gw::ContentCrc32Table written;
        for (std::uint32_t value : values)
            written.read(quor::gw::ContentCrc32Table::line(key[0], key[1], key[2], value));
        if (key[0].find_first_of(" \n") == std::string::npos)
            require(written.get(key[0], key[1], key[2]) == values, "the written lines read back");
    }
}

void readMod(const std::string& text) {
    const quor::gw::MapListMod mod = quor::gw::readMapListMod(text);
    require(!mod.found() || (!mod.modId.empty() && !mod.gamePlayMode.empty()), "a found mod has its words");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<tarvos::fuzz::ModedInput> input = tarvos::fuzz::splitMode(data, size);
    if (!input)
        return 0;
    if (input->mode % 2 == 0)
        readTable(input->bytes);
    else
        readMod(input->bytes);
    return 0;
}
