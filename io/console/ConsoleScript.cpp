// Running scripts: run opens a level of its own for a .con file, include runs an .inc file in the
// caller's level.
#include "core/StringHelpers.h"
#include "io/api/GamePath.h"
#include "io/file/Crc32.h"
#include "io/file/File.h"
#include "io/file/FileManager.h"
#include "io/console/OldConsole.h"

namespace quor::tal2::io {

bool OldConsole::run(const std::string& name, const std::string& a1, const std::string& a2, const std::string& a3,
    const std::string& a4, const std::string& a5, const std::string& a6, const std::string& a7,
    const std::string& a8, std::string& result) {
    const std::string args[8] = {a1, a2, a3, a4, a5, a6, a7, a8};
    return runScript(name, args, result, false);
}

bool OldConsole::include(const std::string& name, const std::string& a1, const std::string& a2,
    const std::string& a3, const std::string& a4, const std::string& a5, const std::string& a6,
    const std::string& a7, const std::string& a8, std::string& result) {
    const std::string args[8] = {a1, a2, a3, a4, a5, a6, a7, a8};
    return runScript(name, args, result, true);
}

std::string OldConsole::scriptPath(const std::string& name, bool isInclude) const {
    std::string path = name;
    if (name.find('.') == std::string::npos)
        path += isInclude ? ".inc" : ".con";
    if (mUseRelativePaths) {
        bool rooted = !path.empty() && (path[0] == '/' || path[0] == '\\');
        if (!rooted)
            path = mWorkingPath + path;
        else if (isInclude || (path.find("Settings/") == std::string::npos && path.find("save/") == std::string::npos))
            path.erase(0, 1);
    } else if (!mScriptName.empty() && (hasPrefix(path, "../") || hasPrefix(path, "..\\"))) {
        // A name that says where it lies from the script that runs it is read from that script's folder.
        const std::size_t slash = mScriptName.find_last_of("/\\");
        path = (slash == std::string::npos ? std::string() : mScriptName.substr(0, slash + 1)) + path;
    }
    return fixPathDelimiters(path, '/');
}

bool OldConsole::readScript(const std::string& path, std::string& text, bool& fromArchive, std::string& error) {
    // Script names come from scripts and console lines: the name enters here as a path confined to the
    // game's folders, and only that is opened.
    std::optional<GamePath> confined = GamePath::confineQuietly(path);
    if (!confined) {
        // Said with the script and line that named it (the console's report of the failed line).
        error = "Path outside the game's folders refused: " + path + "!";
        return false;
    }
    File file;
    if (!file.open(*confined, FM_OPEN_EXISTING, FA_READ, 0)) {
        error = "Could not open file: " + path + "!";
        return false;
    }
    fromArchive = FileManager::mOpenArchive;
    unsigned int size = file.getSize();
    text.assign(size, '\0');
    if (size > 0 && file.read(text.data(), size) < size) {
        error = "Could not read file: " + path + "!";
        return false;
    }
    return true;
}

void OldConsole::addScriptArguments(const std::string* args) {
    int count = 0;
    for (int i = 0; i < 8; ++i)
        if (!args[i].empty())
            count = i + 1;
    addVariable("v_noArg", std::to_string(count));
    for (int i = 0; i < 8; ++i)
        addVariable("v_arg" + std::to_string(i + 1), args[i]);
    addVariable("v_result", std::string());
}

bool OldConsole::runScript(const std::string& name, const std::string* args, std::string& result, bool isInclude) {
    const std::string path = scriptPath(name, isInclude);
    // Refused before anything is read: a script that runs or includes itself must end.
    if (!isInclude && mDepth >= kMaxDepth) {
        result = "Scripts nested too deep, could not run: " + path + "!";
        return false;
    }
    if (isInclude && mIncludeDepth >= kMaxIncludeDepth) {
        result = "Includes nested too deep, could not include: " + path + "!";
        return false;
    }
    std::string text;
    bool fromArchive = false;
    if (!readScript(path, text, fromArchive, result))
        return false;
    if (text.empty())
        return true;
    text += '\n';
    if (mCrc32Active)
        Crc32::crc32(&mCrc32, reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));

    // The archive flag holds only while the script runs: lines typed later never carry it.
    const bool savedArchive = mArchive;
    if (!isInclude)
        mArchive = fromArchive;
    const int depth = mDepth;
    if (!isInclude)
        incDepth();
    const std::string savedName = mScriptName, savedPath = mWorkingPath, savedFile = mWorkingFile;
    const int savedLine = mScriptLine;
    mScriptName = path;
    mScriptLine = 0;  // each line counts itself in first: the first is line 1
    if (mUseRelativePaths) {
        std::size_t slash = path.rfind('/');
        mWorkingPath = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    }
    mWorkingFile = path;
    addScriptArguments(args);

    if (isInclude)
        ++mIncludeDepth;
    {
        // A script run by the engine itself, not from a line, has a budget of its own.
        WorkScope work(*this);
        std::string scratch;
        executeLine(text, scratch, false, false, false, false, true);
    }
    if (isInclude)
        --mIncludeDepth;

    exchangeVariable("v_result", result);
    mWorkingPath = savedPath;
    mWorkingFile = savedFile;
    mScriptName = savedName;
    mScriptLine = savedLine;
    if (!isInclude) {
        while (mDepth > depth)
            decDepth();
        mArchive = savedArchive;
    }
    return true;
}

}  // namespace quor::tal2::io
