#pragma once
// The demo level's path-map declarations, a small text file beside the level's path-finding folder: the search
// maps with their levels, the search types and the spawn groups each map floods from. One declaration a line
// (the file's top describes the words); a bad line refuses the whole file.
#include <string>
#include <string_view>
#include <vector>

namespace quor::tal2::tool {

// Below the game root, read through the file manager.
inline constexpr const char* kDemoPathMapsFile = "tarvos/levels/demo/pathMaps.txt";

struct DemoSearchMap {
    std::string name;
    float waterDepth = 0.0f, maxSlopeDegrees = 0.0f, brush = 0.0f, lowSlice = 0.0f, highSlice = 0.0f;
    unsigned int minLevel = 0, maxLevel = 0;
    std::vector<int> floodGroups;  // spawn groups whose points flood the map
};

struct DemoSearchType {
    std::string name;
    unsigned int map = 0;  // index into the maps
    unsigned int minLevel = 0;
};

struct DemoPathMapDeclarations {
    std::vector<DemoSearchMap> maps;
    std::vector<DemoSearchType> types;
};

// The declarations of the text; false (the first bad line reported on the error channel, out unchanged) for an
// unknown word, a wrong count of words, a bad number, a name declared twice, a map not declared before it is
// named, a map that floods from nothing, or a text without maps.
bool parseDemoPathMaps(std::string_view text, DemoPathMapDeclarations& out);
// The file's declarations; false (reported) when it cannot be read or is refused.
bool readDemoPathMaps(DemoPathMapDeclarations& out, const std::string& file = kDemoPathMapsFile);

}  // namespace quor::tal2::tool
