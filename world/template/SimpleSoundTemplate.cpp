#include "world/template/SimpleSoundTemplate.h"

#include "core/Debug.h"
#include "io/api/GamePath.h"
#include "io/api/Console.h"
#include "sound/api/IPerformanceTemplate.h"
#include "world/api/IObjectTemplateManager.h"
#include "world/object/ScriptText.h"
#include "world/template/ProgramSound.h"
#include "world/template/SimpleObject.h"

namespace quor::tal2::world {

namespace {

// A new performance template with the script parsed into it, or null when it does not parse. The sound
// engine is given the path confined to the game's folders. A script that is not there is said when asked: its
// objects stay silent. Object scripts run while the file manager reads only from archives, so a loose script
// is not found either.
gw::IPerformanceTemplate* parseSoundScript(const std::string& path, bool sayWhenMissing) {
    std::optional<io::GamePath> confined = io::GamePath::confine(path);
    // Only a running sound engine makes templates, so there is one to parse with.
    gw::IPerformanceTemplate* parsed = confined ? gw::IPerformanceTemplate::create() : nullptr;
    if (parsed && !gw::soundEngine->parseSoundScript(confined->str(), parsed)) {
        if (sayWhenMissing)
            debugError() << "loadSoundScript: no sound script " << confined->str() << " in the archives";
        delete parsed;
        parsed = nullptr;
    }
    return parsed;
}

}  // namespace

SimpleSoundTemplate::~SimpleSoundTemplate() { releaseSoundScript(); }

void SimpleSoundTemplate::loadSoundScript(const std::string& name) {
    if (!programHasSound() || SimpleObject::getDisableSoundScript())
        return;
    std::string path = io::mainConsole ? io::mainConsole->getWorkingPath() : std::string();
    path += name;
    // The name counts from the script's folder: the path it makes must stay inside the game's folders. A refusal
    // names the script and line that asked.
    if (!io::GamePath::confineQuietly(path)) {
        const std::string place = io::mainConsole ? io::mainConsole->scriptPlace() : std::string();
        debugError() << (place.empty() ? std::string() : place + ": ") << "Path outside the game's folders refused: "
                     << path;
        return;
    }
    mSoundScriptPaths.push_back(path);
    // Said once, when the template loads it, not on every reload.
    mSoundScripts.push_back(parseSoundScript(path, true));
}

void SimpleSoundTemplate::reloadSoundScript() {
    releaseSoundScript();
    for (const std::string& path : mSoundScriptPaths)
        mSoundScripts.push_back(parseSoundScript(path, false));
}

void SimpleSoundTemplate::releaseSoundScript() {
    for (gw::IPerformanceTemplate* parsed : mSoundScripts)
        delete parsed;
    mSoundScripts.clear();
}

bool SimpleSoundTemplate::makeScript(io::IStream* stream, const std::string& templateName) const {
    std::string folder;
    if (objectTemplateManager) {
        const std::string& file = objectTemplateManager->getWorkingFolderAndFile(templateName);
        const std::size_t slash = file.rfind('/');
        if (slash != std::string::npos)
            folder = file.substr(0, slash + 1);
    }
    ScriptLines lines;
    lines.addIf(mAttachToListener, "setAttachToListener", 1);
    for (const std::string& path : mSoundScriptPaths) {
        // Relative to the template's folder when it lies there; any other path is written whole.
        const bool inFolder = path.compare(0, folder.size(), folder) == 0;
        lines.add("loadSoundScript", inFolder ? path.substr(folder.size()) : path);
    }
    return lines.writeTo(stream);
}

}  // namespace quor::tal2::world
