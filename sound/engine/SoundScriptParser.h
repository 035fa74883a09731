#pragma once
// Reads a sound script into a performance template: a small preprocessor (skipped blocks, template levels,
// named index maps, includes) and one command per remaining line. The template level and the run-time
// folders persist across parses; the rest is reset after each. Main thread only, one parse at a time.
#include "core/SmartPtr.h"
#include "io/api/IStream.h"

#include <map>
#include <string>
#include <vector>

namespace quor::gw {

class IPerformanceTemplate;
class ISoundPatchTemplate;
class PerformanceTemplate;

class SoundScriptParser {
public:
    // Includes nest at most this deep; a deeper one is ignored with a warning.
    static constexpr std::size_t kMaxIncludeDepth = 16;
    // A parse opens at most this many included files (a file that includes itself twice would open 2^16);
    // the rest are ignored with one warning.
    static constexpr std::size_t kMaxIncludedFiles = 256;

    // Empties the template and fills it; false for a null template (or one of another engine) or a script
    // that cannot be opened.
    static bool parse(const std::string& path, IPerformanceTemplate* performanceTemplate);
    static void setTemplateLevel(const std::string& level) { m_templateLevel = level; }
    // Scripts name the folder as "@" + name.
    static void addRunTimeDirectory(const std::string& name, const std::string& directory) {
        m_runTimeDirectoryMap["@" + name] = directory;
    }
    static const std::map<std::string, std::string>& getRunTimeDirectory() { return m_runTimeDirectoryMap; }
    // The text of the confined game path, or empty (reported) for one outside the game's folders.
    static std::string confine(const std::string& path);

private:
    struct OpenFile {
        tal2::SmartPtr<tal2::io::IStream> stream;
        std::string name;
        std::string workingDirectory;
        std::string templateLevel;
        int line = 0;
        // Bytes read ahead of the current line: the streams are read a block at a time.
        std::string ahead;
        std::size_t next = 0;
    };

    static bool open(const std::string& path);
    // The next line of the innermost file, closing included files at their end; false at the end of all.
    static bool readLine(std::string& line);
    static void processLine(const std::string& line);
    static bool skipBlock(const std::string& line);
    static bool dropByLevel(const std::string& word, const std::string& rest);
    static bool defineMap(const std::string& word, const std::string& rest);
    // False (reported) when a reference cannot be replaced: the line is dropped.
    static bool replaceMapReferences(std::string& line);
    static void include(const std::string& rest);
    static void warn(const std::string& text);
    static void resetParser();

    static std::vector<OpenFile> m_files;
    static std::string m_templateLevel;
    static std::map<std::string, std::string> m_runTimeDirectoryMap;
    static std::map<std::string, std::map<std::string, std::string>> m_preprocessorMap;
    static std::map<std::string, std::string>* m_currentMapTypeParam;
    static int m_mapIndex;
    static std::size_t m_includedFiles;
    static bool m_skipCommand;
    static PerformanceTemplate* m_performanceTemplate;
    static ISoundPatchTemplate* m_patchTemplate;
};

}  // namespace quor::gw
