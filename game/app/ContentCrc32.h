#pragma once
// The table of expected content checksums from the mods' "contentCrc32.con" files: per key (mod id, level
// and game play mode word joined by "_", compared ignoring case) the checksums in the order they were read.
// The files are plain text and are not run: a line counts when it splits at blanks into exactly five words
// (runs of blanks are one separator, leading blanks are skipped, a trailing blank makes an empty sixth word)
// and its first word begins with "game.addContentCrc32" in any case; any other line is skipped silently.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace quor::gw {

class ContentCrc32Table {
public:
    // Appends the values of every accepted line of the text (lines end at line feeds).
    void read(const std::string& text);
    // Reads each mod path's "contentCrc32.con" in order, one Log record per path without the file.
    void readFiles(const std::vector<std::string>& modPaths);
    // The values of the key, a copy; empty when the key is unknown.
    std::vector<std::uint32_t> get(const std::string& modId, const std::string& level,
        const std::string& modeWord) const;
    // Its values are kept whatever the key's case.
    void add(const std::string& modId, const std::string& level, const std::string& modeWord, std::uint32_t value);
    std::size_t size() const { return mTable.size(); }

    // The file's line for one checksum.
    static std::string line(const std::string& modId, const std::string& level, const std::string& modeWord,
        std::uint32_t value);
    // The checksum word's leading decimal digits; 0 for a word that does not begin with one or whose number
    // does not fit 32 bits (the writer writes none such).
    static std::uint32_t readValue(const std::string& word);

private:
    static std::string key(const std::string& modId, const std::string& level, const std::string& modeWord);

    std::map<std::string, std::vector<std::uint32_t>> mTable;
};

}  // namespace quor::gw
