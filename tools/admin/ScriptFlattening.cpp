#include "tools/admin/ScriptFlattening.h"

#include "core/Debug.h"
#include "core/ScriptArg.h"
#include "core/StringHelpers.h"
#include "geom/api/IGeometry.h"
#include "io/api/INetworkableInfoManager.h"
#include "io/file/File.h"
#include "tools/admin/ScriptFiles.h"
#include "world/api/IObjectTemplate.h"
#include "world/api/IObjectTemplateManager.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace quor::tal2::tool {

namespace {

// The path up to and including its last '\', or failing that its last '/'; empty without either.
std::string folderOfScript(const std::string& path) {
    std::size_t end = path.rfind('\\');
    if (end == std::string::npos)
        end = path.rfind('/');
    return end == std::string::npos ? std::string() : path.substr(0, end + 1);
}

std::string workingPathLine(const std::string& folder) { return "console.workingPath " + scriptArg(folder) + "\r\n"; }

// Whether the line's first word is the word, in any letter case.
bool firstWordIs(const std::string& line, const std::string& word) {
    const int length = static_cast<int>(word.size());
    return line.size() >= word.size() && equalsIgnoreCase(line, word, length) &&
           (line.size() == word.size() || line[word.size()] == ' ' || line[word.size()] == '\t');
}

// The script an include line names: the rest of the line, blanks around it and quotes taken off.
std::string includedScript(const std::string& line) {
    const std::size_t first = line.find_first_not_of(" \t", 7);
    if (first == std::string::npos)
        return std::string();
    std::string name = line.substr(first, line.find_last_not_of(" \t") + 1 - first);
    if (name.size() >= 2 && name.front() == '"' && name.back() == '"')
        name = name.substr(1, name.size() - 2);
    return name;
}

bool readWholeScript(const io::GamePath& path, std::string& text) {
    io::File file;
    if (!file.open(path, io::FM_OPEN_EXISTING, io::FA_READ))
        return false;
    text.assign(file.getSize(), '\0');
    return text.empty() || file.read(text.data(), static_cast<unsigned int>(text.size())) == text.size();
}

// The scripts being copied, from the first down to the current one: an include of one of them is a cycle.
using CopyChain = std::vector<std::string>;

void copyScript(const std::string& path, io::IStream* output, CopyChain& chain) {
    const std::optional<io::GamePath> confined = path.empty() ? std::nullopt : io::GamePath::confine(path);
    if (!confined)
        return;
    const std::string key = getLowerCase(confined->str());
    if (std::find(chain.begin(), chain.end(), key) != chain.end()) {
        Debug(DebugType::Warning) << "Flattening scripts: " << path << " includes itself; the include is left out";
        return;
    }
    std::string text;
    if (!readWholeScript(*confined, text))
        return;
    chain.push_back(key);
    const std::string folder = folderOfScript(path);
    writeText(output, workingPathLine(folder));
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || firstWordIs(line, "rem"))
            continue;
        if (firstWordIs(line, "include")) {
            copyScript(folder + includedScript(line), output, chain);
            writeText(output, workingPathLine(folder));
            continue;
        }
        writeText(output, line + "\r\n");
    }
    chain.pop_back();
}

// The list of scripts to copy: each once, letter case ignored, in the order first named.
class ScriptList {
public:
    void add(const std::string& path) {
        if (std::none_of(mPaths.begin(), mPaths.end(), [&](const std::string& p) { return equalsIgnoreCase(p, path); }))
            mPaths.push_back(path);
    }
    // Only a script below "objects/": the level's own scripts are not the templates'.
    void addObjectScript(const std::string& path) {
        if (!path.empty() && equalsIgnoreCase(path, "objects/", 8))
            add(path);
    }
    const std::vector<std::string>& paths() const { return mPaths; }

private:
    std::vector<std::string> mPaths;
};

}  // namespace

void addFile(const std::string& path, io::IStream* output) {
    CopyChain chain;
    copyScript(path, output, chain);
}

namespace scripts {

bool saveAllUsedTemplates(const io::GamePath& file) {
    io::File out;
    if (!openForWriting(out, file))
        return false;
    ScriptList list;
    if (world::IObjectTemplateManager* templates = world::objectTemplateManager) {
        std::vector<const world::IObjectTemplate*> used;
        templates->getAllUsedTemplates(used);
        for (const world::IObjectTemplate* objectTemplate : used)
            list.addObjectScript(templates->getWorkingFolderAndFile(objectTemplate->getName()));
    }
    if (geom::IGeometryTemplateManager* geometry = geom::geometryTemplateManager)
        for (geom::IGeometryTemplate* geometryTemplate : geometry->getAllUsedTemplates())
            list.addObjectScript(geometry->getWorkingFolderAndFile(geometryTemplate));
    if (io::INetworkableInfoManager* networkables = io::networkableInfoManager) {
        // A copy: the lookups below mark settings used, and the manager refills its list on every call.
        const std::vector<io::INetworkableInfo*> used = networkables->getAllUsedTemplates();
        for (io::INetworkableInfo* info : used)
            list.addObjectScript(networkables->getWorkingFolderAndFile(info->getName()));
    }
    std::vector<std::string> botFiles;
    if (toolHost)
        toolHost->getBotTemplateFiles(botFiles);
    for (const std::string& path : botFiles)
        if (!path.empty())
            list.add(path);
    for (const std::string& path : list.paths())
        addFile(path, out.getStream());
    writeText(out.getStream(), workingPathLine(std::string()));
    return true;
}

}  // namespace scripts
}  // namespace quor::tal2::tool
