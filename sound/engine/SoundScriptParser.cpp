/*
 * Reads a sound script and the files it includes, line by line, and fills a performance template
 * with patch templates. Open files form a stack: readLine takes lines from the top one, and an
 * include pushes another, so its lines come before the rest of the including file. Each line
 * passes the skip blocks, the template level and the map definitions before it can be an include,
 * a new patch or a command. All state is static, so one parse must end before the next begins, and
 * resetParser clears it on both sides.
 */
#include "sound/engine/SoundScriptParser.h"

#include "core/Debug.h"
#include "core/StringHelpers.h"
#include "io/api/GamePath.h"
#include "io/api/IFileManager.h"
#include "sound/engine/PerformanceTemplate.h"
#include "sound/engine/ScriptUtil.h"
#include "sound/engine/SoundScriptCommand.h"

#include <cstring>
#include <string_view>

namespace quor::gw {

// Keywords compare by length first: most lines differ from them in length.
using namespace std::string_view_literals;

namespace {
// Only the size of one read: a longer line is joined across blocks by readLine.
constexpr unsigned int kReadBlock = 4096;
}

std::vector<SoundScriptParser::OpenFile> SoundScriptParser::m_files;
// Compared with the level a file declares. This and the run-time folders are settings, which
// resetParser leaves alone.
std::string SoundScriptParser::m_templateLevel;
std::map<std::string, std::string> SoundScriptParser::m_runTimeDirectoryMap;
std::map<std::string, std::map<std::string, std::string>> SoundScriptParser::m_preprocessorMap;
// Points into m_preprocessorMap, whose entries stay in place as others are added. Null outside a
// definition and while a repeated one is being passed over.
std::map<std::string, std::string>* SoundScriptParser::m_currentMapTypeParam = nullptr;
// The number for the next key, or -1 outside a map definition.
int SoundScriptParser::m_mapIndex = -1;
std::size_t SoundScriptParser::m_includedFiles = 0;
bool SoundScriptParser::m_skipCommand = false;
PerformanceTemplate* SoundScriptParser::m_performanceTemplate = nullptr;
ISoundPatchTemplate* SoundScriptParser::m_patchTemplate = nullptr;

std::string SoundScriptParser::confine(const std::string& path) {
    const std::optional<tal2::io::GamePath> confined = tal2::io::GamePath::confine(path);
    return confined ? confined->str() : std::string();
}

// Fails for a null template or one of another class. The template is emptied before the file is
// opened, so a script that can't be opened leaves it empty.
bool SoundScriptParser::parse(const std::string& path, IPerformanceTemplate* performanceTemplate) {
    auto* filled = dynamic_cast<PerformanceTemplate*>(performanceTemplate);
    if (!filled)
        return false;
    filled->clean();
    resetParser();
    // Must follow resetParser, which sets it to null.
    m_performanceTemplate = filled;
    if (!open(path)) {
        m_performanceTemplate = nullptr;
        return false;
    }
    std::string line;
    while (readLine(line))
        processLine(line);
    resetParser();
    return true;
}

// Puts the file on top of the stack only if everything succeeds. Its folder is kept for its own
// includes: "sound/main.txt" gives "sound", and "main.txt" gives no folder.
bool SoundScriptParser::open(const std::string& path) {
    const std::optional<tal2::io::GamePath> confined = tal2::io::GamePath::confine(path);
    if (!confined || !tal2::io::fileManager)
        return false;
    OpenFile file;
    file.stream.reset(tal2::io::fileManager->open(*confined, tal2::io::FM_OPEN_EXISTING, tal2::io::FA_READ, 0));
    if (!file.stream)
        return false;
    file.name = path;
    file.workingDirectory = path;
    tal2::fixPathDelimiters(file.workingDirectory, '/');
    const std::size_t slash = file.workingDirectory.rfind('/');
    // A script at the top of the game's folder includes by bare names.
    file.workingDirectory = slash == std::string::npos ? std::string() : file.workingDirectory.substr(0, slash);
    m_files.push_back(std::move(file));
    return true;
}

// Returns the next line without its line end, dropping carriage returns anywhere in it. The flag
// any tells an empty line from the end of the file: "a\n\nb" gives "a", an empty line and "b", the
// last without needing a newline.
bool SoundScriptParser::readLine(std::string& line) {
    line.clear();
    while (!m_files.empty()) {
        OpenFile& file = m_files.back();
        bool any = false;
        for (;;) {
            if (file.next == file.ahead.size()) {
                file.ahead.resize(kReadBlock);
                // Shrinks the block to the bytes really read; none at all means the end of the
                // file.
                file.ahead.resize(file.stream->read(file.ahead.data(), kReadBlock));
                file.next = 0;
                if (file.ahead.empty())
                    break;
            }
            any = true;
            const char* start = file.ahead.data() + file.next;
            const std::size_t left = file.ahead.size() - file.next;
            const char* end = static_cast<const char*>(std::memchr(start, '\n', left));
            const std::size_t taken = end ? static_cast<std::size_t>(end - start) : left;
            for (std::size_t i = 0; i < taken; ++i)
                if (start[i] != '\r')
                    line.push_back(start[i]);
            // Steps over the newline as well, when there is one.
            file.next += end ? taken + 1 : taken;
            if (end)
                break;
        }
        if (any) {
            // Counted before the line is processed, so that a warning about it carries its number.
            ++file.line;
            return true;
        }
        m_files.pop_back();  // at its end: back to the file that included it
    }
    return false;
}

void SoundScriptParser::warn(const std::string& text) {
    tal2::Debug record(tal2::DebugType::Warning);
    if (!m_files.empty())
        record << m_files.back().name << "(" << m_files.back().line << "): ";
    record << text;
}

// The order matters: skipped lines and lines of another level must not define maps, open files or
// add patches. A line with a #map reference goes to the commands only, so it can't be an include
// or start a patch.
void SoundScriptParser::processLine(const std::string& line) {
    if (skipBlock(line))
        return;
    std::string word, rest;
    ScriptUtil::extractWord(line, word, rest);
    if (dropByLevel(word, rest) || defineMap(word, rest))
        return;
    if (line.find("#map") != std::string::npos) {
        std::string rewritten = line;
        if (!replaceMapReferences(rewritten))
            return;
        ScriptUtil::extractWord(rewritten, word, rest);
    } else if (word == "#include"sv) {
        include(rest);
        return;
    } else if (word == "newPatch"sv) {
        // Stays the current patch until the next newPatch, even across the start and end of
        // included files.
        m_patchTemplate = ISoundPatchTemplate::create();
        m_performanceTemplate->add(m_patchTemplate);
        return;
    }
    SoundScriptCommand::execute(word, rest, m_patchTemplate);
}

bool SoundScriptParser::skipBlock(const std::string& line) {
    if (line == "endSkip"sv || line.find("*/") != std::string::npos) {
        m_skipCommand = false;
        return true;
    }
    if (!m_skipCommand && (line == "beginSkip"sv || line.find("/*") != std::string::npos))
        m_skipCommand = true;
    return m_skipCommand;
}

// The #templateLevel line is obeyed even while the file's other lines are being dropped, so a file
// can switch levels further down. A file without a level is read in full.
bool SoundScriptParser::dropByLevel(const std::string& word, const std::string& rest) {
    std::string& level = m_files.back().templateLevel;
    if (word == "#templateLevel"sv) {
        std::string after;
        ScriptUtil::extractWord(rest, level, after);
        return true;
    }
    return !level.empty() && level != m_templateLevel;
}

// True means the line is used up. Empty lines are too, so they don't take a number inside a map.
// The lines "#beginMap Gear", "Low", "High", "#endMap" give Low 0 and High 1.
bool SoundScriptParser::defineMap(const std::string& word, const std::string& rest) {
    if (word.empty())
        return true;
    if (m_mapIndex < 0) {
        if (word != "#beginMap"sv)
            return false;
        std::string name, after;
        ScriptUtil::extractWord(rest, name, after);
        // A name defined before keeps its first definition.
        const bool known = m_preprocessorMap.count(name) != 0;
        m_currentMapTypeParam = known ? nullptr : &m_preprocessorMap[name];
        m_mapIndex = 0;
        return true;
    }
    if (word == "#endMap"sv) {
        m_currentMapTypeParam = nullptr;
        m_mapIndex = -1;
        return true;
    }
    // A repeated key keeps its first number but still uses one up: A, A, B gives A 0 and B 2.
    if (m_currentMapTypeParam)
        m_currentMapTypeParam->emplace(word, std::to_string(m_mapIndex));
    ++m_mapIndex;
    return true;
}

// Replaces each reference by its key's number: "param #map <Gear::High>" becomes "param 1" if High
// is the second key. A false result means the line must be dropped, though earlier references in
// it may already be replaced.
bool SoundScriptParser::replaceMapReferences(std::string& line) {
    for (std::size_t at = line.find("#map"); at != std::string::npos; at = line.find("#map")) {
        std::size_t start = at + 4;
        while (start < line.size() && line[start] == ' ')
            ++start;
        std::size_t end = start;
        while (end < line.size() && ScriptUtil::isValidCharacter(line[end]))
            ++end;
        const std::string reference = line.substr(start, end - start);
        const std::size_t separator = reference.find("::");
        const std::size_t close = reference.find('>');
        if (reference.empty() || reference[0] != '<' || separator == std::string::npos || close == std::string::npos ||
            close < separator) {
            warn("malformed #map reference \"" + reference + "\"; the line is dropped");
            return false;
        }
        // In "<Gear::High>" the separator is at 5 and the bracket at 11, so the name is 4
        // characters from 1 and the key 4 characters from 7.
        const std::string name = reference.substr(1, separator - 1);
        const std::string key = reference.substr(separator + 2, close - separator - 2);
        const auto map = m_preprocessorMap.find(name);
        const std::string* index = nullptr;
        if (map != m_preprocessorMap.end()) {
            const auto found = map->second.find(key);
            index = found == map->second.end() ? nullptr : &found->second;
        }
        if (!index) {
            warn("#map reference to the unknown map or key \"" + reference + "\"; the line is dropped");
            return false;
        }
        line = line.substr(0, at) + *index + line.substr(end);
    }
    return true;
}

void SoundScriptParser::include(const std::string& rest) {
    std::string name, after;
    if (!ScriptUtil::extractWord(rest, name, after))
        return;
    // The stack includes the main script, so that counts towards the depth. The limit also ends a
    // file that includes itself.
    if (m_files.size() >= kMaxIncludeDepth) {
        warn("#include \"" + name + "\" nests deeper than " + std::to_string(kMaxIncludeDepth) +
             " files; it is ignored");
        return;
    }
    if (m_includedFiles >= kMaxIncludedFiles) {
        // The increment takes the count past the limit, so the warning appears once per parse.
        if (m_includedFiles++ == kMaxIncludedFiles)
            warn("more than " + std::to_string(kMaxIncludedFiles) + " included files; the rest are ignored");
        return;
    }
    const std::string& directory = m_files.back().workingDirectory;
    // Names are relative to the folder of the including file. The path is built before open adds
    // to m_files, which may move the entry that directory refers to.
    if (open(directory.empty() ? name : directory + "/" + name))  // a missing include is ignored
        ++m_includedFiles;
}

// Clearing m_files closes any streams still held. The patch pointer is only forgotten, as the
// template was handed to the performance template when it was made.
void SoundScriptParser::resetParser() {
    m_files.clear();
    m_preprocessorMap.clear();
    m_currentMapTypeParam = nullptr;
    m_mapIndex = -1;
    m_includedFiles = 0;
    m_skipCommand = false;
    m_performanceTemplate = nullptr;
    m_patchTemplate = nullptr;
}

}  // namespace quor::gw
