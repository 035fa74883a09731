#include "rend/shader/ShaderHandler.h"

#include "rend/shader/ShaderException.h"
#include "rend/shader/ShaderParser.h"
#include "rend/window/Win32Calls.h"

namespace quor::tal2::rend {

namespace {

// The line "%s(%d): Shader Error: %s\n" of the file, the line number and the message. The file is named as the
// handler fixed it: the file manager offers other areas no full file name.
void reportError(const std::string& path, const ParserException& error) {
    const std::string line =
        path + "(" + std::to_string(error.getLineNumber()) + "): Shader Error: " + error.getMessage() + "\n";
    if (win32Calls && win32Calls->outputDebugString)
        win32Calls->outputDebugString(line.c_str());
}

bool endsWithRs(const std::string& path) {
    return path.size() >= 3 && equalsIgnoreCase(path.substr(path.size() - 3), ".rs");
}

}  // namespace

ShaderHandler::~ShaderHandler() = default;

IShader* ShaderHandler::load(const std::string& name) {
    mInitialised = true;
    const std::string fixed = getFixPathDelimiters(name, '/');
    if (IShader* shader = loadExisting(fixed))
        return shader;
    const std::size_t slash = fixed.rfind('/');
    if (slash == std::string::npos || slash == 0)
        return nullptr;
    return loadFile(fixed.substr(0, slash), false) ? loadExisting(fixed) : nullptr;
}

void ShaderHandler::unloadAll() {
    mShaders.clear();
    mLoadedPaths.clear();
    mInitialised = true;
}

bool ShaderHandler::loadFile(const std::string& path, bool reload) {
    std::string file = endsWithRs(path) ? path : path + ".rs";
    fixPathDelimiters(file, '/');
    if (mLoadedPaths.count(file) != (reload ? 1u : 0u))
        return false;
    try {
        ShaderParser parser(*this);
        if (!parser.load(file, reload))
            return false;
    } catch (const ParserException& error) {
        // The file stays out of the loaded set, so a later request tries it again.
        reportError(file, error);
        return false;
    }
    if (!reload) {
        mLoadedPaths.insert(file);
        if (io::fileChangeManager)
            io::fileChangeManager->addListener(this, file, 0);
    }
    return true;
}

void ShaderHandler::addShader(const std::string& name, IShader* shader) { mShaders[name] = SmartPtr<IShader>(shader); }

IShader* ShaderHandler::loadExisting(const std::string& name) {
    auto found = mShaders.find(name);
    return found == mShaders.end() ? nullptr : addRefed(found->second.get()).detach();
}

}  // namespace quor::tal2::rend
