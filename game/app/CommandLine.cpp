/*
 * Turns a command line into pairs of option id and value. makeCommandLineParser loads the name
 * table, parseString cuts the line at the separators, and getKey matches the text behind each one
 * with the registered names. Names must be added before parsing, which changes nothing in the
 * parser and hands its results to the caller's vector.
 */
#include "game/app/CommandLine.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace quor::gw {

namespace {

constexpr std::size_t kMaxValue = 255;

bool isBlankByte(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// The position in this table is the option's id, so the order must follow CommandLineOption. A
// name left out at the end would be a null pointer, which makeCommandLineParser would turn into a
// string.
const char* const kOptionNames[OptCount] = {"restart", "dedicated", "makeArchive", "restoreFolder", "joinServer",
    "isInternet", "playerName", "password", "checkForAvailablePatch", "checkForPatch", "hostServer", "continueSkirmish",
    "goToInterface", "continueCampaign", "campaignProfile", "campaignId", "newCampaign", "config", "game",
    "reconnectPassword", "reconnectSlots", "NoDll", "traceTerrainShadows", "mergeTerrainShadows", "traceObjectShadows",
    "workingFolder", "getContentCRC", "gamePlayMode", "level", "generateMapListForCrcContent", "statusMonitor",
    "overlayPath", "priorityDaemon"};

}  // namespace

void SimpleParser::add(int id, const std::string& name) {
    // upper_bound puts a new name behind those with the same id, so one id may have several names,
    // tried in the order they were added.
    auto at = std::upper_bound(mNames.begin(), mNames.end(), id,
        [](int key, const std::pair<int, std::string>& entry) { return key < entry.first; });
    mNames.insert(at, {id, name});
}

bool SimpleParser::getKey(const std::string& text, int& id, std::string& value) const {
    id = -1;
    for (const auto& [key, name] : mNames) {
        // The blank after the name is part of the match: without it "game" would also catch
        // "gamePlayMode x". A name with nothing behind it is no option.
        if (text.size() <= name.size() || text.compare(0, name.size(), name) != 0 || text[name.size()] != ' ')
            continue;
        std::size_t start = name.size() + 1;
        std::size_t end;
        if (start < text.size() && (text[start] == '"' || text[start] == '\'')) {
            ++start;
            end = text.find('"', start);
            if (end == std::string::npos)
                end = text.find('\'', start);
            if (end == std::string::npos)
                return false;
        } else {
            end = start;
            while (end < text.size() && !isBlankByte(text[end]))
                ++end;
        }
        id = key;
        value = text.substr(start, std::min(end - start, kMaxValue));
        return true;
    }
    return false;
}

bool SimpleParser::parseString(const std::string& line, std::vector<ParsedOption>& options) const {
    options.clear();
    bool separator = false;
    // The search goes on one byte after the separator, not after the value, so a separator inside
    // a quoted value starts another try.
    for (std::size_t at = line.find(mSeparator); at != std::string::npos; at = line.find(mSeparator, at + 1)) {
        separator = true;
        int id;
        std::string value;
        if (getKey(line.substr(at + 1), id, value))
            options.emplace_back(id, value);
    }
    return separator;
}

SimpleParser makeCommandLineParser() {
    SimpleParser parser('+');
    for (int id = 0; id < OptCount; ++id)
        parser.add(id, kOptionNames[id]);
    return parser;
}

int commandLineInt(const std::string& value) {
    const long number = std::strtol(value.c_str(), nullptr, 10);
    // Where long is wider than int, the clamp keeps the cast from wrapping: "3000000000" gives
    // 2147483647.
    return static_cast<int>(std::clamp<long>(number, INT_MIN, INT_MAX));
}

}  // namespace quor::gw
