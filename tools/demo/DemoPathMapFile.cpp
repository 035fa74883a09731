/*
 * Turns the text of the path-map declarations into maps, types and flood groups, one line at a
 * time. readDemoPathMaps loads the file and hands its text to parseDemoPathMaps, which splits each
 * line into words and lets a Parser add what they declare to a local result. Types and floods
 * refer to maps by name, so a map's line has to come before the lines that name it. The caller's
 * record is replaced only after the whole text has passed.
 */
#include "tools/demo/DemoPathMapFile.h"

#include "core/Debug.h"
#include "io/api/GamePath.h"
#include "io/file/File.h"

#include <algorithm>
#include <charconv>
#include <sstream>

namespace quor::tal2::tool {

namespace {

// A '#' cuts the line wherever it stands, even inside a word: "crate#1" gives "crate". Splitting
// on white space also drops the '\r' of a Windows line end. Blank and comment lines give no words.
std::vector<std::string> wordsOf(std::string_view line) {
    std::vector<std::string> words;
    std::istringstream in{std::string(line.substr(0, line.find('#')))};
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

// The whole word as a number of the type, or false.
template <typename T>
bool numberOf(const std::string& word, T& value) {
    // from_chars takes no leading space or plus sign. Requiring it to stop at the word's end
    // refuses "12x", and "1.5" for a whole number; an unsigned type refuses "-1", and a value too
    // large for the type comes back as an error.
    const char* end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, value);
    return error == std::errc() && stop == end;
}

// Maps are only appended to the result, so an index stored in a type stays valid while later lines
// are read.
class Parser {
public:
    explicit Parser(DemoPathMapDeclarations& out) : mOut(out) {}

    // An empty text when the words declare something, else why not.
    std::string declare(const std::vector<std::string>& words) {
        // The words must not be empty; parseDemoPathMaps skips lines without words before it calls
        // this.
        const std::string& kind = words[0];
        if (kind == "map")
            return declareMap(words);
        if (kind == "type")
            return declareType(words);
        if (kind == "flood")
            return declareFlood(words);
        return "unknown declaration \"" + kind + "\"";
    }

private:
    std::string declareMap(const std::vector<std::string>& words) {
        if (words.size() != 9)
            return "a map takes a name, five numbers and two levels";
        DemoSearchMap map;
        map.name = words[1];
        if (mapIndex(map.name) >= 0)
            return "map \"" + map.name + "\" declared twice";
        // The pointers follow the order of the words: "map foot 1.5 40 0.5 0.3 2 0 3" sets
        // waterDepth 1.5, maxSlopeDegrees 40, brush 0.5, lowSlice 0.3 and highSlice 2, leaving
        // words 7 and 8 for the levels 0 and 3.
        float* const numbers[] = {&map.waterDepth, &map.maxSlopeDegrees, &map.brush, &map.lowSlice, &map.highSlice};
        for (int k = 0; k < 5; ++k)
            if (!numberOf(words[2 + k], *numbers[k]))
                return "\"" + words[2 + k] + "\" is not a number";
        if (!numberOf(words[7], map.minLevel) || !numberOf(words[8], map.maxLevel))
            return "the levels are whole numbers from 0";
        mOut.maps.push_back(std::move(map));
        return std::string();
    }
    std::string declareType(const std::vector<std::string>& words) {
        if (words.size() != 4)
            return "a type takes a name, a map and a level";
        DemoSearchType type;
        type.name = words[1];
        if (std::any_of(mOut.types.begin(), mOut.types.end(), [&](const auto& t) { return t.name == type.name; }))
            return "type \"" + type.name + "\" declared twice";
        // Kept signed until -1 is ruled out, since the cast to unsigned would turn it into a huge
        // index.
        const int map = mapIndex(words[2]);
        if (map < 0)
            return "no map \"" + words[2] + "\" declared before";
        type.map = static_cast<unsigned int>(map);
        if (!numberOf(words[3], type.minLevel))
            return "the level is a whole number from 0";
        mOut.types.push_back(std::move(type));
        return std::string();
    }
    std::string declareFlood(const std::vector<std::string>& words) {
        if (words.size() < 3)
            return "a flood takes a map and one spawn group or more";
        const int map = mapIndex(words[1]);
        if (map < 0)
            return "no map \"" + words[1] + "\" declared before";
        std::vector<int> groups;
        for (std::size_t k = 2; k < words.size(); ++k) {
            int group = 0;
            if (!numberOf(words[k], group) || group < 1)
                return "spawn groups are whole numbers from 1";
            groups.push_back(group);
        }
        // Appending lets several lines add up: "flood foot 1 2" and later "flood foot 3" leave the
        // groups 1, 2, 3.
        std::vector<int>& flood = mOut.maps[static_cast<std::size_t>(map)].floodGroups;
        flood.insert(flood.end(), groups.begin(), groups.end());
        return std::string();
    }
    int mapIndex(const std::string& name) const {
        for (std::size_t index = 0; index < mOut.maps.size(); ++index)
            if (mOut.maps[index].name == name)
                return static_cast<int>(index);
        return -1;
    }

    DemoPathMapDeclarations& mOut;
};

}  // namespace

bool parseDemoPathMaps(std::string_view text, DemoPathMapDeclarations& out) {
    DemoPathMapDeclarations read;
    Parser parser(read);
    int number = 0;
    while (!text.empty()) {
        // The last line may lack its newline: find then gives npos, which min turns into the
        // rest's length. The same clipping below keeps remove_prefix from going past the end.
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::vector<std::string> words = wordsOf(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
        ++number;
        if (words.empty())
            continue;
        const std::string why = parser.declare(words);
        if (!why.empty()) {
            debugError() << "demo path maps: line " << number << ": " << why;
            return false;
        }
    }
    if (read.maps.empty()) {
        debugError() << "demo path maps: no map declared";
        return false;
    }
    // Checked only after the last line, because a map's flood line may stand anywhere below the
    // map.
    for (const DemoSearchMap& map : read.maps)
        if (map.floodGroups.empty()) {
            debugError() << "demo path maps: map \"" << map.name << "\" floods from no spawn group";
            return false;
        }
    out = std::move(read);
    return true;
}

bool readDemoPathMaps(DemoPathMapDeclarations& out, const std::string& file) {
    const std::optional<io::GamePath> path = io::GamePath::confine(file);
    io::File in;
    if (!path || !in.open(*path, io::FM_OPEN_EXISTING, io::FA_READ)) {
        debugError() << "demo path maps: cannot read " << file;
        return false;
    }
    std::string text(in.getSize(), '\0');
    if (in.read(text.data(), static_cast<unsigned int>(text.size())) != text.size()) {
        debugError() << "demo path maps: cannot read " << file;
        return false;
    }
    return parseDemoPathMaps(text, out);
}

}  // namespace quor::tal2::tool
