/*
 * Turns names into confined paths, opens and fills script files, and finds and runs saved scripts.
 * A load goes through findScript first, whose result runScript hands to the main console.
 */
#include "tools/admin/ScriptFiles.h"

#include "core/Debug.h"
#include "io/api/Console.h"
#include "io/api/IFileManager.h"
#include "io/file/File.h"
#include "tools/api/ToolHost.h"

namespace quor::tal2::tool {

// The two are joined without a separator, so the folder has to end in one: "objects" and "a.con"
// would become "objectsa.con".
std::optional<io::GamePath> joinPath(const std::string& folder, const std::string& file) {
    return io::GamePath::confine(folder + file);
}

std::optional<io::GamePath> inLevelFolder(const io::GamePath& file) {
    return joinPath(toolHost ? toolHost->getLevelPath() : std::string(), file.str());
}

bool openForWriting(io::File& file, const std::string& path) { return openForWriting(file, io::GamePath::confine(path)); }

bool openForWriting(io::File& file, const std::optional<io::GamePath>& path) {
    return path && file.open(*path, io::FM_CREATE, io::FA_WRITE);
}

bool writeText(io::IStream* stream, const std::string& text) {
    const auto size = static_cast<unsigned int>(text.size());
    // A short write counts as failure, as does a null stream.
    return stream && stream->write(text.data(), size) == size;
}

std::optional<io::GamePath> findScript(const std::optional<io::GamePath>& path) {
    if (!path)
        return std::nullopt;
    std::string name = path->str();
    // A '.' anywhere in the path counts, even in a folder's name; "objects/init" becomes
    // "objects/init.con".
    if (name.find('.') == std::string::npos)
        name += ".con";
    std::optional<io::GamePath> script = io::GamePath::confine(name);
    if (!script || !io::fileManager || !io::fileManager->fileExists(*script)) {
        debugError() << "No script " << name << " to load";
        return std::nullopt;
    }
    return script;
}

bool runScript(const io::GamePath& script) {
    if (!io::mainConsole)
        return false;
    io::Console& console = *io::mainConsole;
    // The console's working path is emptied for the run and put back whether or not the script
    // ran, so the calling script's later relative paths still resolve as before.
    const std::string workingPath = console.getWorkingPath();
    console.setWorkingPath(std::string());
    std::string result;
    const bool ran = console.run(script.str(), "", "", "", "", "", "", "", "", result);
    console.setWorkingPath(workingPath);
    if (!ran)
        debugError() << result;
    return ran;
}

std::string shortHeader(const std::string& name) { return "\n\nrem *** " + name + " ***\n"; }

std::string blockHeader(const std::string& name) { return "rem\nrem *** " + name + " ***\nrem\n"; }

}  // namespace quor::tal2::tool
